#include "platforms/mobile/ui/shop/ShopItem.h"

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "qzutil/Language.h"
#include "util/LanguageConfig.h"

ShopItem* ShopItem::create(const ShopItemData& item, ShopScene* scene) {
  auto* button = new ShopItem();
  if (!button->initWithItem(item, scene)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool ShopItem::initWithItem(const ShopItemData& item, ShopScene* scene) {
  if (!MenuButton::init()) return false;
  cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName(item.iconFrame);
  if (picture == nullptr) {
    cocos2d::log("ShopItem: the frame %s of %s is missing", item.iconFrame.c_str(), item.identifier.c_str());
    return false;
  }
  item_ = item;
  scene_ = scene;
  const cocos2d::Size size = picture->getContentSize();
  setContentSize(size);
  picture->setPosition(size.width / 2.0f, size.height / 2.0f);
  addChild(picture);
  cocos2d::Label* title = CustomLabel::createCustomLabel(
      qzutil::Language::getString(item.titleKey), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_5)), cocos2d::Size::ZERO,
      cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
  if (title != nullptr) {
    title->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    title->setPosition(size.width / 2.0f, size.height);
    addChild(title);
  }
  return true;
}

void ShopItem::onClicked() {
  MenuButton::onClicked();
  cocos2d::log("ShopItem: %s chosen; buying comes with the shop", item_.identifier.c_str());
}
