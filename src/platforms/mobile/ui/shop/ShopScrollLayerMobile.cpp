/*
 * Lays the offers out as a horizontal strip of two-row columns on a plate, and pages that strip by
 * finger. initWithHeight() builds the columns, hands them to the scroll base and adds the plate.
 * After that update() runs the motion: touches leave velocity_ and touched_ behind, and each frame
 * turns them into a drag, a snap or a page, which move contentNode_. currentColumn_ is the column
 * nearest the reference point, refreshed at the end of the frame, and paging counts from it. The
 * scene hears about its arrows only from the end of show() until hide().
 */
#include "platforms/mobile/ui/shop/ShopScrollLayerMobile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Log.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "renderer/Renderer.h"
#include "sound/SoundSystem.h"
#include "ui/NotificationManager.h"

namespace {

constexpr float kSnapPointsPerSecond = 300.0f;
constexpr float kItemTopGap = 7.0f;
constexpr float kItemBottomGap = 4.0f;
constexpr float kColumnExtra = 12.0f;

bool popupShown() { return NotificationManager::hasInstance() && NotificationManager::sharedInstance()->isActive(); }

// Falls back to an empty sprite, so buildPlate() needs no null checks but has to guard against a
// width of 0. One flag serves all frame names, so the log gets a single line.
cocos2d::Sprite* plateSprite(const char* frame) {
  if (cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame)) return sprite;
  static bool logged = false;
  if (!logged) {
    cocos2d::log("ShopScrollLayerMobile: the plate frame %s is missing", frame);
    logged = true;
  }
  return cocos2d::Sprite::create();
}

}  // namespace

