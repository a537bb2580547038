/*
 * Builds one shop offer and carries its purchase from the tap to the result. The item takes
 * clicks, focus and highlights itself and passes them to its buy button, whose callback picks the
 * action by the offer's identifier. A store purchase swaps the button for three pulsing dots until
 * a purchase-finished event arrives and the item's identifier is no longer pending. Visibility of
 * the buy button is the shared state: while it is hidden, the item ignores input. Fading removes
 * the dots and full opacity restores them if the purchase still runs.
 */
#include "platforms/mobile/ui/shop/ShopItem.h"

#include <map>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "qzutil/BillingManager.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "qzutil/VirtualCurrencyManager.h"
#include "scenes/ShopScene.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "util/LanguageConfig.h"
#include "util/PurchaseDelegate.h"

namespace {

namespace constants = qzutil::FrameworkConstants;

// "Purchase" names the unit shop's cart in this tree, so the offer's plate has a name of its own.
constexpr const char* kPlateFrame = "ShopItemPlate";
constexpr float kButtonY = 18.0f;
constexpr float kDotsY = 21.0f;
constexpr float kDotGap = 15.0f;
constexpr float kPriceWidthShare = 0.8f;
constexpr int kLikeReward = 1000;

dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

bool inTutorial() {
  Context* context = dunefront::Utility::getApplicationContext();
  return context != nullptr && context->getInt("game.tutorial") != 0;
}

// Without a delegate instance nothing counts as pending, and the check on the left keeps the
// instance from being asked for.
bool purchasePending(const std::string& identifier) {
  return PurchaseDelegate::hasInstance() && PurchaseDelegate::sharedInstance()->isPurchasePending(identifier);
}

// The analytics name of a store item; empty for one that is not logged.
std::string purchaseLogName(const std::string& identifier) {
  const std::pair<const std::string&, const char*> names[] = {
      {constants::PURCHASE_ID_GOLD_PACK_01, "Gold_Pack_01"}, {constants::PURCHASE_ID_GOLD_PACK_02, "Gold_Pack_02"},
      {constants::PURCHASE_ID_GOLD_PACK_03, "Gold_Pack_03"}, {constants::PURCHASE_ID_GOLD_PACK_04, "Gold_Pack_04"},
      {constants::PURCHASE_ID_GOLD_PACK_05, "Gold_Pack_05"}, {constants::PURCHASE_ID_REMOVE_ADS, "Remove_Ads"},
  };
  for (const auto& [id, name] : names) {
    if (id == identifier) return name;
  }
  return "";
}

}  // namespace

