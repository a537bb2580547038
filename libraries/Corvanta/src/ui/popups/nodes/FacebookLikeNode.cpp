/*
 * Builds a header, a text and one button, and handles a press in a single call: the page opens,
 * the gift is paid if the profile has no reward flag yet, the callback runs and the popup is
 * dismissed. The profile remembers the payment, not the node, so a popup shown again later still
 * opens the page but adds no gold. Layout and closing are left to the popupcontent helpers.
 */
#include "ui/popups/nodes/FacebookLikeNode.h"

#include <string>

#include "2d/Label.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/popups/nodes/PopupContentParts.h"

FacebookLikeNode* FacebookLikeNode::create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  auto* node = new FacebookLikeNode();
  if (!node->initNode(target, selector)) {
    // The node joins the autorelease pool only after initNode() succeeds, so a failed one can be
    // deleted directly.
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool FacebookLikeNode::initNode(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  if (!Node::init()) return false;
  // Held as a plain pointer without a retain, so the target has to stay alive until the button is
  // pressed.
  target_ = target;
  selector_ = selector;
  cocos2d::Label* header =
      popupcontent::makeText(qzutil::Language::getString("T_FACEBOOK_LIKE_HEADER"), FONT_SIZE_29, cocos2d::Size::ZERO);
  cocos2d::Label* text =
      popupcontent::makeText(qzutil::Language::getString("T_FACEBOOK_LIKE_TEXT"), FONT_SIZE_30, cocos2d::Size::ZERO);
  const std::string gold = std::to_string(GIFT);
  // Whole points only: a header 333 wide gives 133.2, cut to 133. The caption wraps at that width
  // and its height stays free.
  const float captionWidth = static_cast<float>(static_cast<int>(header->getContentSize().width * 0.4f));
  cocos2d::Label* caption = popupcontent::makeText(
      qzutil::Language::getStringWithParams("T_XPERIA_REWARDS_POPUP_BUTTON", "GOLD", gold.c_str(), nullptr),
      FONT_SIZE_28, cocos2d::Size(captionWidth, 0.0f), cocos2d::TextHAlignment::CENTER,
      cocos2d::TextVAlignment::CENTER);
  button_ = MenuButtonSpriteWithLabelAndIcon::createWithFrameAndLabelAndIcon<MenuButtonSpriteWithLabelAndIcon>(
      "ButtonGreenLongEdge", "ButtonGreenLongBody", "ButtonGreenLongEdgeSelect", "ButtonGreenLongBodySelect",
      "ButtonGreenLongEdgePressed", "ButtonGreenLongBodyPressed", caption, "iconLike",
      MenuButtonSpriteWithLabelAndIcon::ICON_LEFT, [this](MenuButton* button) { onRewardClicked(button); });

  popupcontent::layOutHeaderTextAndButton(this, header, text, button_);
  return true;
}

void FacebookLikeNode::onRewardClicked(MenuButton*) {
  // Leaving the game for the page must not raise the pause overlay on the way back.
  PauseOverlay::setIgnoreFlag(true);
  qzutil::Framework::openURL(qzutil::FrameworkConstants::FRAMEWORK_LIKE_PAGE_URL);
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  if (!profile->hasReceivedFacebookLikeReward()) {
    // Gold and flag both change before the one save() call, so the payment and the mark that
    // blocks a second one are stored together.
    profile->addGold(GIFT);
    const int balance = profile->getGold();
    profile->setReceivedFacebookLikeReward();
    profile->save();
    // Only the announcements depend on this setting; the gold is already paid and saved.
    if (dunefront::Utility::getApplicationContext()->getInt("game.tutorial") == 0) {
      GameEventDispatcher* events = GameEventDispatcher::sharedInstance();
      // Both values are the balance after the gift: with 250 gold before, the message carries 1250
      // twice.
      events->sendMessage(PlayerMessage(EVENT_GOLD_CHANGED, balance, balance, dunefront::Utility::getProfilePlayer()));
      events->sendMessage(Message(EVENT_PURCHASE_FINISHED, 0, 0));
    }
    dunefront::Analytics::onFacebookLikeClicked();
  }
  // The opener may drop its last reference to the popup; this node must last to the close.
  retain();
  if (target_ && selector_) (target_->*selector_)();
  closePopup();
  release();
}

// If the callback has already detached this node, it has no parent and the helper does nothing.
void FacebookLikeNode::closePopup() { popupcontent::closeEnclosingPopup(this); }

std::vector<MenuButton*> FacebookLikeNode::getButtons() const {
  std::vector<MenuButton*> buttons;
  if (button_) buttons.push_back(button_);
  return buttons;
}
