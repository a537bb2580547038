#pragma once

#include "base/Types.h"
#include "ui/popups/Popup.h"

namespace cocos2d {
class TextFieldTTF;
}

// Asks for the player's name and keeps it in the profile. The creator hears once that the
// dialog closed, whichever button closed it.
class RenamePlayerPopup : public Popup {
 public:
  // Autoreleased, or null. Target and selector may both be null.
  static RenamePlayerPopup* create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);
  bool initPopup(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);

  // Stores the typed name, trimmed; nothing typed keeps the current name. Saves either way.
  void onRenamePlayer();
  void onRenamePlayer(cocos2d::Ref*) { onRenamePlayer(); }
  // Closes the dialog and then tells the creator, once.
  void dismiss();

  cocos2d::TextFieldTTF* getTextField() const { return textField_; }

 protected:
  RenamePlayerPopup() = default;

 private:
  cocos2d::SEL_CallFunc closedSelector_ = nullptr;
  cocos2d::Ref* closedTarget_ = nullptr;
  cocos2d::TextFieldTTF* textField_ = nullptr;
  bool told_ = false;
};
