/*
 * Builds the whole offer in one pass while adding up its height, and places the parts once the
 * total is known, since y grows upwards from the node's bottom edge. From top to bottom stand the
 * text, two shop items side by side and a wide button with its words in a scrolling marquee. The
 * node tree holds the parts; the members are plain pointers for callers that need the buttons. A
 * press on the wide button pushes the shop scene over the running one and then dismisses the top
 * popup.
 */
#include "ui/popups/nodes/ShopPopup.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Transition.h"
#include "base/Director.h"
#include "base/Log.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "cocos2dextensions/CustomLabel.h"
#include "platforms/mobile/gamedata/ShopData.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "scenes/ShopScene.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/popups/Popup.h"
#include "util/LanguageConfig.h"

namespace {

const cocos2d::Color3B kTextColor(79, 79, 79);
// Shares of the popup's width. At a width of 400 the button's label area is 380 wide and the
// marquee runs from 20 to 360, which keeps it short of the icon placed at 380.
constexpr float kButtonShare = 0.95f;
constexpr float kMarqueeShare = 0.85f;
constexpr float kMarqueeX = 0.05f;
constexpr float kShopFadeSeconds = 0.3f;

// Used for the visible text and for the button's empty label, so both have the same font and
// alignment and the height measured on one fits the other.
cocos2d::Label* buttonText(const std::string& text, const cocos2d::Size& dimensions) {
  return CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                        static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_5)), dimensions,
                                        cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::CENTER);
}

}  // namespace

ShopPopup* ShopPopup::create(const std::string& text, const cocos2d::Size& size) {
  auto* content = new ShopPopup();
  // A failed node has not been autoreleased yet, so it is deleted directly; parts already added go
  // with it.
  if (!content->initShopPopup(text, size)) {
    delete content;
    return nullptr;
  }
  content->autorelease();
  return content;
}

bool ShopPopup::initShopPopup(const std::string& text, const cocos2d::Size& size) {
  if (!cocos2d::Node::init()) return false;
  const float width = size.width;
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_16)),
      size, cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
  if (label == nullptr) return false;
  label->setColor(kTextColor);
  label->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  label->setPositionX(width / 2);
  addChild(label);
  // Running total of the heights. The extra tenth is the gap under the text: a label 50 high
  // counts as 55.
  float height = label->getContentSize().height * 1.1f;

  ShopItem* first = ShopItem::create(ShopData::ITEMS[ShopData::POPUP_ITEM_INDEX_1], nullptr);
  ShopItem* second = ShopItem::create(ShopData::ITEMS[ShopData::POPUP_ITEM_INDEX_2], nullptr);
  float itemHeight = 0.0f;
  // A missing item is skipped and the popup is still built; with both missing, the row simply has
  // no height.
  if (first != nullptr) {
    // With this anchor at x = 0, a twentieth of the item sticks out on the left: 200 wide, it
    // spans -10 to 190. The second item mirrors this on the right.
    first->setAnchorPoint(cocos2d::Vec2(0.05f, 0.0f));
    first->setPositionX(0.0f);
    first->setIgnoresBlockedUI(true);
    addChild(first);
    buttons_.push_back(first);
    itemHeight = first->getContentSize().height;
  }
  if (second != nullptr) {
    second->setAnchorPoint(cocos2d::Vec2(0.95f, 0.0f));
    second->setPositionX(width);
    second->setIgnoresBlockedUI(true);
    addChild(second);
    buttons_.push_back(second);
    buttonRight_ = second;
    // The items share one row, so only the taller one counts.
    itemHeight = std::max(itemHeight, second->getContentSize().height);
  }
  height += itemHeight;

  // The edge frame is needed before the button exists, because its size goes into the button's
  // width. Without it the build fails and create returns null.
  cocos2d::SpriteFrame* edge = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ButtonLongEdgeLeft");
  if (edge == nullptr) {
    cocos2d::log("ShopPopup: the frame ButtonLongEdgeLeft is missing");
    return false;
  }
  const cocos2d::Size edgeSize = edge->getOriginalSize();
  const std::string visit = qzutil::Language::getString("T_POPUP_VISIT_SHOP");
  // Measures the text first; the same label later becomes the marquee's moving item. If it cannot
  // be made, the height is 0 and the button has no marquee.
  cocos2d::Label* probe = buttonText(visit, cocos2d::Size::ZERO);
  const float textHeight = probe != nullptr ? probe->getContentSize().height : 0.0f;
  // The button's own label stays empty: the text runs in the marquee, so a long one scrolls
  // instead of widening the button.
  auto* shop = MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
      "ButtonLongEdgeLeft", "ButtonLongBody", "ButtonLongEdgeLeftSelect", "ButtonLongBodySelect",
      "ButtonLongEdgeLeftPressed", "ButtonLongBodyPressed", buttonText("", cocos2d::Size(width * kButtonShare, textHeight)),
      [this](MenuButton* b) { onShopClicked(b); },
      cocos2d::Size(width * kButtonShare + 2.0f * edgeSize.width, edgeSize.height));
  if (SpriteFrameComponent* icon =
          SpriteFrameComponent::createFromSpriteFrameName(shop, 0, "IconShop", "IconShopPressed", "IconShop")) {
    shop->addButtonComponent(icon);
    if (icon->getSprite() != nullptr) icon->getSprite()->setPositionX(width * kButtonShare);
  }
  shop->setIgnoresBlockedUI(true);
  // A tenth of the button hangs below the popup's bottom edge: at a height of 60 it reaches from
  // -6 to 54.
  shop->setAnchorPoint(cocos2d::Vec2(0.5f, 0.1f));
  shop->setPosition(width / 2, 0.0f);
  if (probe != nullptr) {
    probe->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
    marquee_ = AutoScrollNode::createWithItem(cocos2d::Size(width * kMarqueeShare, textHeight), true, probe,
                                              cocos2d::Vec2::ZERO, cocos2d::Size::ZERO, false);
  }
  if (marquee_ != nullptr) {
    marquee_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
    marquee_->setPosition(width * kMarqueeX, shop->getContentSize().height / 2);
    shop->addChild(marquee_);
  }
  addChild(shop);
  buttons_.push_back(shop);

  const float buttonHeight = shop->getContentSize().height;
  height += buttonHeight;
  // The label hangs from its top edge, so it goes at the full height. With a label of 50, items of
  // 120 and a button of 60, the total is 235: the items span 60 to 180 and the label 185 to 235.
  label->setPositionY(height);
  if (first != nullptr) first->setPositionY(buttonHeight);
  if (second != nullptr) second->setPositionY(buttonHeight);
  setContentSize(cocos2d::Size(width, height));
  return true;
}

void ShopPopup::onShopClicked(MenuButton*) {
  // The mode is read before the shop is pushed, while the battle is still the running scene.
  // Outside a battle the mode is 0.
  auto* battle = dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene());
  ShopScene* shop = ShopScene::create(battle != nullptr ? battle->getGameMode() : 0, true);
  if (shop != nullptr) {
    cocos2d::Director::getInstance()->pushScene(cocos2d::TransitionFade::create(kShopFadeSeconds, shop));
  }
  // Comes last, and even when no shop could be made. The dismissed popup may be the one that holds
  // this node, so no member is used after it.
  if (NotificationManager::hasInstance() && NotificationManager::sharedInstance()->isActive()) {
    if (Popup* top = NotificationManager::sharedInstance()->getTopPopup()) top->dismiss();
  }
}
