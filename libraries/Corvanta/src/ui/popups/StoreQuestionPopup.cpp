#include "ui/popups/StoreQuestionPopup.h"

#include <memory>
#include <utility>

#include "2d/Label.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "util/LanguageConfig.h"

namespace {

// Held by both buttons' callbacks, so it lives exactly as long as the popup's buttons: the
// first press answers, and a popup destroyed unanswered answers cancel.
class OneAnswer {
 public:
  explicit OneAnswer(dfplatform::StoreQuestion::Answered answered) : answered_(std::move(answered)) {}
  ~OneAnswer() { give(false); }
  OneAnswer(const OneAnswer&) = delete;
  OneAnswer& operator=(const OneAnswer&) = delete;

  void give(bool buy) {
    if (!answered_) return;
    const dfplatform::StoreQuestion::Answered answered = std::move(answered_);
    answered_ = nullptr;
    answered(buy);
  }

 private:
  dfplatform::StoreQuestion::Answered answered_;
};

}  // namespace

void StoreQuestionPopup::install() { dfplatform::StoreQuestion::setPresenter(&StoreQuestionPopup::show); }

bool StoreQuestionPopup::show(const std::string& text, dfplatform::StoreQuestion::Answered answered) {
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_2)),
      cocos2d::Size(220.0f, 0.0f), cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
  if (label == nullptr) return false;
  label->setColor(Popup::TEXT_COLOR_DEFAULT);
  Popup* popup = Popup::createWithNode(label);
  if (popup == nullptr) return false;
  auto answer = std::make_shared<OneAnswer>(std::move(answered));
  // The buttons are the popup's own children, so the popup outlives their presses.
  popup->addButtonLeft(
      [popup, answer](MenuButton* button) {
        answer->give(true);
        popup->onOkClicked(button);
      },
      "IconConfirm", true);
  popup->addButtonRight(
      [popup, answer](MenuButton* button) {
        answer->give(false);
        popup->onCancelClicked(button);
      },
      "IconCancel", true);
  popup->setHandleBackKeyLikeCancel(true);
  popup->show(true);
  return true;
}
