/*
 * Draws a vertical scroll bar from stretched sprites and turns drags, taps on the track and the
 * mouse wheel into a handle position from 0 at the bottom to 1 at the top. The y of handleNode_ is
 * the only record of that position: it marks the handle's top edge, and getHandlePosition and
 * setHandlePositon convert it both ways. User input reports through moveCallback, whereas setting
 * the position from code does not. Any change of size or offset has to read the position first,
 * lay the parts out again and then restore it.
 */
#include "ui/ScrollBar.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventMouse.h"
#include "base/Log.h"
#include "base/Touch.h"

namespace {

// A tap on the track moves the handle at 100 points per second.
constexpr float kSecondsPerPoint = 0.01f;
// Shorter than a frame at 60 frames per second, so the callback follows a travelling handle about
// once a frame.
constexpr float kReportInterval = 0.01f;
constexpr float kWheelStep = 0.1f;

// Falls back to 1 without a director or with a scale that is not positive, since the offsets are
// divided by this value.
float contentScale() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const float scale = director != nullptr ? director->getContentScaleFactor() : 1.0f;
  return scale > 0.0f ? scale : 1.0f;
}

// The sprite comes back retained, and the destructor gives that reference up. The anchor at the
// bottom centre lets the parts be stacked by their lower edges and stretched upwards.
cocos2d::Sprite* piece(const std::string& frame) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) {
    cocos2d::log("ScrollBar: frame '%s' is missing", frame.c_str());
    return nullptr;
  }
  sprite->retain();
  sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  return sprite;
}

void stretchTo(cocos2d::Sprite* sprite, float length) {
  // A length of 180 on a sprite 4 high gives a scale of 45. Negative lengths count as 0, and a
  // sprite without height is scaled to 0 to avoid dividing by it.
  const float height = sprite->getContentSize().height;
  sprite->setScaleY(height > 0.0f ? std::max(length, 0.0f) / height : 0.0f);
}

}  // namespace