ShopItem* ShopItem::create(const ShopItemData& item, ShopScene* scene) {
  auto* button = new ShopItem(item);
  if (!button->initItem(scene)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

ShopItem::~ShopItem() {
  // The dispatcher was given a plain pointer to this item, so it has to forget it before the
  // memory goes.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  if (priceLabel_ != nullptr) priceLabel_->release();
  if (titleLabel_ != nullptr) titleLabel_->release();
  if (buyButton_ != nullptr) buyButton_->release();
}

bool ShopItem::initItem(ShopScene* scene) {
  if (!MenuButton::init()) return false;
  scene_ = scene;
  // The buy button clicks for the item.
  removeSoundButtonComponents();

  cocos2d::Sprite* plate = cocos2d::Sprite::createWithSpriteFrameName(kPlateFrame);
  if (plate == nullptr) {
    cocos2d::log("ShopItem: the frame %s is missing", kPlateFrame);
    plate = cocos2d::Sprite::create();
  }
  // The plate's size becomes the item's, and the title, the picture and the button are placed from
  // it.
  const cocos2d::Size size = plate->getContentSize();
  setContentSize(size);
  plate->setPosition(0.5f * size.width, 0.5f * size.height);
  addChild(plate);

  cocos2d::Label* title = CustomLabel::createCustomLabel(
      qzutil::Language::getString(item_.titleKey), LanguageConfig::getFontName(FONT_TYPE_BLACK),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_4)), cocos2d::Size(0.8f * size.width, 0.0f),
      cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
  if (title != nullptr) {
    titleLabel_ = title;
    titleLabel_->retain();
    title->setPosition(0.5f * size.width, 0.83f * size.height);
    // It overlaps nothing of the offer, so it can wait until the plate, picture and button are
    // drawn: those three then make one draw instead of two.
    addChild(title, 1);
  }
  if (cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName(item_.iconFrame)) {
    picture->setPosition(0.5f * size.width, 0.5f * size.height);
    addChild(picture);
  } else {
    cocos2d::log("ShopItem: the frame %s of %s is missing", item_.iconFrame.c_str(), item_.identifier.c_str());
  }

  // The callback holds a plain pointer to the item. The item retains the button and gives that
  // reference up in its destructor.
  buyButton_ = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonGreen", "ButtonGreenSelect", "ButtonGreenPressed", [this](MenuButton* b) { onBuyButtonClicked(b); });
  buyButton_->retain();
  buyButton_->setPosition(0.5f * size.width, kButtonY);
  // The item forwards clicks, focus and highlights to this button, so the button is not enabled in
  // its own right.
  buyButton_->setIsEnabled(false);
  addChild(buyButton_);

  const cocos2d::Size buttonSize = buyButton_->getContentSize();
  priceLabel_ = cocos2d::Label::createWithSystemFont(priceText(), LanguageConfig::getFontName(FONT_TYPE_SYSTEM),
                                                     static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_5)));
  priceLabel_->retain();
  priceLabel_->setPosition(0.5f * buttonSize.width, 0.58f * buttonSize.height);
  const float priceWidth = priceLabel_->getContentSize().width;
  const float room = kPriceWidthShare * buttonSize.width;
  // On a button 100 wide the room is 80: a price 120 wide is scaled to about 0.67, while one 60
  // wide keeps its size, as text is never enlarged.
  if (priceWidth > room && priceWidth > 0.0f) priceLabel_->setScale(room / priceWidth);
  buyButton_->addChild(priceLabel_);

  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_PURCHASE_FINISHED, 0);
  if (purchasePending(item_.identifier)) buyButton_->setVisible(false);
  return true;
}

// In cocos2d a global order other than 0 takes a node out of the tree's drawing order: negative
// values draw before the rest of the scene, positive ones after it.
void ShopItem::setLabelGlobalOrders(float priceOrder, float titleOrder) {
  if (priceLabel_ != nullptr) priceLabel_->setGlobalZOrder(priceOrder);
  if (titleLabel_ != nullptr) titleLabel_->setGlobalZOrder(titleOrder);
}

std::string ShopItem::priceText() const {
  // A price known to the billing manager wins over the fixed texts below. An unknown item or an
  // empty price falls through to them, and the free flag counts only for offers other than the
  // like and restore ones.
  if (qzutil::BillingManager::hasInstance()) {
    const std::map<std::string, qzutil::PurchaseItem> known =
        qzutil::BillingManager::sharedInstance()->getAvailableItems("");
    auto found = known.find(item_.identifier);
    if (found != known.end() && !found->second.price.empty()) return found->second.price;
  }
  if (item_.identifier == ShopData::kLikeItem) return qzutil::Language::getString("T_FACEBOOK_LIKE_SHORT");
  if (item_.identifier == ShopData::kRestoreItem) return qzutil::Language::getString("T_SHOP_GETIT");
  return qzutil::Language::getString(item_.free ? "T_SHOP_FREE" : "T_SHOP_GETIT");
}

// Without a scene the purchase is logged as made from a match.
bool ShopItem::boughtFromMatch() const { return scene_ == nullptr || scene_->getBackToIngame(); }

bool ShopItem::buyButtonShown() const { return buyButton_ != nullptr && buyButton_->isVisible(); }