ShopScrollLayerMobile* ShopScrollLayerMobile::createShopMobileWithHeight(float height, ShopSceneMobile* scene) {
  auto* layer = new ShopScrollLayerMobile();
  if (!layer->initWithHeight(height, scene)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->scheduleUpdate();
  return layer;
}

bool ShopScrollLayerMobile::initWithHeight(float height) { return initWithHeight(height, nullptr); }

bool ShopScrollLayerMobile::initWithHeight(float height, ShopSceneMobile* scene) {
  if (!ShopScrollLayer::initWithHeight(height)) return false;
  scene_ = scene;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();

  // Rounds up: 5 offers make 3 columns, the last with a top offer only.
  const int columns = (itemCount_ + 1) / 2;
  if (columns == 0) {
    cocos2d::log("ShopScrollLayerMobile: nothing to offer");
    return false;
  }
  std::vector<cocos2d::Node*> columnNodes;
  float itemWidth = 0.0f;
  float columnHeight = 0.0f;
  ShopScene* owner = scene;
  for (int k = 0; k < columns; ++k) {
    cocos2d::Node* column = cocos2d::Node::create();
    column->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    ShopItem* top = ShopItem::create(shownItems_[static_cast<size_t>(2 * k)], owner);
    if (top == nullptr) return false;
    top->setLabelGlobalOrders(kPriceOrder, kTitleOrder);
    const cocos2d::Size size = top->getContentSize();
    // Overwritten by each column, and the layout after the loop uses the last values for the whole
    // strip, so the offers must share one size.
    itemWidth = size.width;
    columnHeight = 2.0f * size.height + kColumnExtra;
    // The top offer hangs from its upper edge, the bottom one stands on its lower edge. With
    // offers 100 high the bottom spans 4 to 104 and the top 107 to 207, in a column 212 high.
    top->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    top->setPosition(0.5f * size.width, 2.0f * size.height + kItemTopGap);
    column->setContentSize(cocos2d::Size(size.width, columnHeight));
    column->addChild(top);
    if (2 * k + 1 < itemCount_) {
      ShopItem* bottom = ShopItem::create(shownItems_[static_cast<size_t>(2 * k + 1)], owner);
      if (bottom == nullptr) return false;
      bottom->setLabelGlobalOrders(kPriceOrder, kTitleOrder);
      bottom->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
      bottom->setPosition(0.5f * size.width, kItemBottomGap);
      column->addChild(bottom);
    }
    columnNodes.push_back(column);
  }

  // Counts each column with one gap: a window 500 wide and offers 116 wide give 500 / 120, so 4
  // columns. They span 4 * 116 + 3 * 4 = 476, which makes dx 12. One column counts as visible even
  // when none fits.
  const int fit = itemWidth + kColumnGap > 0.0f ? static_cast<int>(std::floor(win.width / (itemWidth + kColumnGap))) : 0;
  visibleColumns_ = std::max(1, std::min(fit, columns));
  const float visibleWidth =
      static_cast<float>(visibleColumns_) * itemWidth + static_cast<float>(visibleColumns_ - 1) * kColumnGap;
  const float dx = 0.5f * (win.width - visibleWidth);
  const float dy = 0.5f * (height - columnHeight);
  if (!initWithItems(cocos2d::Size(win.width, height), kCCScrollDirectionHorizontal, false,
                     static_cast<int>(kColumnGap), columns, columnNodes.data(), cocos2d::Vec2(dx, dy),
                     cocos2d::Size(dx, 0.0f), false)) {
    return false;
  }
  initTouchListener();
  const float edge = buildPlate(dx, height, itemWidth, columns);

  showArrows_ = visibleColumns_ < columns;
  // The tap zones lie in the margins beside the plate: with dx 12 and an edge piece 10 wide each
  // is 7 wide. Without a margin the width is 0, not negative.
  const float zone = std::max(0.5f * (win.width - visibleWidth - edge), 0.0f);
  leftZone_ = cocos2d::Rect(0.0f, 0.0f, zone, height);
  rightZone_ = cocos2d::Rect(win.width - zone, 0.0f, zone, height);
  return true;
}

// Puts an edge piece at both ends and fills the stretch between with middle pieces, scaled to meet
// without gaps. Six columns of 116 and edges 10 wide leave 716 - 10 - 4 = 702; pieces 100 wide
// then make 7, each stretched to about 100.3.
float ShopScrollLayerMobile::buildPlate(float margin, float height, float columnWidth, int columns) {
  cocos2d::Sprite* first = plateSprite("ShopPlateEdge");
  const float edge = first->getContentSize().width;
  first->setPosition(margin + 2.0f, 0.5f * height);
  contentNode_->addChild(first, -1);

  const float length =
      static_cast<float>(columns) * columnWidth + static_cast<float>(columns - 1) * kColumnGap - edge - 4.0f;
  cocos2d::Sprite* probe = plateSprite("ShopPlate1");
  const float pieceFrameWidth = probe->getContentSize().width;
  // A missing or over-wide piece would give no pieces at all, and a width divided by zero.
  const int count = pieceFrameWidth > 0.0f ? static_cast<int>(std::floor(length / pieceFrameWidth + 0.5f)) : 0;
  platePieces_ = std::max(count, 1);
  const float pieceWidth = std::max(length, 0.0f) / static_cast<float>(platePieces_);
  float lastX = margin + 2.0f + 0.5f * edge - 0.5f * pieceWidth;
  for (int i = 0; i < platePieces_; ++i) {
    // The probe made for measuring becomes the first piece; after it the two frames alternate.
    cocos2d::Sprite* piece = i == 0 ? probe : plateSprite(i % 2 == 0 ? "ShopPlate1" : "ShopPlate2");
    const float frameWidth = piece->getContentSize().width;
    if (frameWidth > 0.0f) piece->setScaleX(pieceWidth / frameWidth);
    lastX = margin + 2.0f + 0.5f * edge + 0.5f * pieceWidth + static_cast<float>(i) * pieceWidth;
    piece->setPosition(lastX, 0.5f * height);
    contentNode_->addChild(piece, -2);
  }
  cocos2d::Sprite* last = plateSprite("ShopPlateEdge");
  last->setFlippedX(true);
  last->setPosition(lastX + 0.5f * edge + 0.5f * pieceWidth, 0.5f * height);
  contentNode_->addChild(last, -1);
  return edge;
}

void ShopScrollLayerMobile::onEnter() {
  CCScrollLayer::onEnter();
  enterFirstTime();
}

void ShopScrollLayerMobile::onExit() { ShopScrollLayer::onExit(); }

void ShopScrollLayerMobile::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform,
                                  uint32_t parentFlags) {
  if (renderer == nullptr || !isVisible()) {
    ShopScrollLayer::visit(renderer, parentTransform, parentFlags);
    return;
  }
  // The labels' orders sort only within this queue, which runs where the strip stands in its
  // parent's: what the scene draws after the strip still covers the labels. The strip is not
  // clipped; a scissor opened in here would close at order 0, before the labels.
  group_.init(renderer, _globalZOrder);
  // The command has to enter the parent's queue before the group is pushed. What is visited
  // between push and pop lands in the group's own queue; without the pop the scene's later nodes
  // would go there too.
  renderer->addCommand(&group_);
  renderer->pushGroup(group_.getRenderQueueID());
  ShopScrollLayer::visit(renderer, parentTransform, parentFlags);
  renderer->popGroup();
}

