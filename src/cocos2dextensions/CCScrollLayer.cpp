/*
 * Lays out items in a row or a column on one content node and scrolls by moving that node inside
 * the layer. Touch moves add to velocity_, while the wheel and scroll set wheelSpeed_ with a time
 * limit; update turns both into movement, clamps it, slows it down and then runs the slides left
 * by removeItem. When clipping, visit encloses the children between two commands that change the
 * scissor as the renderer reaches them. With a scroll bar attached, update and touches do nothing
 * here, and wheel turns outside the bar's area are handed to it.
 */
#include "cocos2dextensions/CCScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ScrollBar.h"
#include "actions/ActionInterval.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventMouse.h"
#include "base/Touch.h"
#include "cocos2dextensions/ScissorData.h"
#include "renderer/Renderer.h"
#include "ui/buttons/MenuButton.h"

namespace {

// Points along the scroll axis before a touch counts as a drag; until then pressed buttons keep
// their press.
constexpr float kDragThreshold = 15.0f;
constexpr float kWheelImpulseSeconds = 0.1f;
// In points per update. The slowing in update only multiplies, so without this cut-off the speed
// would go on shrinking long after the movement stopped being visible.
constexpr float kRestingSpeed = 2.0f;
// The band a clipped layer leaves scissored when its parent clips too.
constexpr float kOuterBandWidth = 852.5f;

void endPressesBelow(cocos2d::Node* node) {
  for (cocos2d::Node* child : node->getChildren()) {
    if (auto* button = dynamic_cast<MenuButton*>(child)) {
      if (button->getHasFocus()) {
        // The two calls may run handlers that drop the button, so it is held across both.
        button->retain();
        button->onFocusLost(false);
        button->onReleaseCall();
        button->release();
      }
    }
    endPressesBelow(child);
  }
}

}  // namespace

