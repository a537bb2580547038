/*
 * Lays out the unit buttons of a shop in one or two rows on a two-part bubble, and marks prices
 * the player can't pay. initWithHeight prepares the hidden bubble; updateUnitButtons then takes
 * the buttons over from their old parents, sizes the layer to fit them and shows the bubble behind
 * them. shopButtons_ is the list that highlighting, disabling and clearing work on. It grows with
 * each update and is emptied by clearButtons, so a refill starts with that call.
 */
#include "ui/unitShop/ShopUnitScrollLayer.h"

#include <cstdlib>
#include <string>

#include "2d/LabelProtocol.h"
#include "2d/Sprite.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/unitShop/ShopUnitButton.h"

namespace {

constexpr const char* kBubbleFrame = "PopupComment";

// Each half is anchored at its inner edge, so two halves given the same position meet there and
// grow outwards when scaled. A missing frame gives null, which the callers check.
cocos2d::Sprite* bubbleHalf(bool mirrored) {
  cocos2d::Sprite* half = cocos2d::Sprite::createWithSpriteFrameName(kBubbleFrame);
  if (half == nullptr) return nullptr;
  half->setFlippedX(mirrored);
  half->setAnchorPoint(cocos2d::Vec2(mirrored ? 0.0f : 1.0f, 0.5f));
  half->setVisible(false);
  return half;
}

void fadeNode(cocos2d::Node* node, GLubyte opacity, float duration) {
  if (duration == 0.0f) {
    node->setOpacity(opacity);
  } else {
    node->runAction(cocos2d::FadeTo::create(duration, opacity));
  }
}

void fadeDescendants(cocos2d::Node* parent, GLubyte opacity, float duration) {
  for (cocos2d::Node* child : parent->getChildren()) {
    fadeNode(child, opacity, duration);
    fadeDescendants(child, opacity, duration);
  }
}

// Looks the player up afresh on each call, so no pointer outlives a change of player. The result
// is null without a context or when the entry isn't a Player.
Player* activePlayer() {
  Context* root = dunefront::Utility::getApplicationContext();
  return root != nullptr ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
}

}  // namespace

