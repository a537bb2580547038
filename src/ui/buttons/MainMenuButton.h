#pragma once

#include <string>

#include "ui/buttons/MenuButtonSprite.h"

namespace cocos2d {
class Label;
class Ref;
class Sprite;
}  // namespace cocos2d

// The big button of the main menu's modes: an icon on the left and a light label over a dark
// shadow that the label drops onto while the button is pressed or focused.
class MainMenuButton : public MenuButtonSprite {
 public:
  // The shadow never grows darker than this, however opaque the button is.
  static constexpr GLubyte kShadowOpacity = 102;
  // Share of the button's width a label may cover before it is scaled down.
  static constexpr float kLabelWidthShare = 0.64f;

  // The target has no effect. Autoreleased, or null.
  static MainMenuButton* createMainMenuButton(const std::string& text, const std::string& icon, cocos2d::Ref* target,
                                              Callback onClick);
  static MainMenuButton* createMainMenuButton(const std::string& text, const std::string& icon, cocos2d::Ref* target,
                                              Callback onClick, bool back);
  ~MainMenuButton() override;

  bool initMainMenuButton(const std::string& text, const std::string& icon, cocos2d::Ref* target, Callback onClick,
                          bool back);

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;
  void setOpacity(GLubyte opacity) override;

  cocos2d::Label* getLabel() const { return label_; }
  cocos2d::Label* getShadowLabel() const { return shadow_; }
  // Null for a button without an icon.
  cocos2d::Sprite* getIconSprite() const { return icon_; }

 protected:
  MainMenuButton() = default;

 private:
  void pressLabel();

  cocos2d::Sprite* icon_ = nullptr;
  cocos2d::Label* label_ = nullptr;
  cocos2d::Label* shadow_ = nullptr;
};