CCScrollLayer* CCScrollLayer::createWithItems(cocos2d::Size visibleSize, CCScrollDirection direction, bool clipping,
                                              int spacing, int count, cocos2d::Node** items, cocos2d::Vec2 offset,
                                              cocos2d::Size endMargin) {
  auto* layer = new CCScrollLayer();
  if (!layer->initWithItems(visibleSize, direction, clipping, spacing, count, items, offset, endMargin, false)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->scheduleUpdate();
  return layer;
}

CCScrollLayer::CCScrollLayer() {
  initTouchListener();
  initMouseListener();
  startClipping_.func = [this] {
    ScissorData rect;
    if (clipRectangle(&rect)) applyScissor(rect, true);
  };
  // Scissor settings are not stacked: the end command writes one of two fixed rectangles rather
  // than restoring what was set before visit.
  endClipping_.func = [this] {
    if (keepOuterScissor_) {
      applyScissor(outerScissorBand(), true);
    } else {
      applyScissor(windowScissor(), false);
    }
  };
}

CCScrollLayer::~CCScrollLayer() {
  removeTouchListener();
  removeMouseListener();
  removeScrollBar();
  if (contentNode_) contentNode_->release();
}

bool CCScrollLayer::initWithItems(cocos2d::Size visibleSize, CCScrollDirection direction, bool clipping, int spacing,
                                  int count, cocos2d::Node** items, cocos2d::Vec2 offset, cocos2d::Size endMargin,
                                  bool keepOuterScissor) {
  if (!Layer::init()) return false;
  setIgnoreAnchorPointForPosition(false);
  visibleSize_ = visibleSize;
  direction_ = direction;
  clipping_ = clipping;
  spacing_ = spacing;
  endMargin_ = endMargin;
  keepOuterScissor_ = keepOuterScissor;
  itemOffset_ = offset;

  if (!contentNode_) {
    contentNode_ = cocos2d::Node::create();
    contentNode_->retain();
  }
  const auto gap = static_cast<float>(spacing);
  contentWidth_ = offset.x + endMargin.width;
  contentHeight_ = offset.y + endMargin.height;
  // Each item below adds its length and a gap, so starting one gap short leaves none after the
  // last. Widths 30 and 50 with gap 10 and no margins give -10 + 40 + 60 = 90.
  if (direction == kCCScrollDirectionHorizontal) contentWidth_ -= gap;
  if (direction == kCCScrollDirectionVertical) contentHeight_ -= gap;

  if (direction == kCCScrollDirectionHorizontal) {
    float x = offset.x;
    for (int i = 0; i < count; ++i) {
      cocos2d::Node* item = items[i];
      const cocos2d::Size& size = item->getContentSize();
      const cocos2d::Vec2& anchor = item->getAnchorPoint();
      item->setPosition(x + size.width * anchor.x, offset.y + size.height * anchor.y);
      x += size.width + gap;
      contentWidth_ += size.width + gap;
      contentHeight_ = std::max(contentHeight_, size.height);
      contentNode_->addChild(item);
    }
  } else if (direction == kCCScrollDirectionVertical) {
    // The full height is needed before anything is placed, because items hang from the top.
    // Heights 30 and 50, gap 10, offset 5 and end margin 15 give 110: the tops stand at 105 and
    // 65, and the last bottom at 15.
    for (int i = 0; i < count; ++i) {
      const cocos2d::Size& size = items[i]->getContentSize();
      contentHeight_ += size.height + gap;
      contentWidth_ = std::max(contentWidth_, size.width);
    }
    float y = offset.y;
    for (int i = 0; i < count; ++i) {
      cocos2d::Node* item = items[i];
      const cocos2d::Size& size = item->getContentSize();
      const cocos2d::Vec2& anchor = item->getAnchorPoint();
      item->setPosition(offset.x + size.width * anchor.x, (contentHeight_ - y) - size.height * (1.0f - anchor.y));
      y += size.height + gap;
      contentNode_->addChild(item);
    }
  }
  for (int i = 0; i < count; ++i) items_.push_back(items[i]);

  layOutSize();
  if (!contentNode_->getParent()) addChild(contentNode_);
  // Shows the top of the column first: a layer 100 high over content 250 high puts the node at
  // -150.
  if (direction == kCCScrollDirectionVertical) contentNode_->setPositionY(getContentSize().height - contentHeight_);
  return true;
}

void CCScrollLayer::layOutSize() {
  // A visible size of 0 in a direction means as large as the content: 200x0 over content of 300x40
  // makes a 200x40 layer.
  setContentSize(cocos2d::Size(visibleSize_.width != 0.0f ? visibleSize_.width : contentWidth_,
                               visibleSize_.height != 0.0f ? visibleSize_.height : contentHeight_));
  contentNode_->setContentSize(cocos2d::Size(contentWidth_, contentHeight_));
}

bool CCScrollLayer::clipRectangle(ScissorData* rect) const { return clipRectangleOf(this, rect); }

ScissorData CCScrollLayer::outerScissorBand() {
  const ScissorData window = windowScissor();
  return ScissorData{window.width / 2.0f - kOuterBandWidth / 2.0f, 0.0f, kOuterBandWidth, window.height};
}

void CCScrollLayer::onEnter() {
  Layer::onEnter();
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  // A fixed-priority listener is not tied to a node, so the dispatcher would keep calling it off
  // screen; onExit has to take it out again.
  if (touchListener_) dispatcher->addEventListenerWithFixedPriority(touchListener_, touchPriority_);
  if (mouseListener_) dispatcher->addEventListenerWithFixedPriority(mouseListener_, touchPriority_);
}

void CCScrollLayer::onExit() {
  Layer::onExit();
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  if (touchListener_) dispatcher->removeEventListener(touchListener_);
  if (mouseListener_) dispatcher->removeEventListener(mouseListener_);
}

void CCScrollLayer::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
  if (!clipping_ || !renderer) {
    Layer::visit(renderer, parentTransform, parentFlags);
    return;
  }
  ScissorData rect;
  // Leaves before either command is queued, so a start never lacks its end.
  if (!isVisible() || !clipRectangle(&rect)) return;
  startClipping_.init(_globalZOrder);
  renderer->addCommand(&startClipping_);
  Layer::visit(renderer, parentTransform, parentFlags);
  // Same global Z order as the start, so children drawn at that order fall between the two; a
  // child with another global Z order would be drawn outside the pair.
  endClipping_.init(_globalZOrder);
  renderer->addCommand(&endClipping_);
}

