#pragma once

#include <string>
#include <utility>

#include "ui/buttons/ButtonEdgeFrames.h"
#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

// A text button with an icon at one end, on a stretchable background. The icon shows its
// "Pressed" frame, when the sheet has one, while pressed or highlighted. Colour and opacity go to
// every part and are read from the icon.
class MenuButtonSpriteWithLabelAndIcon : public MenuButton {
 public:
  enum IconAlignment { ICON_LEFT = 0, ICON_RIGHT = 1 };

  // Autoreleased.
  template <typename T>
  static T* createWithFrameAndLabelAndIcon(const std::string& edge, const std::string& body,
                                           const std::string& edgeSelect, const std::string& bodySelect,
                                           const std::string& edgePressed, const std::string& bodyPressed,
                                           cocos2d::Label* label, const std::string& icon, IconAlignment alignment,
                                           Callback onClick) {
    auto* button = new T();
    button->initWithFrameAndLabelAndIcon(edge, body, edgeSelect, bodySelect, edgePressed, bodyPressed, label, icon,
                                         alignment, std::move(onClick));
    button->autorelease();
    return button;
  }

  MenuButtonSpriteWithLabelAndIcon() = default;
  ~MenuButtonSpriteWithLabelAndIcon() override;

  bool initWithFrameAndLabelAndIcon(const std::string& edge, const std::string& body, const std::string& edgeSelect,
                                    const std::string& bodySelect, const std::string& edgePressed,
                                    const std::string& bodyPressed, cocos2d::Label* label, const std::string& icon,
                                    IconAlignment alignment, Callback onClick);

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;
  void highlightStart() override;
  // Tells the components and the focus-lost callback twice: once through the inherited end of
  // the highlight, once more on its own.
  void highlightEnd() override;

  GLubyte getOpacity() const override;
  GLubyte getDisplayedOpacity() const override { return getOpacity(); }
  void setOpacity(GLubyte opacity) override;
  const cocos2d::Color3B& getColor() const override;
  const cocos2d::Color3B& getDisplayedColor() const override { return getColor(); }
  void setColor(const cocos2d::Color3B& color) override;

  cocos2d::Sprite* getIconSprite() const { return icon_; }
  cocos2d::Label* getLabel() const { return label_; }
  const ButtonEdgeFrames& getFrames() const { return frames_; }

 private:
  void reset();

  cocos2d::Label* label_ = nullptr;
  ButtonEdgeFrames frames_;
  cocos2d::Sprite* icon_ = nullptr;
  cocos2d::SpriteFrame* iconFrame_ = nullptr;
  cocos2d::SpriteFrame* iconPressedFrame_ = nullptr;
};