void ShopScrollLayerMobile::update(float dt) {
  CCScrollLayer::update(dt);
  if (velocity_.x != 0.0f) {
    // Half the velocity is applied per frame. Under a finger the velocity then halves as well, 16
    // to 8 to 4; once the finger is up it is spent in a single frame and an action covers the rest
    // of the way.
    contentNode_->setPositionX(clampAlongDirection(contentNode_->getPositionX() + 0.5f * velocity_.x));
    if (touched_) {
      velocity_.x *= 0.5f;
    } else {
      // currentColumn_ is still last frame's nearest column. A slow release snaps to it; a fast
      // one to the right pages to lower columns, to the left to higher ones.
      if (std::fabs(velocity_.x) <= kFlingSpeed) {
        moveToColumn(currentColumn_, -1.0f);
      } else if (velocity_.x > kFlingSpeed) {
        setMoveLeftParameter(kFlingPageSeconds);
        moveLeft();
      } else {
        setMoveRightParameter(kFlingPageSeconds);
        moveRight();
      }
      velocity_.x = 0.0f;
    }
  }
  if (shown_ && scene_ != nullptr) {
    const float relative = getRelativeContentPosition();
    // Worked out after the release above, so a snap or page started there counts as moving in the
    // same frame.
    const bool moving = (std::fabs(velocity_.x) > kFlingSpeed && relative >= 0.01f && relative <= 0.99f) ||
                        touched_ || contentNode_->getNumberOfRunningActions() > 0;
    scene_->updateArrows(moving);
  }
  updateColumnIndex();
}

// On a tie the lower index wins, because only a strictly smaller distance replaces the best. Item
// states are refreshed when the column changes, not each frame.
void ShopScrollLayerMobile::updateColumnIndex() {
  int nearest = currentColumn_;
  float best = -1.0f;
  for (int i = 0; i < getColumnCount(); ++i) {
    const float distance = std::fabs(getColumnWorldPosition(i).x - referencePosition_.x);
    if (best < 0.0f || distance < best) {
      best = distance;
      nearest = i;
    }
  }
  if (nearest == currentColumn_) return;
  currentColumn_ = nearest;
  updateColumnItemStates();
}