// The free gold, restore and like offers each return from their own branch, so every other
// identifier is treated as a store purchase at the end.
void ShopItem::onBuyButtonClicked(MenuButton*) {
  const std::string& id = item_.identifier;
  if (id == ShopData::kFreeGoldItem) {
    PauseOverlay::setIgnoreFlag(true);
    // The shop ends its own pause when it is left; without one the count is raised as before.
    if (scene_) {
      scene_->holdSoundPause();
    } else {
      dunefront::Utility::incrementSoundPauseCount();
    }
    qzutil::VirtualCurrencyManager::sharedInstance()->requestOffers("Offerwall");
    dunefront::Analytics::logInappPurchase(boughtFromMatch(), "Gold_Free");
    return;
  }
  if (id == ShopData::kRestoreItem) {
    qzutil::BillingManager::sharedInstance()->requestRestoreTransactions("");
    return;
  }
  if (id == ShopData::kLikeItem) {
    PauseOverlay::setIgnoreFlag(true);
    qzutil::Framework::openURL(constants::FRAMEWORK_LIKE_PAGE_URL);
    // The page opens on each click, but the profile's mark lets the reward through only once.
    if (!profile()->hasReceivedFacebookLikeReward()) payLikeReward();
    return;
  }
  PurchaseDelegate::sharedInstance()->requestPurchase(id);
  // This also hides the buy button, and a hidden button blocks onClicked, so a second tap cannot
  // request the same purchase again.
  enableProgessDots();
  // An identifier missing from the name table is still bought, just not logged.
  const std::string logName = purchaseLogName(id);
  if (!logName.empty()) dunefront::Analytics::logInappPurchase(boughtFromMatch(), logName);
}

void ShopItem::payLikeReward() {
  dunefront::PlayerProfile* player = profile();
  player->addGold(kLikeReward);
  player->setReceivedFacebookLikeReward();
  // Saved after both changes, so the stored profile carries the gold together with the mark that
  // stops a second payment.
  player->save();
  // The tutorial keeps its own gold on screen; it must not hear of this.
  if (!inTutorial()) {
    const int gold = player->getGold();
    GameEventDispatcher* events = GameEventDispatcher::sharedInstance();
    events->sendMessage(PlayerMessage(EVENT_GOLD_CHANGED, gold, gold, dunefront::Utility::getProfilePlayer()));
    // This item listens for the same event: its handleEvent finds the reward received and hides
    // the buy button.
    events->sendMessage(Message(EVENT_PURCHASE_FINISHED, 0, 0));
  }
  dunefront::Analytics::logInappPurchase(boughtFromMatch(), "Facebook_Like");
}

void ShopItem::enableProgessDots() {
  // A second call while dots are up would otherwise add another row on top of the first.
  if (progressDots_) return;
  progressDots_ = true;
  if (buyButton_ != nullptr) buyButton_->setVisible(false);
  const float width = getContentSize().width;
  for (int i = -1; i <= 1; ++i) {
    cocos2d::Sprite* dot = cocos2d::Sprite::createWithSpriteFrameName("Progress");
    if (dot == nullptr) dot = cocos2d::Sprite::create();
    // For a dot 10 wide the step is 5 + 15 = 20, so an item 200 wide gets its dots at 80, 100 and
    // 120.
    const float step = 0.5f * dot->getContentSize().width + kDotGap;
    dot->setPosition(0.5f * width + static_cast<float>(i) * step, kDotsY);
    // Invisible at first, so that a dot does not show during its start delay.
    dot->setOpacity(0);
    // No pointers to the dots are kept; disableProgressDots finds them by this tag.
    dot->setTag(kProgressDotTag);
    addChild(dot);
    // The dots start after 0, 0.25 and 0.5 seconds, which makes them pulse one after another. The
    // action belongs to the dot, so removing the dot with cleanup also cancels a callback that has
    // not fired yet.
    dot->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.25f * static_cast<float>(i + 1)),
                                             cocos2d::CallFunc::create([this, dot] { startProgressAnimation(dot); }),
                                             nullptr));
  }
}