// Keeps long content from leaving a gap at either edge. For a layer of 100 over content of 250 the
// range is -150 to 0, so -170 becomes -150 and 12 becomes 0.
float CCScrollLayer::clampAlongDirection(float coordinate) const {
  const cocos2d::Size& layer = getContentSize();
  if (direction_ == kCCScrollDirectionHorizontal) {
    if (coordinate > 0.0f) return 0.0f;
    if (contentWidth_ + coordinate - layer.width < 0.0f) return layer.width - contentWidth_;
  } else if (direction_ == kCCScrollDirectionVertical) {
    if (coordinate > 0.0f) return 0.0f;
    if (contentHeight_ + coordinate - layer.height < 0.0f) return layer.height - contentHeight_;
  }
  return coordinate;
}

void CCScrollLayer::update(float dt) {
  if (scrollBar_) return;
  if (wheelTimer_ > 0.0f) {
    wheelTimer_ = std::max(wheelTimer_ - dt, 0.0f);
    if (wheelTimer_ == 0.0f) wheelSpeed_ = 0.0f;
  }
  // Per second becomes per update here, and half of that is moved: 600 at dt 1/60 is 10, a step of
  // 5 points. It replaces velocity_.y, so a push overrides a vertical drag and does not move a
  // horizontal layer.
  if (wheelSpeed_ != 0.0f) velocity_.y = wheelSpeed_ * dt;

  if (velocity_.x != 0.0f || velocity_.y != 0.0f) {
    if (direction_ == kCCScrollDirectionHorizontal) {
      contentNode_->setPositionX(clampAlongDirection(contentNode_->getPositionX() + 0.5f * velocity_.x));
    } else if (direction_ == kCCScrollDirectionVertical) {
      contentNode_->setPositionY(clampAlongDirection(contentNode_->getPositionY() + 0.5f * velocity_.y));
    }
    if (movedTarget_ && movedSelector_) (movedTarget_->*movedSelector_)(this);
    if (touched_) {
      // With half the speed moved and half kept, a finger move of 20 is followed by steps of 10,
      // 5, 2.5 and so on, adding up to 20.
      velocity_ = velocity_ * 0.5f;
    } else {
      // Coasting after release: at dt 1/60 the factor is 1000 / 1050, so 21 becomes 20, and a
      // longer frame slows it more.
      velocity_ = velocity_ * 1000.0f / (dt * 3000.0f + 1000.0f);
      if (std::fabs(velocity_.x) <= kRestingSpeed) velocity_.x = 0.0f;
      if (std::fabs(velocity_.y) <= kRestingSpeed) velocity_.y = 0.0f;
    }
  }
  advanceSlides(dt);
}