// Shifts the content by the distance from the column to the reference point: a column at 200 and a
// reference at 80 give -120, which a negative duration turns into 0.4 seconds. The running move is
// stopped first, so the new one starts from where the content stands.
void ShopScrollLayerMobile::moveToColumn(int column, float duration) {
  if (getColumn(column) == nullptr) return;
  const float distance = referencePosition_.x - getColumnWorldPosition(column).x;
  if (distance == 0.0f) return;
  const float seconds = duration < 0.0f ? std::fabs(distance) / kSnapPointsPerSecond : duration;
  contentNode_->stopAllActions();
  contentNode_->runAction(cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(
      seconds, cocos2d::Vec2(contentNode_->getPositionX() + distance, contentNode_->getPositionY()))));
  if (duration < 0.0f || column == currentColumn_) return;
  // Flings and half pages take the first sound, the default half second the second; longer moves
  // are silent.
  if (seconds <= 0.3f) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_menu_swipe_1");
  } else if (seconds <= 0.5f) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_menu_swipe_2");
  }
}

// Goes two columns down, 5 to 3, or from column 1 the single step to 0 in half the time. A page
// that moves resets its time to the default, so a fling's shorter time serves one page.
void ShopScrollLayerMobile::moveLeft() {
  if (currentColumn_ <= 0) return;
  const float seconds = currentColumn_ == 1 ? 0.5f * moveLeftSeconds_ : moveLeftSeconds_;
  moveToColumn(std::max(currentColumn_ - 2, 0), seconds);
  moveLeftSeconds_ = kDefaultPageSeconds;
}

void ShopScrollLayerMobile::moveRight() {
  // The highest column that may stand leftmost: 6 columns with 4 visible give 2. From 1 only one
  // step is left, taken in half the time.
  const int last = getColumnCount() - visibleColumns_;
  if (currentColumn_ >= last) return;
  const int target = std::min(currentColumn_ + 2, last);
  const float seconds = target == currentColumn_ + 1 ? 0.5f * moveRightSeconds_ : moveRightSeconds_;
  moveToColumn(target, seconds);
  moveRightSeconds_ = kDefaultPageSeconds;
}

void ShopScrollLayerMobile::updateTouchEvents() {
  if (touchListener_ == nullptr) return;
  CCScrollLayer::updateTouchEvents();
  // Set after the base call, so that these callbacks are the ones that stand.
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
}

bool ShopScrollLayerMobile::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
  moved_ = false;
  // A refused touch gets no move or end from cocos2d, so nothing scrolls or pages under a popup.
  if (popupShown()) return false;
  return CCScrollLayer::onTouchBegan(touch, event);
}

void ShopScrollLayerMobile::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) {
  CCScrollLayer::onTouchMoved(touch, event);
  // Tells of the last move only: a drag that has slowed to kFlingSpeed or less ends as a tap.
  moved_ = std::fabs(velocity_.x) > kFlingSpeed;
}

void ShopScrollLayerMobile::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) {
  CCScrollLayer::onTouchEnded(touch, event);
  if (moved_) return;
  // The zones are in the strip's own space, which stays put while contentNode_ scrolls.
  const cocos2d::Vec2 point = convertToNodeSpace(lastTouchPosition_);
  if (leftZone_.containsPoint(point)) {
    cancelAndStoleTouch(touch, event);
    moveLeft();
  } else if (rightZone_.containsPoint(point)) {
    cancelAndStoleTouch(touch, event);
    moveRight();
  }
}

// The strip counts as shown only once the duration has passed. The tag lets a second show() or a
// hide() drop the waiting callback, which would otherwise set shown_ on a hidden strip.
void ShopScrollLayerMobile::show(float duration) {
  ShopScrollLayer::show(duration);
  stopActionByTag(kShowTag);
  cocos2d::Action* shown = cocos2d::Sequence::create(cocos2d::DelayTime::create(duration),
                                                     cocos2d::CallFunc::create([this] { onShown(); }), nullptr);
  shown->setTag(kShowTag);
  runAction(shown);
}

void ShopScrollLayerMobile::onShown() { shown_ = true; }

void ShopScrollLayerMobile::hide(float duration) {
  ShopScrollLayer::hide(duration);
  stopActionByTag(kShowTag);
  shown_ = false;
}
