#pragma once

#include <string>

#include "ui/buttons/ButtonEdgeFrames.h"
#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

// A text button with an icon at its right end that shows one of two graphics. A click leaves the
// state alone: the creator sets it with setActive. There is no factory: construct, initialise and
// autorelease it.
class MenuButtonSpriteWithLabelAndToggleIcon : public MenuButton {
 public:
  MenuButtonSpriteWithLabelAndToggleIcon() = default;
  ~MenuButtonSpriteWithLabelAndToggleIcon() override;

  bool initWithFrameAndLabelAndToggleIcon(const std::string& edge, const std::string& body,
                                          const std::string& edgeSelect, const std::string& bodySelect,
                                          const std::string& edgePressed, const std::string& bodyPressed,
                                          cocos2d::Label* label, const std::string& activeIcon,
                                          const std::string& inactiveIcon, Callback onClick);

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;

  bool isActive() const { return active_; }
  // Shows the state's icon, in its pressed form while the button is held.
  void setActive(bool active);

  cocos2d::Sprite* getIconSprite() const { return icon_; }
  cocos2d::Label* getLabel() const { return label_; }
  const ButtonEdgeFrames& getFrames() const { return frames_; }

 private:
  void reset();
  cocos2d::SpriteFrame* iconFrame(bool pressed) const;

  cocos2d::Label* label_ = nullptr;
  ButtonEdgeFrames frames_;
  cocos2d::Sprite* icon_ = nullptr;
  cocos2d::SpriteFrame* activeIconFrame_ = nullptr;
  cocos2d::SpriteFrame* inactiveIconFrame_ = nullptr;
  cocos2d::SpriteFrame* activeIconPressedFrame_ = nullptr;
  cocos2d::SpriteFrame* inactiveIconPressedFrame_ = nullptr;
  bool active_ = true;
};