ShopUnitScrollLayer* ShopUnitScrollLayer::create(float height) {
  auto* layer = new ShopUnitScrollLayer();
  if (!layer->initWithHeight(height)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->scheduleUpdate();
  return layer;
}

bool ShopUnitScrollLayer::initWithHeight(float height) {
  if (!init()) return false;
  layerHeight_ = height;
  // A starting size as wide as the window; updateUnitButtons replaces it with one that fits the
  // buttons.
  layerSize_ = cocos2d::Size(cocos2d::Director::getInstance()->getWinSize().width, height);
  setContentSize(layerSize_);
  bubbleLeft_ = bubbleHalf(false);
  bubbleRight_ = bubbleHalf(true);
  if (bubbleLeft_ != nullptr) addChild(bubbleLeft_);
  if (bubbleRight_ != nullptr) addChild(bubbleRight_);
  return true;
}

void ShopUnitScrollLayer::clearButtons() {
  for (ShopUnitButton* button : shopButtons_) button->removeFromParent();
  shopButtons_.clear();
  if (bubbleLeft_ != nullptr) bubbleLeft_->setVisible(false);
  if (bubbleRight_ != nullptr) bubbleRight_->setVisible(false);
}

// Counts just above the one-row limit are split evenly with the odd button in the first row, so 7
// in that range would give 4 and 3. Beyond the balanced range the first row is filled to the
// limit.
int ShopUnitScrollLayer::firstRowCount(int buttons) {
  return buttons >= kOneRowLimit + 1 && buttons <= kBalancedRowsLimit ? (buttons + 1) / 2 : kOneRowLimit;
}

void ShopUnitScrollLayer::updateUnitButtons(const std::vector<std::shared_ptr<InteractionButton>>& buttons, int) {
  std::vector<ShopUnitButton*> shop;
  for (const std::shared_ptr<InteractionButton>& button : buttons) {
    // Empty pointers and buttons of other kinds are passed over and don't count towards the
    // layout.
    if (auto* unitButton = button ? dynamic_cast<ShopUnitButton*>(button->getButton()) : nullptr) {
      shop.push_back(unitButton);
    }
  }
  const int n = static_cast<int>(shop.size());
  buttonCount_ = n;
  // The layout below measures the first button, so it needs at least one.
  if (n < 1) return;
  const bool twoRows = n > kOneRowLimit;
  const int f = firstRowCount(n);
  const cocos2d::Size first = shop.front()->getContentSize();
  if (twoRows) {
    // Neighbours overlap by 5 points, and half a button is added as margin on the left. Four
    // columns of buttons 65 wide give 5 * 65 - 20 = 305; the last button runs from 212.5 to 277.5.
    layerSize_ = cocos2d::Size(static_cast<float>(f + 1) * first.width - 5.0f * static_cast<float>(f),
                               2.0f * first.height);
  } else {
    layerSize_ = cocos2d::Size(static_cast<float>(n + 1) * first.width - 5.0f * static_cast<float>(n), first.height);
  }
  setContentSize(layerSize_);
  for (int i = 0; i < n; ++i) {
    ShopUnitButton* button = shop[static_cast<size_t>(i)];
    const float w = button->getContentSize().width;
    const float h = button->getContentSize().height;
    updateButtonGold(button);
    button->setAnchorPoint(cocos2d::Vec2::ZERO);
    // The first f buttons form the lower row, the rest start again from the left above them. At a
    // height of 60 the lower row spans 42 to 102 and the upper one begins at 97, overlapping by 5.
    if (twoRows && i < f) {
      button->setPosition((w - 5.0f) * static_cast<float>(i) + 0.5f * w, 0.7f * h);
    } else if (twoRows) {
      button->setPosition((w - 5.0f) * static_cast<float>(i - f) + 0.5f * w, 1.7f * h - 5.0f);
    } else {
      button->setPosition((w - 5.0f) * static_cast<float>(i) + 0.5f * w, 0.7f * h + 2.5f);
    }
    // A node can have just one parent, so the button leaves the old one before addChild. Passing
    // false keeps its running actions and schedules alive through the move.
    if (button->getParent() != nullptr) button->removeFromParentAndCleanup(false);
    shopButtons_.push_back(button);
    addChild(button);
  }
  layOutBubble(twoRows, first.height);
}

void ShopUnitScrollLayer::layOutBubble(bool twoRows, float buttonHeight) {
  if (bubbleLeft_ == nullptr || bubbleRight_ == nullptr) return;
  const cocos2d::Size frame = bubbleLeft_->getContentSize();
  if (frame.width <= 0.0f || frame.height <= 0.0f) return;
  // The extra 0.1 lets the bubble reach past the layer: for a layer 305 wide and a frame 100 wide,
  // each half is 162.5 wide instead of 152.5.
  const float scaleX = layerSize_.width * 0.5f / frame.width + 0.1f;
  const float scaleY = layerSize_.height / frame.height * (twoRows ? 0.95f : 0.99f);
  const float y = (twoRows ? 116.55f : 71.9f) + buttonHeight * 0.5f;
  for (cocos2d::Sprite* half : {bubbleLeft_, bubbleRight_}) {
    half->setPosition(layerSize_.width * 0.5f, y);
    half->setScaleX(scaleX);
    half->setScaleY(scaleY);
    half->setVisible(true);
  }
}

// Fades everything below the layer, the bubble included, but not the layer node itself.
void ShopUnitScrollLayer::fadeTo(GLubyte opacity, float duration) {
  if (duration < 0.0f) return;
  fadeDescendants(this, opacity, duration);
}

void ShopUnitScrollLayer::disableShopUnitButton(int templateId) {
  for (ShopUnitButton* button : shopButtons_) {
    if (button->getUnitButtonTag() != templateId) continue;
    button->setIsEnabled(false);
    // Also ends the endless pulse that highlightShopUnitButton may have started.
    button->stopAllActions();
  }
}

// If several buttons share the id, the last one in the list is picked.
void ShopUnitScrollLayer::highlightShopUnitButton(int templateId) {
  ShopUnitButton* last = nullptr;
  for (ShopUnitButton* button : shopButtons_) {
    if (button->getUnitButtonTag() == templateId) last = button;
  }
  if (last == nullptr) return;
  const cocos2d::Size size = last->getContentSize();
  last->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  last->setPosition(getPositionY() + size.width - 7.0f, getPositionY() + size.height * 0.5f + 22.0f);
  // Shrinks to 0.9 and grows back to full size, half a second each way, until the button's actions
  // are stopped.
  last->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::ScaleTo::create(0.5f, 1.0f), cocos2d::ScaleTo::create(0.5f, 0.9f), nullptr)));
}

// Reads the price from the button's own label, so the label has to be up to date first. If a part
// or the player is missing, the sign stays as it was.
void ShopUnitScrollLayer::updateButtonGold(ShopUnitButton* button) {
  if (button == nullptr) return;
  auto* sign = dynamic_cast<cocos2d::Sprite*>(button->getChildByTag(kGoldSpriteTag));
  cocos2d::Node* label = button->getChildByTag(kGoldLabelTag);
  Player* player = activePlayer();
  if (sign == nullptr || label == nullptr || player == nullptr || sign->getChildren().empty()) return;
  int price = 0;
  if (auto* number = dynamic_cast<NumberLabel*>(label)) {
    price = number->getCurrentValue();
  } else if (auto* text = dynamic_cast<cocos2d::LabelProtocol*>(label)) {
    // Text that doesn't start with a number counts as 0, which never shows the mark.
    price = std::atoi(text->getString().c_str());
  } else {
    return;
  }
  const int gold = player->getGold();
  const int localGold = player->getLocalGold();
  // Both purses count together: with 200 and 50 gold, a price of 300 shows the mark and a price of
  // 250 doesn't. A negative amount in either purse keeps it hidden.
  const bool short_ = localGold >= 0 && gold >= 0 && price > gold + localGold;
  sign->getChildren().at(0)->setOpacity(short_ ? 255 : 0);
}