ScrollBar* ScrollBar::create(float trackHeight, float contentHeight, float topOffset, float bottomOffset,
                             std::string topCapFrame, std::string bottomCapFrame, std::string trackFrame,
                             std::string handleFrame, std::string handleBottomFrame) {
  auto* bar = new ScrollBar();
  if (!bar->initWithFrames(trackHeight, contentHeight, topOffset, bottomOffset, topCapFrame, bottomCapFrame,
                           trackFrame, handleFrame, handleBottomFrame)) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

bool ScrollBar::initWithFrames(float trackHeight, float contentHeight, float topOffset, float bottomOffset,
                               const std::string& topCapFrame, const std::string& bottomCapFrame,
                               const std::string& trackFrame, const std::string& handleFrame,
                               const std::string& handleBottomFrame) {
  if (!cocos2d::Node::init()) return false;
  trackHeight_ = trackHeight;
  contentHeight_ = contentHeight;
  // Only the offsets are converted by the content scale: an offset of 20 at scale 2 becomes 10.
  // The track and content heights are used as given.
  topOffset_ = topOffset / contentScale();
  bottomOffset_ = bottomOffset / contentScale();

  topCap_ = piece(topCapFrame);
  bottomCap_ = piece(bottomCapFrame);
  trackBody_ = piece(trackFrame);
  handleBody_ = piece(handleFrame);
  handleBottom_ = piece(handleBottomFrame);
  if (!topCap_ || !bottomCap_ || !trackBody_ || !handleBody_ || !handleBottom_) return false;

  trackNode_ = cocos2d::Node::create();
  trackNode_->retain();
  trackNode_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  trackNode_->addChild(bottomCap_);
  trackNode_->addChild(trackBody_);
  trackNode_->addChild(topCap_);
  handleNode_ = cocos2d::Node::create();
  handleNode_->retain();
  // Anchored at its top edge, unlike the track, so its y is the top of the handle in all the
  // position arithmetic.
  handleNode_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  handleNode_->addChild(handleBottom_);
  handleNode_->addChild(handleBody_);

  layOutTrack();
  layOutHandle();
  // A new bar starts with the handle at the top. The hit area comes after this because it reads
  // the handle's width and x, which layOutHandle has set.
  handleNode_->setPositionY(trackHeight_ - topOffset_);
  updateScrollBarRect();
  addChild(trackNode_, 0);
  addChild(handleNode_, 1);

  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  // Touches are not swallowed, so other listeners still receive a touch that the bar is handling.
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  // A cancelled touch ends a drag or a travel exactly as a lifted finger does.
  touchListener_->onTouchCancelled = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  mouseListener_ = cocos2d::EventListenerMouse::create();
  mouseListener_->retain();
  mouseListener_->onMouseScroll = [this](cocos2d::EventMouse* e) { onMouseScroll(e); };
  return true;
}

ScrollBar::~ScrollBar() {
  cocos2d::Ref* const held[] = {topCap_,    bottomCap_,  trackBody_,     handleBottom_, handleBody_,
                                trackNode_, handleNode_, touchListener_, mouseListener_};
  // Initialisation can stop halfway at a missing frame, so each of these may still be null.
  for (cocos2d::Ref* ref : held) {
    if (ref != nullptr) ref->release();
  }
}

void ScrollBar::layOutTrack() {
  const float bottom = bottomCap_->getContentSize().height;
  // The body fills what the caps leave: a track of 200 with two caps of 10 gives 180. If the caps
  // are taller than the track, the body shrinks to nothing and the top cap sits directly on the
  // bottom one.
  const float body = trackHeight_ - (bottom + topCap_->getContentSize().height);
  const float width = topCap_->getContentSize().width;
  stretchTo(trackBody_, body);
  bottomCap_->setPosition(width / 2.0f, 0.0f);
  trackBody_->setPosition(width / 2.0f, bottom);
  topCap_->setPosition(width / 2.0f, bottom + std::max(body, 0.0f));
  trackNode_->setContentSize(cocos2d::Size(width, trackHeight_));
  trackNode_->setPosition(width / 2.0f, 0.0f);
  setContentSize(cocos2d::Size(width, trackHeight_));
}

float ScrollBar::getHandleLength() const {
  // A handle longer than its travel could not move, and the position would divide by zero.
  const float room = std::max(travel(), 0.0f);
  if (contentHeight_ <= 0.0f) return room;
  // The handle shrinks as the content grows: a track of 200 with content of 800 gives 200 * 200 /
  // 800 = 50. Content of 100 would give 400, which is cut down to the available room.
  return std::min(trackHeight_ * trackHeight_ / contentHeight_, room);
}

void ScrollBar::layOutHandle() {
  const float length = getHandleLength();
  const float bottom = handleBottom_->getContentSize().height;
  const float width = handleBottom_->getContentSize().width;
  // The bottom piece keeps its own height and only the body stretches to make up the rest of the
  // length.
  stretchTo(handleBody_, length - bottom);
  handleBottom_->setPosition(width / 2.0f, 0.0f);
  handleBody_->setPosition(width / 2.0f, bottom);
  handleNode_->setContentSize(cocos2d::Size(width, length));
  handleNode_->setPositionX(topCap_->getContentSize().width / 2.0f);
}

void ScrollBar::updateScrollBarRect() {
  const float width = handleNode_->getContentSize().width;
  // The touch area is as wide as the handle, not the track, and begins above the bottom offset. It
  // is in the bar's own coordinates, so points must go through convertToNodeSpace before they are
  // tested.
  scrollBarRect_ = cocos2d::Rect(handleNode_->getPositionX() - width / 2.0f, bottomOffset_, width, travel());
}

float ScrollBar::getHandlePosition() const {
  const float length = getHandleLength();
  const float room = travel() - length;
  // A handle that fills its room cannot move and is reported as being at the top.
  if (room <= 0.0f) return 1.0f;
  return (handleNode_->getPositionY() - length - bottomOffset_) / room;
}

void ScrollBar::setHandlePositon(float position) {
  const float length = getHandleLength();
  const float p = std::min(std::max(position, 0.0f), 1.0f);
  // With a travel of 180, a handle of 50 and a bottom offset of 10, position 0.5 puts the top edge
  // at 130 * 0.5 + 50 + 10 = 125. getHandlePosition turns 125 back into 0.5.
  handleNode_->setPositionY(std::max(travel() - length, 0.0f) * p + length + bottomOffset_);
}

void ScrollBar::resize(float trackHeight, float contentHeight) {
  // Must be read before the heights change, because the conversion from the handle's y depends on
  // them. That keeps the relative position: a handle in the middle stays in the middle.
  const float position = getHandlePosition();
  trackHeight_ = trackHeight;
  contentHeight_ = contentHeight;
  layOutTrack();
  layOutHandle();
  setHandlePositon(position);
  updateScrollBarRect();
}

void ScrollBar::setOffset(float topOffset, float bottomOffset) {
  const float position = getHandlePosition();
  topOffset_ = topOffset / contentScale();
  bottomOffset_ = bottomOffset / contentScale();
  layOutHandle();
  setHandlePositon(position);
  updateScrollBarRect();
}

void ScrollBar::onEnter() {
  cocos2d::Node::onEnter();
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  if (dispatcher == nullptr) return;
  // Listeners with a fixed priority are not tied to the node, so onExit has to remove them. The
  // bar holds its own references to them, which allows them to be added again on the next onEnter.
  dispatcher->addEventListenerWithFixedPriority(touchListener_, touchPriority_);
  dispatcher->addEventListenerWithFixedPriority(mouseListener_, touchPriority_);
}

void ScrollBar::onExit() {
  if (cocos2d::EventDispatcher* dispatcher = getEventDispatcher()) {
    dispatcher->removeEventListener(touchListener_);
    dispatcher->removeEventListener(mouseListener_);
  }
  cocos2d::Node::onExit();
}

void ScrollBar::stopMoveActions() {
  handleNode_->stopActionByTag(kTravelTag);
  handleNode_->stopActionByTag(kReportTag);
}

void ScrollBar::callMoveCallback() {
  if (moveCallback) moveCallback(getHandlePosition());
}

void ScrollBar::handleMouseScroll(cocos2d::EventMouse* event) {
  // One wheel unit moves the handle by a tenth of its range. A positive vertical scroll lowers the
  // position and a positive horizontal one raises it; setHandlePositon clamps the result.
  setHandlePositon(getHandlePosition() + (event->getScrollX() - event->getScrollY()) * kWheelStep);
  callMoveCallback();
}

void ScrollBar::onMouseScroll(cocos2d::EventMouse* event) {
  if (!scrollBarRect_.containsPoint(convertToNodeSpace(event->getLocationInView()))) return;
  handleMouseScroll(event);
  // Reached only when the pointer is over the bar, so the wheel still works for other listeners
  // everywhere else.
  event->stopPropagation();
}

void ScrollBar::startTravel(float targetY, float seconds) {
  // A new travel replaces the old one. Both actions carry tags so that they can be stopped without
  // touching anything else that runs on the handle.
  stopMoveActions();
  cocos2d::Action* travel = cocos2d::Sequence::create(
      cocos2d::MoveTo::create(seconds, cocos2d::Vec2(handleNode_->getPositionX(), targetY)),
      cocos2d::CallFunc::create([this] { stopMoveActions(); }), nullptr);
  travel->setTag(kTravelTag);
  // The reports repeat for ever by themselves; the callback at the end of the travel, or a lifted
  // finger, stops them.
  cocos2d::Action* reports = cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(kReportInterval), cocos2d::CallFunc::create([this] { callMoveCallback(); }),
      nullptr));
  reports->setTag(kReportTag);
  handleNode_->runAction(travel);
  handleNode_->runAction(reports);
}