// Closes the gap a removed item left. pendingSlides_ holds the distance still to go and shares its
// index with removedIndices_, so finished entries are skipped and stay in place. The pace is one
// item length per second: height 40 with spacing 10 and dt 0.1 moves 5 points, about ten updates
// in all.
void CCScrollLayer::advanceSlides(float dt) {
  for (size_t i = 0; i < pendingSlides_.size(); ++i) {
    if (pendingSlides_[i] <= 0.0f) continue;
    const int removedIndex = removedIndices_[i];
    const auto& children = contentNode_->getChildren();
    const cocos2d::Size& layer = getContentSize();
    float step = 0.0f;
    if (direction_ == kCCScrollDirectionVertical) {
      step = (lastRemovedItemSize_.height + static_cast<float>(spacing_)) * dt;
      for (int k = 0; k < removedIndex && k < static_cast<int>(children.size()); ++k) {
        cocos2d::Node* child = children.at(static_cast<ssize_t>(k));
        child->setPositionY(child->getPositionY() - step);
      }
      // The shorter content raises the lower limit, say from -150 to -100, and the node follows
      // until it is reached; meanwhile the items above the gap look still and the ones below it
      // rise.
      if (contentNode_->getPositionY() < layer.height - contentHeight_) {
        contentNode_->setPositionY(contentNode_->getPositionY() + step);
      }
    } else {
      step = (lastRemovedItemSize_.width + static_cast<float>(spacing_)) * dt;
      for (int k = 0; k < removedIndex && k < static_cast<int>(children.size()); ++k) {
        cocos2d::Node* child = children.at(static_cast<ssize_t>(k));
        child->setPositionX(child->getPositionX() + step);
      }
      if (contentNode_->getPositionX() < layer.width - contentWidth_) {
        contentNode_->setPositionX(contentNode_->getPositionX() + step);
      }
    }
    pendingSlides_[i] -= step;
  }
}

bool CCScrollLayer::isTouchForMe(const cocos2d::Vec2& worldPoint) const {
  if (!isVisible()) return false;
  const cocos2d::Vec2 point = convertToNodeSpace(worldPoint);
  // Grown outwards on each side: width 100 with 10 extra on the left and 20 on the right accepts x
  // from -10 to 120.
  const cocos2d::Rect area(static_cast<float>(-extraLeft_), static_cast<float>(-extraBottom_),
                           getContentSize().width + static_cast<float>(extraLeft_ + extraRight_),
                           getContentSize().height + static_cast<float>(extraBottom_ + extraTop_));
  return area.containsPoint(point);
}

bool CCScrollLayer::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
  const cocos2d::Vec2 location = touch->getLocation();
  if (scrollBar_) return false;
  if (!isTouchForMe(location)) return false;
  dragStart_ = direction_ == kCCScrollDirectionHorizontal ? location.x : location.y;
  dragState_ = 0;
  lastTouchPosition_ = location;
  touched_ = true;
  return true;
}

void CCScrollLayer::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) {
  const cocos2d::Size& layer = getContentSize();
  if (direction_ == kCCScrollDirectionVertical && layer.height > contentHeight_) return;
  if (direction_ == kCCScrollDirectionHorizontal && layer.width > contentWidth_) return;
  const cocos2d::Vec2 location = touch->getLocation();
  if (dragState_ == 0) {
    const float along = direction_ == kCCScrollDirectionHorizontal ? location.x : location.y;
    if (std::fabs(along - dragStart_) >= kDragThreshold) {
      dragState_ = 1;
      endPressesUnderContent();
    }
  }
  // lastTouchPosition_ follows the finger during the wait as well, so the drag starts without a
  // jump: from 0 to 8 to 16, only the last 8 is added.
  if (dragState_ == 1) velocity_ += location - lastTouchPosition_;
  // The listener does not swallow touches, so buttons can get the press too; this keeps the moves
  // from listeners later in the order.
  if (touched_ && event) event->stopPropagation();
  lastTouchPosition_ = location;
}

void CCScrollLayer::onTouchEnded(cocos2d::Touch*, cocos2d::Event*) { touched_ = false; }

void CCScrollLayer::endPressesUnderContent() {
  if (contentNode_) endPressesBelow(contentNode_);
}

void CCScrollLayer::onMouseWheelMoved(cocos2d::EventMouse* event) {
  if (scrollBar_) {
    const cocos2d::Vec2 pointer = scrollBar_->convertToNodeSpace(event->getLocationInView());
    if (scrollBar_->getScrollBarRect().containsPoint(pointer)) return;
    scrollBar_->handleMouseScroll(event);
    return;
  }
  if (contentHeight_ <= getContentSize().height) return;
  // Part notches are cut off: 0.6 counts as 0 and is ignored, 1.8 counts as 1.
  const int steps = static_cast<int>(event->getScrollY());
  if (steps == 0) return;
  wheelSpeed_ += static_cast<float>(steps) * wheelStep_;
  wheelTimer_ = kWheelImpulseSeconds;
}

