/*
 * Picks the offers to show, decides which columns take taps and fades the strip. initWithHeight
 * fills the offer list, and the first onEnter records where column 0 stands and sets the item
 * states. The columns themselves are the entries of items_, and currentColumn_ with
 * visibleColumns_ describes the window on screen.
 */
#include "ui/shop/ShopScrollLayer.h"

#include "actions/ColorActions.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "platforms/mobile/ui/shop/ShopScrollLayerMobile.h"

ShopScrollLayer* ShopScrollLayer::createWithHeight(float height, ShopScene* scene) {
  // A scene of another type reaches the pager as null.
  return ShopScrollLayerMobile::createShopMobileWithHeight(height, dynamic_cast<ShopSceneMobile*>(scene));
}

bool ShopScrollLayer::initWithHeight(float) {
  const dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  shownItems_.clear();
  for (size_t i = 0; i < ShopData::ITEMS.size(); ++i) {
    const ShopItemData& item = ShopData::ITEMS[i];
    // What was granted once for good is not offered again.
    const bool shown = item.isRemoveAdsItem()      ? profile->hasAds()
                       : item.isFacebookLikeItem() ? !profile->hasReceivedFacebookLikeReward()
                                                   : true;
    if (shown) shownItems_.push_back(item);
  }
  // Counts offers, not columns; getColumnCount counts those.
  itemCount_ = static_cast<int>(shownItems_.size());
  return true;
}

void ShopScrollLayer::onEnter() {
  CCScrollLayer::onEnter();
  enterFirstTime();
}

// Runs once per layer: later entries keep the first reference position, even if the strip has been
// moved since.
void ShopScrollLayer::enterFirstTime() {
  if (!firstEnter_) return;
  referencePosition_ = getColumnWorldPosition(0);
  firstEnter_ = false;
  updateColumnItemStates();
}

void ShopScrollLayer::onExit() { CCScrollLayer::onExit(); }

void ShopScrollLayer::update(float dt) { CCScrollLayer::update(dt); }

cocos2d::Node* ShopScrollLayer::getColumn(int column) const {
  if (column < 0 || column >= getColumnCount()) return nullptr;
  return items_[static_cast<size_t>(column)];
}

cocos2d::Vec2 ShopScrollLayer::getColumnWorldPosition(int column) const {
  cocos2d::Node* node = getColumn(column);
  if (node == nullptr || node->getParent() == nullptr) return cocos2d::Vec2::ZERO;
  // A node's position is in its parent's space, so the parent does the conversion.
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

void ShopScrollLayer::updateColumnItemStates() {
  for (int i = 0; i < getColumnCount(); ++i) {
    // With current column 1 and two visible columns, columns 1 and 2 are enabled and the rest
    // disabled. This has to run again whenever either value changes.
    const bool enabled = currentColumn_ <= i && i <= currentColumn_ + visibleColumns_ - 1;
    for (cocos2d::Node* child : getColumn(i)->getChildren()) {
      if (auto* item = dynamic_cast<ShopItem*>(child)) item->setIsEnabled(enabled);
    }
  }
}

void ShopScrollLayer::show(float duration) { fadeTo(255, duration); }

void ShopScrollLayer::hide(float duration) { fadeTo(0, duration); }

void ShopScrollLayer::fadeTo(GLubyte opacity, float duration) { fadeToRecursive(contentNode_, opacity, duration); }

void ShopScrollLayer::fadeToRecursive(cocos2d::Node* node, GLubyte opacity, float duration) {
  if (node == nullptr) return;
  for (cocos2d::Node* child : node->getChildren()) {
    if (duration == 0.0f) {
      child->setOpacity(opacity);
    } else if (duration > 0.0f) {
      child->runAction(cocos2d::FadeTo::create(duration, opacity));
    }
    fadeToRecursive(child, opacity, duration);
  }
}
