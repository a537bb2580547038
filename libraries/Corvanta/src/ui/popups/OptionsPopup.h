#pragma once

#include "ui/popups/Popup.h"

// A dialog on the fixed options frame instead of the stretchable plate: the frame opens and
// closes like a plate, the given node sits on it, and the back key closes it.
class OptionsPopup : public Popup {
 public:
  // Autoreleased, or null when the frame is missing. The node may be null.
  static OptionsPopup* createWithNode(cocos2d::Node* node);
  bool initWithNode(cocos2d::Node* node);

  void onCancelClicked(MenuButton* button) { Popup::onCancelClicked(button); }
  void onNameClicked(MenuButton*) {}

  bool handleBackKey() override;

 protected:
  OptionsPopup() = default;
};
