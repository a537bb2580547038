/*
 * Scrolls a horizontal row of icons by shifting contentNode_, whose x runs from 0 at the first
 * icon down to the view width minus contentWidth_ at the last. Two paths move it: update applies
 * the velocity frame by frame and turns a fast release into a snap, while the step, page and
 * moveToItem calls run an action on the node. The position is reported to the owning
 * IconSelectionBar, which holds the arrows; without an owner those reports do nothing.
 */
#include "ui/IconScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "actions/ActionEase.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "cocos2dextensions/ScissorData.h"
#include "ui/IconSelectionBar.h"

namespace {

constexpr int kMoveToItemTag = 10;
constexpr float kMoveToItemSeconds = 0.2f;
constexpr float kStepPointsPerSecond = 300.0f;

// Works on the descendants only: the node passed in keeps its own opacity.
void fadeTree(cocos2d::Node* node, uint8_t opacity, float duration) {
  for (cocos2d::Node* child : node->getChildren()) {
    if (duration == 0.0f) {
      child->setOpacity(opacity);
    } else if (duration > 0.0f) {
      child->runAction(cocos2d::FadeTo::create(duration, opacity));
    }
    fadeTree(child, opacity, duration);
  }
}

}  // namespace

IconScrollLayer* IconScrollLayer::createWithItems(cocos2d::Size viewSize, CCScrollDirection, bool clip, int spacing,
                                                  int count, cocos2d::Node** items, cocos2d::Vec2 offset,
                                                  cocos2d::Size extraSize) {
  auto* layer = new IconScrollLayer();
  if (!layer->initWithItems(viewSize, clip, spacing, count, items, offset, extraSize)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->scheduleUpdate();
  return layer;
}

bool IconScrollLayer::initWithItems(cocos2d::Size viewSize, bool clip, int spacing, int count, cocos2d::Node** items,
                                    cocos2d::Vec2 offset, cocos2d::Size extraSize) {
  if (!CCScrollLayer::initWithItems(viewSize, kCCScrollDirectionHorizontal, clip, spacing, count, items, offset,
                                    extraSize, false)) {
    return false;
  }
  itemCount_ = count;
  // A gap after the last icon as before the first, so the row ends as it starts.
  contentWidth_ += static_cast<float>(spacing);
  layOutSize();
  // The first icon stands for all, so the result is exact for icons of one width. With icons 54
  // wide, a spacing of 6 and a view of 300, the slot is 60 and five fit: a sixth icon turns the
  // arrows on. An empty row gets slot 0, which skips the division.
  const float slot = count > 0 ? items[0]->getContentSize().width + static_cast<float>(spacing) : 0.0f;
  showArrows_ = slot > 0.0f && std::floor(getContentSize().width / slot) < static_cast<float>(count);
  return true;
}

void IconScrollLayer::update(float) {
  const float viewWidth = getContentSize().width;
  // Half the velocity is applied per frame.
  if (velocity_.x != 0.0f) {
    float x = contentNode_->getPositionX() + 0.5f * velocity_.x;
    if (x > 0.0f) {
      x = 0.0f;
    } else if (contentWidth_ + x - viewWidth < 0.0f) {
      x = viewWidth - contentWidth_;
    }
    contentNode_->setPositionX(x);
  }
  // While touched the velocity halves each frame, so a drag that stops before the release does not
  // fling: 16 falls to 4 in two frames, which is no longer above kFlingSpeed.
  if (touched_) {
    velocity_.x *= 0.5f;
    return;
  }
  // A positive velocity shifts the row right, towards its first icon, hence moveLeft. The velocity
  // is cleared below, so one release starts one snap.
  if (std::fabs(velocity_.x) > kFlingSpeed) {
    if (velocity_.x > 0.0f) {
      moveLeft(kSnapSeconds);
    } else {
      moveRight(kSnapSeconds);
    }
  }
  velocity_.x = 0.0f;
  // The arrows follow the scroll, whether it comes from a drag, a snap or an arrow.
  if (clipping_ && showArrows_) updateArrows();
}

void IconScrollLayer::moveLeft(float duration) {
  if (itemCount_ <= 0) return;
  moveBy(contentWidth_ / static_cast<float>(itemCount_), duration);
}

void IconScrollLayer::moveRight(float duration) {
  if (itemCount_ <= 0) return;
  moveBy(-contentWidth_ / static_cast<float>(itemCount_), duration);
}

// With a slot of 60 and a view of 200, three whole icons fit and the step is 180. A view of 50
// still gives one slot. An empty row gives 0, which moveBy ignores.
float IconScrollLayer::pageStep() const {
  if (itemCount_ <= 0) return 0.0f;
  const float slot = contentWidth_ / static_cast<float>(itemCount_);
  return slot * std::max(1.0f, std::floor(getContentSize().width / slot));
}

void IconScrollLayer::pageLeft() { moveBy(pageStep(), kSnapSeconds); }

void IconScrollLayer::pageRight() { moveBy(-pageStep(), kSnapSeconds); }

bool IconScrollLayer::clipRectangle(ScissorData* rect) const {
  if (!CCScrollLayer::clipRectangle(rect)) return false;
  // Only along the row: the icons hang below the view and their pulse grows past it.
  const ScissorData window = windowScissor();
  rect->y = window.y;
  rect->height = window.height;
  return true;
}

// The step counts from where the row is now, not from the target of a slide in progress. With a
// view of 300 and content of 480, a step of -120 from -120 aims at -240 and is held at -180. A
// negative duration is replaced before that limit applies, so a shortened move keeps the time of
// the full step.
void IconScrollLayer::moveBy(float step, float duration) {
  if (step == 0.0f) return;
  if (duration < 0.0f) duration = std::fabs(step) / kStepPointsPerSecond;
  const float viewWidth = getContentSize().width;
  float target = contentNode_->getPositionX() + step;
  if (target > 0.0f) {
    target = 0.0f;
  } else if (target < viewWidth - contentWidth_) {
    target = viewWidth - contentWidth_;
  }
  contentNode_->stopAllActions();
  contentNode_->runAction(cocos2d::EaseSineOut::create(
      cocos2d::MoveTo::create(duration, cocos2d::Vec2(target, contentNode_->getPositionY()))));
}

void IconScrollLayer::moveToItem(cocos2d::Node* node) {
  if (node == nullptr) return;
  const float gap = static_cast<float>(spacing_);
  const float halfWidth = 0.5f * node->getContentSize().width;
  float x = contentNode_->getPositionX();
  // Negative when the icon's left edge, less one gap, lies before the view. An icon 54 wide at 33
  // with a gap of 6 and x at -60 gives -60, so x returns to 0.
  const float startOvershoot = node->getPositionX() - (halfWidth + gap) + x;
  if (startOvershoot < 0.0f && x <= 0.0f) x -= startOvershoot;
  const float viewWidth = owner_ != nullptr ? owner_->getViewSize().width : getContentSize().width;
  // Measured with the x corrected above, so for an icon wider than the view the end edge wins.
  const float endExcess = node->getPositionX() + halfWidth + gap + x - viewWidth;
  if (endExcess > 0.0f) x -= endExcess;
  contentNode_->stopActionByTag(kMoveToItemTag);
  cocos2d::Action* move = cocos2d::MoveTo::create(kMoveToItemSeconds, cocos2d::Vec2(x, contentNode_->getPositionY()));
  move->setTag(kMoveToItemTag);
  contentNode_->runAction(move);
}

void IconScrollLayer::hide(float duration) {
  fadeTo(0, duration);
  setArrowLeftIsVisible(false);
  setArrowRightIsVisible(false);
}

void IconScrollLayer::fadeTo(uint8_t opacity, float duration) { fadeTree(contentNode_, opacity, duration); }

void IconScrollLayer::updateArrows() {
  if (owner_ == nullptr) return;
  owner_->updateArrows(showArrows_);
  const float x = contentNode_->getPositionX();
  // With a view of 300 and content of 480, the right arrow shows until x reaches -180.
  setArrowRightIsVisible(x > getContentSize().width - contentWidth_);
  setArrowLeftIsVisible(x != 0.0f);
}

void IconScrollLayer::setArrowLeftIsVisible(bool visible) {
  if (owner_ != nullptr) owner_->setArrowLeftIsVisible(visible);
}

void IconScrollLayer::setArrowRightIsVisible(bool visible) {
  if (owner_ != nullptr) owner_->setArrowRightIsVisible(visible);
}
