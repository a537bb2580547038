#include "ui/popups/nodes/ShopPopup.h"

#include "2d/Label.h"
#include "2d/Transition.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "scenes/ShopScene.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/Popup.h"
#include "util/LanguageConfig.h"

namespace {

const cocos2d::Color3B kTextColor(79, 79, 79);

}  // namespace

ShopPopup* ShopPopup::create(const std::string& text, const cocos2d::Size& size) {
  auto* content = new ShopPopup();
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

  MenuButton* shop = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLongBody", "ButtonLongBodyPressed", "ButtonLongBodySelect", [this](MenuButton* b) { onShopClicked(b); });
  shop->setIgnoresBlockedUI(true);
  shop->setAnchorPoint(cocos2d::Vec2(0.5f, 0.1f));
  shop->setPosition(width / 2, 0.0f);
  cocos2d::Label* caption = CustomLabel::createCustomLabel(
      qzutil::Language::getString("T_POPUP_VISIT_SHOP"), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_5)), cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER,
      cocos2d::TextVAlignment::CENTER);
  if (caption != nullptr) {
    caption->setPosition(shop->getContentSize().width / 2, shop->getContentSize().height / 2);
    shop->addChild(caption);
  }
  addChild(shop);
  buttons_.push_back(shop);

  const float buttonHeight = shop->getContentSize().height;
  const float height = label->getContentSize().height * 1.1f + buttonHeight;
  label->setPositionY(height);
  setContentSize(cocos2d::Size(width, height));
  return true;
}

void ShopPopup::onShopClicked(MenuButton*) {
  auto* battle = dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene());
  ShopScene* shop = ShopScene::create(battle != nullptr ? battle->getGameMode() : 0, true);
  if (shop != nullptr) cocos2d::Director::getInstance()->pushScene(cocos2d::TransitionFade::create(0.3f, shop));
  if (NotificationManager::hasInstance() && NotificationManager::sharedInstance()->isActive()) {
    if (Popup* top = NotificationManager::sharedInstance()->getTopPopup()) top->dismiss();
  }
}