void CCScrollLayer::makeItemsPerformAction(cocos2d::Action* action) {
  if (!contentNode_ || !action) return;
  for (cocos2d::Node* child : contentNode_->getChildren()) {
    if (cocos2d::Action* copy = action->clone()) child->runAction(copy);
  }
}

void CCScrollLayer::makeItemsPerformActionWithDelay(float delay, bool reverse, cocos2d::FiniteTimeAction* action) {
  if (!contentNode_ || !action) return;
  const auto& children = contentNode_->getChildren();
  const auto n = static_cast<int>(children.size());
  for (int k = 0; k < n; ++k) {
    cocos2d::FiniteTimeAction* copy = action->clone();
    if (!copy) continue;
    // With three items and a delay of 0.2 the waits are 0, 0.2 and 0.4, or 0.4, 0.2 and 0 in
    // reverse.
    const int order = reverse ? n - 1 - k : k;
    children.at(k)->runAction(
        cocos2d::Sequence::create(cocos2d::DelayTime::create(static_cast<float>(order) * delay), copy, nullptr));
  }
}

void CCScrollLayer::makeItemsStopAllActions() {
  if (!contentNode_) return;
  for (cocos2d::Node* child : contentNode_->getChildren()) child->stopAllActions();
}

int CCScrollLayer::getNumberOfItems() const {
  return contentNode_ ? static_cast<int>(contentNode_->getChildrenCount()) : 0;
}

std::vector<cocos2d::Node*> CCScrollLayer::getItems() const {
  std::vector<cocos2d::Node*> items;
  if (!contentNode_) return items;
  for (cocos2d::Node* child : contentNode_->getChildren()) items.push_back(child);
  return items;
}

void CCScrollLayer::updateTouchEvents() {
  if (!touchListener_) return;
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  touchListener_->onTouchCancelled = [this](cocos2d::Touch* t, cocos2d::Event* e) { Layer::onTouchCancelled(t, e); };
}

void CCScrollLayer::registerOnMovedCallback(cocos2d::Ref* target, MovedSelector selector) {
  movedTarget_ = target;
  movedSelector_ = selector;
}

// Not clamped here; the next update that has speed left brings the node back within range along
// the scroll direction.
void CCScrollLayer::move(float dx, float dy) {
  contentNode_->setPosition(contentNode_->getPositionX() + dx, contentNode_->getPositionY() + dy);
}

void CCScrollLayer::setContentNodePosition(float x, float y) { contentNode_->setPosition(x, y); }

// 0 shows the left end and 1 the right: for a layer of 100 over content of 250, 0.5 gives -75.
// Fractions outside 0 to 1 stop at the ends.
void CCScrollLayer::setContentNodePositionXPerc(float fraction) {
  const float x = -fraction * (contentNode_->getContentSize().width - getContentSize().width);
  const float limit = getContentSize().width - contentWidth_;
  contentNode_->setPositionX(x > 0.0f ? 0.0f : (contentWidth_ + x - getContentSize().width < 0.0f ? limit : x));
}

// 0 shows the bottom of the content and 1 the top, since y grows upwards;
// getRelativeContentPosition reports the same fraction.
void CCScrollLayer::setContentNodePositionYPerc(float fraction) {
  const float y = -fraction * (contentNode_->getContentSize().height - getContentSize().height);
  const float limit = getContentSize().height - contentHeight_;
  contentNode_->setPositionY(y > 0.0f ? 0.0f : (contentHeight_ + y - getContentSize().height < 0.0f ? limit : y));
}

float CCScrollLayer::getRelativeContentPosition() const {
  const bool vertical = direction_ == kCCScrollDirectionVertical;
  const float range = vertical ? getContentSize().height - contentHeight_ : getContentSize().width - contentWidth_;
  // Content exactly as long as the layer leaves no range to divide by.
  if (range == 0.0f) return 0.0f;
  return (vertical ? contentNode_->getPositionY() : contentNode_->getPositionX()) / range;
}

