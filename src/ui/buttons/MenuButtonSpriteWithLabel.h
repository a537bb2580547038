#pragma once

#include <string>
#include <utility>

#include "math/Size.h"
#include "ui/buttons/ButtonEdgeFrames.h"
#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class Label;
}

// A text button on a stretchable background (left edge, body, mirrored right edge). Its width is
// the given one, or the label's plus both edges; its height the given one or the body frame's.
class MenuButtonSpriteWithLabel : public MenuButton {
 public:
  // Autoreleased.
  template <typename T>
  static T* createWithFrameAndLabel(const std::string& edge, const std::string& body, const std::string& edgeSelect,
                                    const std::string& bodySelect, const std::string& edgePressed,
                                    const std::string& bodyPressed, cocos2d::Label* label, Callback onClick,
                                    cocos2d::Size size) {
    auto* button = new T();
    button->initWithFrameAndLabel(edge, body, edgeSelect, bodySelect, edgePressed, bodyPressed, label,
                                  std::move(onClick), size);
    button->autorelease();
    return button;
  }

  MenuButtonSpriteWithLabel() = default;
  ~MenuButtonSpriteWithLabel() override;

  bool initWithFrameAndLabel(const std::string& edge, const std::string& body, const std::string& edgeSelect,
                             const std::string& bodySelect, const std::string& edgePressed,
                             const std::string& bodyPressed, cocos2d::Label* label, Callback onClick,
                             cocos2d::Size size);

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;
  void highlightStart() override;

  cocos2d::Label* getLabel() const { return label_; }
  // The old label leaves the button; the new one is centred on it.
  void setLabel(cocos2d::Label* label);
  void setOpacity(GLubyte opacity) override;

  const ButtonEdgeFrames& getFrames() const { return frames_; }

 private:
  cocos2d::Label* label_ = nullptr;
  ButtonEdgeFrames frames_;
};
