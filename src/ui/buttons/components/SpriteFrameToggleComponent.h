#pragma once

#include <string>

#include "ui/buttons/components/SpriteFrameComponent.h"

// The sprite of a two-state button. Its look is a function of (checked, highlighted):
//
//   checked  highlighted  frame
//   no       no           default
//   no       yes          selected
//   yes      no           hoover (the checked frame)
//   yes      yes          checked-highlighted, or hoover without one
//
// A press shows the look of the opposite state; a click flips checked.
class SpriteFrameToggleComponent : public SpriteFrameComponent {
 public:
  // Autoreleased, the creator adds it to the button; null when the set-up fails.
  static SpriteFrameToggleComponent* createFromSpriteFrameName(MenuButton* button, int priority,
                                                               const std::string& defaultName,
                                                               const std::string& checkedName,
                                                               const std::string& selectedName);
  static SpriteFrameToggleComponent* createFromSpriteFrameName(MenuButton* button, int priority,
                                                               const std::string& defaultName,
                                                               const std::string& checkedName,
                                                               const std::string& checkedSelectedName,
                                                               const std::string& selectedName);
  ~SpriteFrameToggleComponent() override;

  void onFocusGained() override;
  void onHoover() override;
  void onFocusLost(bool clicked) override;
  void onClicked() override;

  // Shows the checked or the default frame, whatever the highlight.
  void setIsChecked(bool checked);
  bool getIsChecked() const { return checked_; }
  bool getIsHighlighted() const { return highlighted_; }
  cocos2d::SpriteFrame* getCheckedHighlightedFrame() const { return checkedHighlightedFrame_; }

 private:
  SpriteFrameToggleComponent(MenuButton* button, int priority) : SpriteFrameComponent(button, priority) {}
  cocos2d::SpriteFrame* frameFor(bool checked, bool highlighted) const;

  bool checked_ = false;
  bool highlighted_ = false;
  cocos2d::SpriteFrame* checkedHighlightedFrame_ = nullptr;
};
