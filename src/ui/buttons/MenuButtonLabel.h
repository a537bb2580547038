#pragma once

#include <string>

#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class Label;
}

// A text alone as a button, growing a little while pressed. There is no factory: construct,
// initialise and autorelease it.
class MenuButtonLabel : public MenuButton {
 public:
  MenuButtonLabel() = default;

  // An outline of outlineSize points (1 or more) in the given colour, fully opaque.
  bool initWithString(const std::string& text, const std::string& fontFile, float fontSize, int outlineSize,
                      const cocos2d::Color3B* outlineColor, Callback onClick);

  cocos2d::Label* getLabel() const { return label_; }

  void setColor(const cocos2d::Color3B& color) override;
  const cocos2d::Color3B& getColor() const override;
  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override;

 private:
  cocos2d::Label* label_ = nullptr;
};
