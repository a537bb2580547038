/*
 * Arranges achievement entries in two columns inside a scroll layer that stacks single cells. Each
 * entry gets a cell of its own and is shifted within it, while the cells themselves are handed to
 * the base class unpositioned. Showing and hiding switch the cells at once, whereas entries fade
 * through AchievementItem::setOpacity.
 */
#include "ui/achievements/AchievementScrollLayer.h"

#include "actions/ColorActions.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerMouse.h"
#include "gamedata/AchievementManager.h"
#include "ui/achievements/AchievementItem.h"

namespace {

constexpr int kEntriesWithoutBar = 6;
// The wheel reaches the list before the menu's other listeners.
constexpr int kWheelPriority = 1;

}  // namespace

AchievementScrollLayer* AchievementScrollLayer::create(float) {
  return createWithAchievements(dunefront::AchievementManager::sharedInstance()->getFilteredAchievementData());
}

AchievementScrollLayer* AchievementScrollLayer::createWithAchievements(
    const std::vector<dunefront::BaseAchievementData*>& entries) {
  auto* layer = new AchievementScrollLayer();
  if (!layer->initAchievementScrollLayer(entries)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool AchievementScrollLayer::initAchievementScrollLayer(const std::vector<dunefront::BaseAchievementData*>& entries) {
  std::vector<cocos2d::Node*> cells;
  for (size_t k = 0; k < entries.size(); ++k) {
    AchievementItem* item = AchievementItem::create(entries[k]);
    // A skipped entry leaves no hole, as the layout below counts cells, not entries.
    if (item == nullptr) continue;
    cellSize_ = item->getContentSize();
    cocos2d::Node* cell = cocos2d::Node::create();
    cell->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    cell->setContentSize(cellSize_);
    item->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    cell->addChild(item, 1);
    cells.push_back(cell);
  }
  const float w = cellSize_.width;
  const float h = cellSize_.height;
  // The layer stacks one cell per entry; each pair is lifted back into one row of two, the right
  // one a column over and the cell gap higher, so rows stand h + 12 apart.
  for (size_t k = 0; k < cells.size(); ++k) {
    const int row = static_cast<int>(k / 2) + 1;
    // Counts the stacked cells above this one that exceed the rows above it. For the fourth cell k
    // is 3 and row is 2, so the lift is (3 + 1 - 2) * 57 = 114.
    const float lift = static_cast<float>(static_cast<int>(k) + 1 - row) * h;
    cocos2d::Node* item = cells[k]->getChildren().at(0);
    if (k % 2 == 0) {
      item->setPosition(0.5f * w, 0.5f * h + lift);
    } else {
      item->setPosition(1.5f * w + static_cast<float>(kColumnGap), static_cast<float>(kCellGap) + 0.5f * h + lift);
    }
  }
  const int count = static_cast<int>(cells.size());
  // Seven cells need (7 + 1) / 2 = 4 rows, ask for a bar and measure 4 * 57 = 228.
  rows_ = (count + 1) / 2;
  needsScrollBar_ = count > kEntriesWithoutBar;
  listLength_ = h * static_cast<float>(rows_);
  // Entries of 172 by 57 give a view of 357 by 195; the four cell gaps are the two 12-point spaces
  // between three rows.
  const cocos2d::Size view(2.0f * w + static_cast<float>(kColumnGap),
                           static_cast<float>(kRowsInView) * h + 4.0f * static_cast<float>(kCellGap));
  // The negative height stands for the cells that share a row: seven cells in four rows give -(7 -
  // 4) * 57 = -171.
  if (!initWithItems(view, kCCScrollDirectionVertical, true, kCellGap, count, cells.data(), cocos2d::Vec2::ZERO,
                     cocos2d::Size(0.0f, -static_cast<float>(count - rows_) * h), false)) {
    return false;
  }
  return true;
}

void AchievementScrollLayer::onEnter() {
  CCScrollLayer::onEnter();
  if (mouseListener_ != nullptr) {
    cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
    // The listener must leave the dispatcher first, which does not accept one that is still
    // registered.
    dispatcher->removeEventListener(mouseListener_);
    dispatcher->addEventListenerWithFixedPriority(mouseListener_, kWheelPriority);
  }
  scheduleUpdate();
}

void AchievementScrollLayer::onExit() {
  unscheduleUpdate();
  CCScrollLayer::onExit();
}

void AchievementScrollLayer::show(float) {
  // Touches the cells only, so entries faded out by hide with items set are not brought back here.
  for (cocos2d::Node* cell : getItems()) cell->setOpacity(255);
}

void AchievementScrollLayer::hide(float, bool items) {
  for (cocos2d::Node* cell : getItems()) {
    cell->setOpacity(0);
    if (!items || cell->getChildren().empty()) continue;
    if (auto* item = dynamic_cast<AchievementItem*>(cell->getChildren().at(0))) item->setOpacity(0);
  }
}

void AchievementScrollLayer::fadeToRecursive(cocos2d::Node* node, GLubyte opacity, float duration, bool deeper) {
  if (node == nullptr || duration < 0.0f) return;
  for (cocos2d::Node* child : node->getChildren()) {
    // The walk stops at an entry, whose own setOpacity holds the backing at 100; a plain fade to
    // 255 would turn it solid.
    if (auto* item = dynamic_cast<AchievementItem*>(child)) {
      if (deeper) item->setOpacity(opacity);
      continue;
    }
    if (duration == 0.0f) {
      child->setOpacity(opacity);
    } else {
      child->runAction(cocos2d::FadeTo::create(duration, opacity));
    }
    fadeToRecursive(child, opacity, duration, deeper);
  }
}
