/*
 * Builds a small popup around one text field and writes the typed name to the player profile. The
 * left button stores the name before it closes, the right one only closes. Both end in dismiss(),
 * which starts the base class's closing and then calls the creator's selector, so a selector that
 * reads the profile already finds the new name there.
 */
#include "ui/popups/RenamePlayerPopup.h"

#include "2d/TextFieldTTF.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/Language.h"
#include "ui/TextfieldNode.h"
#include "ui/buttons/MenuButton.h"

namespace {

// A share of the window height: a window 320 points high puts the popup at y 240.
constexpr float kPlateHeightShare = 0.75f;

// Cuts blanks from both ends only: in "  Ann " the first kept index is 2 and the last is 4, so 3
// characters remain. Blanks inside the name stay.
std::string trimmed(const std::string& text) {
  static const char* const kBlank = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlank);
  // Blank text has no first index; substr would throw on npos.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

RenamePlayerPopup* RenamePlayerPopup::create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  auto* popup = new RenamePlayerPopup();
  if (!popup->initPopup(target, selector)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

bool RenamePlayerPopup::initPopup(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  // Neither is retained here, so the target must stay alive until the dialog has told it.
  closedTarget_ = target;
  closedSelector_ = selector;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  TextfieldNode* content =
      TextfieldNode::create(qzutil::Language::getString("T_PLAYERNAME_QUESTION"),
                            dunefront::PlayerProfile::sharedInstance()->getName(), window.width / 2.0f, nullptr,
                            nullptr, nullptr, nullptr, nullptr);
  if (content == nullptr) return false;
  content->setCascadeColorEnabled(true);
  content->setColor(TEXT_COLOR_DEFAULT);
  textField_ = content->getTextfield();
  if (!Popup::initPopup(content, POPUP_SIZE_SMALL)) return false;
  // Both buttons close through this dialog's own dismissal, so the creator always hears of it.
  addButtonLeft(
      [this](MenuButton* button) {
        if (isDismissing()) return;
        if (button != nullptr) button->setIsEnabled(false);
        onRenamePlayer();
        dismiss();
      },
      "IconConfirm");
  addButtonRight(
      [this](MenuButton* button) {
        if (isDismissing()) return;
        if (button != nullptr) button->setIsEnabled(false);
        dismiss();
      },
      "IconCancel");
  setPopupPositionY(kPlateHeightShare * window.height);
  return true;
}

void RenamePlayerPopup::onRenamePlayer() {
  if (textField_ == nullptr) return;
  std::string name = trimmed(textField_->getString());
  // Input that is empty after trimming is replaced by the field's placeholder text.
  if (name.empty()) name = textField_->getPlaceHolder();
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setName(name);
  profile->save();
}

void RenamePlayerPopup::dismiss() {
  // The creator's callback may drop the last other reference.
  retain();
  Popup::dismiss();
  if (!told_ && closedTarget_ != nullptr && closedSelector_ != nullptr) {
    // Set before the call, so a callback that dismisses the dialog again is not called a second
    // time.
    told_ = true;
    (closedTarget_->*closedSelector_)();
  }
  release();
}
