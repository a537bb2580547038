#pragma once

#include <string>
#include <utility>

#include "ui/buttons/MenuButton.h"

class SpriteFrameComponent;

// A button drawn by one sprite-frame component: the normal frame, the pressed one while held and
// the selected one while highlighted. A sheet without pressed and selected frames gets a scale
// feedback instead. Colour and opacity are the button's own, passed to its frame components and
// children, and never cascade from the parent.
class MenuButtonSprite : public MenuButton {
 public:
  // T is MenuButtonSprite or MenuButtonToggleSprite. Autoreleased.
  template <typename T>
  static T* createWithFrame(const std::string& normal, const std::string& pressed, const std::string& selected,
                            Callback onClick) {
    auto* button = new T();
    button->initWithFrame(normal, pressed, selected, std::move(onClick));
    button->autorelease();
    return button;
  }
  // Made through the factory, or constructed, initialised and autoreleased by a subclass.
  MenuButtonSprite() = default;
  ~MenuButtonSprite() override;

  bool initWithFrame(const std::string& normal, const std::string& pressed, const std::string& selected,
                     Callback onClick);

  SpriteFrameComponent* getMainFrameComponent() const { return mainFrameComponent_; }

  void setColor(const cocos2d::Color3B& color) override;
  const cocos2d::Color3B& getColor() const override { return color_; }
  const cocos2d::Color3B& getDisplayedColor() const override { return color_; }
  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override { return opacity_; }
  GLubyte getDisplayedOpacity() const override { return opacity_; }
  void updateDisplayedOpacity(GLubyte) override {}
  void updateDisplayedColor(const cocos2d::Color3B&) override {}
  void setCascadeOpacityEnabled(bool) override {}
  bool isCascadeOpacityEnabled() const override { return false; }
  void setCascadeColorEnabled(bool) override {}
  bool isCascadeColorEnabled() const override { return false; }
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

 private:
  SpriteFrameComponent* mainFrameComponent_ = nullptr;
  cocos2d::Color3B color_ = cocos2d::Color3B::WHITE;
  GLubyte opacity_ = 255;
};