// Replaces the current push instead of adding to it. A positive speed raises the content, towards
// its lower end.
void CCScrollLayer::scroll(float speed, float duration) {
  wheelSpeed_ = speed;
  wheelTimer_ = duration;
}

void CCScrollLayer::removeItem(int index) {
  removedIndices_.push_back(index);
  const std::vector<cocos2d::Node*> items = getItems();
  if (index >= 0 && index < static_cast<int>(items.size())) {
    cocos2d::Node* item = items[static_cast<size_t>(index)];
    const cocos2d::Size size = item->getContentSize();
    const auto gap = static_cast<float>(spacing_);
    // Removal drops the content node's reference; this one keeps the pointer valid until items_
    // has let go of it.
    item->retain();
    contentNode_->removeChild(item, true);
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->release();
    // The content is shorter at once, by 50 for height 40 and spacing 10, while the remaining
    // items close up over later updates.
    const float length = direction_ == kCCScrollDirectionHorizontal ? size.width + gap : size.height + gap;
    if (direction_ == kCCScrollDirectionHorizontal) contentWidth_ -= length;
    if (direction_ == kCCScrollDirectionVertical) contentHeight_ -= length;
    pendingSlides_.push_back(length);
    lastRemovedItemSize_ = size;
  } else {
    // Keeps the two sequences paired: a missing item slides nothing.
    pendingSlides_.push_back(0.0f);
  }
  layOutSize();
}

void CCScrollLayer::removeAllItems() {
  if (!contentNode_) return;
  contentNode_->removeAllChildrenWithCleanup(true);
  items_.clear();
  contentNode_->setContentSize(cocos2d::Size::ZERO);
  resetPosition();
}

void CCScrollLayer::resetPosition() {
  if (direction_ == kCCScrollDirectionHorizontal) {
    contentNode_->setPositionX(0.0f);
  } else if (direction_ == kCCScrollDirectionVertical) {
    // The start of a column is its top; y 0 would show the bottom of a long one.
    contentNode_->setPositionY(getContentSize().height - contentHeight_);
  }
}

void CCScrollLayer::setAdditionalClickArea(int left, int right, int top, int bottom) {
  extraLeft_ = left;
  extraRight_ = right;
  extraTop_ = top;
  extraBottom_ = bottom;
}

// Wheel events have a listener of their own and are not affected.
void CCScrollLayer::allowTouch(bool allow) {
  if (touchListener_) touchListener_->setEnabled(allow);
}

bool CCScrollLayer::isTouchAllowed() const { return touchListener_ && touchListener_->isEnabled(); }

void CCScrollLayer::setScrollBar(ScrollBar* bar) {
  // Retained before the old one is released, so setting the same bar again does not destroy it.
  if (bar) bar->retain();
  if (scrollBar_) scrollBar_->release();
  scrollBar_ = bar;
}

void CCScrollLayer::removeScrollBar() { setScrollBar(nullptr); }

void CCScrollLayer::removeTouchListener() {
  if (!touchListener_) return;
  if (cocos2d::EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(touchListener_);
  touchListener_->release();
  touchListener_ = nullptr;
}

void CCScrollLayer::removeMouseListener() {
  if (!mouseListener_) return;
  if (cocos2d::EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(mouseListener_);
  mouseListener_->release();
  mouseListener_ = nullptr;
}

// The new listener receives touches only once onEnter has registered it with the dispatcher.
void CCScrollLayer::initTouchListener() {
  removeTouchListener();
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  updateTouchEvents();
}

void CCScrollLayer::initMouseListener() {
  removeMouseListener();
  mouseListener_ = cocos2d::EventListenerMouse::create();
  mouseListener_->retain();
  mouseListener_->onMouseScroll = [this](cocos2d::EventMouse* e) { onMouseWheelMoved(e); };
}