bool ScrollBar::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
  const cocos2d::Vec2 point = convertToNodeSpace(touch->getLocation());
  if (!scrollBarRect_.containsPoint(point)) return false;
  const float length = getHandleLength();
  const float width = handleNode_->getContentSize().width;
  const cocos2d::Vec2 handle = handleNode_->getPosition();
  // The handle's y is its top edge, so the rectangle begins one length below it.
  const cocos2d::Rect handleRect(handle.x - width / 2.0f, handle.y - length, width, length);
  if (handleRect.containsPoint(point)) {
    dragging_ = true;
    dragStartY_ = handle.y;
    return true;
  }
  paging_ = true;
  if (point.y < handle.y) {
    // A tap below brings the handle's bottom edge to the finger: with the top at 150, a length of
    // 50 and a tap at 40, the top travels to 90 in 0.6 seconds. A tap above brings the top edge to
    // the finger instead.
    const float target = point.y + length;
    startTravel(target, (handle.y - target) * kSecondsPerPoint);
  } else {
    startTravel(point.y, (point.y - handle.y) * kSecondsPerPoint);
  }
  return true;
}

void ScrollBar::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event*) {
  if (!dragging_) return;
  // Measured from where the touch began and added to the handle's y at that time, so clamping at
  // an end does not shift the handle relative to the finger when it comes back.
  const float moved = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getStartLocation()).y;
  const float low = getHandleLength() + bottomOffset_;
  const float high = trackHeight_ - topOffset_;
  // The upper limit is never taken below the lower one, so a handle without room to move rests at
  // the low end.
  handleNode_->setPositionY(std::min(std::max(dragStartY_ + moved, low), std::max(high, low)));
  callMoveCallback();
}

void ScrollBar::onTouchEnded(cocos2d::Touch*, cocos2d::Event*) {
  dragging_ = false;
  paging_ = false;
  // Lifting the finger halts a travel where it is, so the handle moves towards a tap only while
  // the touch is held.
  stopMoveActions();
}