void ShopItem::startProgressAnimation(cocos2d::Node* dot) {
  if (dot == nullptr) return;
  // An endless action cannot be a step of a Sequence, which is why the delay above reaches it
  // through a callback. One cycle lasts 1.5 seconds: fade in, fade out, pause.
  dot->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::FadeIn::create(0.5f), cocos2d::FadeOut::create(0.5f), cocos2d::DelayTime::create(0.5f), nullptr)));
}

void ShopItem::disableProgressDots() {
  if (!progressDots_) return;
  // The button comes back as part of this, so a caller that wants it hidden has to hide it again
  // afterwards.
  if (buyButton_ != nullptr) buyButton_->setVisible(true);
  while (cocos2d::Node* dot = getChildByTag(kProgressDotTag)) dot->removeFromParentAndCleanup(true);
  progressDots_ = false;
}

void ShopItem::handleEvent(const Message& message) {
  if (message.getEventID() != EVENT_PURCHASE_FINISHED) return;
  // The message's arguments are not read. Each item asks about its own identifier, so one that is
  // still pending keeps waiting when another purchase finishes.
  if (purchasePending(item_.identifier)) return;
  // These two offers can be used up: once ads are gone or the like reward is paid, the button is
  // hidden instead of being offered again.
  const bool adsGone = !profile()->hasAds() && item_.isRemoveAdsItem();
  const bool likePaid = item_.isFacebookLikeItem() && profile()->hasReceivedFacebookLikeReward();
  if (adsGone || likePaid) {
    if (buyButton_ != nullptr) buyButton_->setVisible(false);
    return;
  }
  disableProgressDots();
}

void ShopItem::onClicked() {
  // A hidden button makes the whole item deaf to clicks; the focus and highlight methods below
  // keep the same rule.
  if (!buyButtonShown()) return;
  MenuButton::onClicked();
  // The base call handles the item's own click, and this one passes it to the button that carries
  // the purchase callback.
  buyButton_->onClicked();
}

void ShopItem::onFocusGained() {
  if (!buyButtonShown()) return;
  MenuButton::onFocusGained();
  buyButton_->onFocusGained();
}

void ShopItem::onFocusLost(bool clicked) {
  if (!buyButtonShown()) return;
  MenuButton::onFocusLost(clicked);
  buyButton_->onFocusLost(clicked);
}

void ShopItem::highlightStart() {
  if (!buyButtonShown()) return;
  MenuButton::highlightStart();
  buyButton_->highlightStart();
}

void ShopItem::highlightEnd() {
  if (!buyButtonShown()) return;
  MenuButton::highlightEnd();
  buyButton_->highlightEnd();
}

void ShopItem::setOpacity(GLubyte opacity) {
  // Kept because opacity_ is overwritten before the last check. Going from 255 to 200 removes the
  // dots, 200 to 100 changes only the opacity, and 100 to 255 brings the dots back if the purchase
  // is still pending.
  const GLubyte previous = opacity_;
  if (opacity < 255 && progressDots_ && previous == 255) {
    // A fading item shows no waiting dots; they come back once it is fully shown again.
    disableProgressDots();
    // disableProgressDots has just shown the button, but the purchase is still open, so it must
    // not be offered during the fade.
    if (buyButton_ != nullptr) buyButton_->setVisible(false);
  }
  // The item hands its opacity to its direct children itself; what lies deeper depends on how each
  // child passes it on.
  for (cocos2d::Node* child : getChildren()) child->setOpacity(opacity);
  opacity_ = opacity;
  // After the children, so that new dots start their own fade from nothing.
  if (opacity == 255 && previous != 255 && purchasePending(item_.identifier)) enableProgessDots();
}
