/*
 * Turns a plain rectangle into a tap target with an optional hover highlight. Two listeners made
 * in the constructor feed it, and both are registered only while the node is in the scene. Touches
 * pass the hit test and then reach one callback through call, while mouse events only switch the
 * highlight. The input layer noted on enter decides later whether the highlight may appear.
 */
#include "ui/TouchNode.h"

#include "2d/LayerColor.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventMouse.h"
#include "base/Touch.h"
#include "util/ButtonLayerHandler.h"

TouchNode* TouchNode::create(float width, float height, TapCallback callback) {
  auto* node = new TouchNode();
  if (!node->initTouchNode(width, height, std::move(callback))) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

TouchNode::TouchNode() {
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  mouseListener_ = cocos2d::EventListenerMouse::create();
  mouseListener_->retain();
  mouseListener_->onMouseMove = [this](cocos2d::EventMouse* e) { onMouseMove(e); };
  // Scrolling can move the node under a resting pointer, so a scroll is checked like a move.
  mouseListener_->onMouseScroll = [this](cocos2d::EventMouse* e) { onMouseMove(e); };
}

TouchNode::~TouchNode() {
  if (cocos2d::EventDispatcher* dispatcher = getEventDispatcher()) {
    dispatcher->removeEventListener(touchListener_);
    dispatcher->removeEventListener(mouseListener_);
  }
  touchListener_->release();
  mouseListener_->release();
  // Still null when initTouchNode failed before making the highlight.
  if (highlight_) highlight_->release();
}

bool TouchNode::initTouchNode(float width, float height, TapCallback callback) {
  if (!Node::init()) return false;
  tapCallback_ = std::move(callback);
  setContentSize(cocos2d::Size(width, height));
  highlight_ = cocos2d::LayerColor::create(cocos2d::Color4B(255, 255, 255, 80), width, height);
  // The highlight goes in and out of the node's children; this reference keeps it alive while it
  // is detached.
  highlight_->retain();
  highlight_->setAnchorPoint(cocos2d::Vec2::ZERO);
  return true;
}

void TouchNode::setContentSize(const cocos2d::Size& size) { Node::setContentSize(size); }

void TouchNode::onEnter() {
  Node::onEnter();
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  dispatcher->addEventListenerWithFixedPriority(touchListener_, touchPriority_);
  // Remembered so that onMouseMove can compare it with the top layer at that moment.
  layer_ = ButtonLayerHandler::sharedInstance()->getTopLayer();
  dispatcher->addEventListenerWithFixedPriority(mouseListener_, layer_);
}

void TouchNode::onExit() {
  Node::onExit();
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  dispatcher->removeEventListener(touchListener_);
  dispatcher->removeEventListener(mouseListener_);
}

// The point is tested in the node's own space, so its position, scale and rotation are accounted
// for. Points on the edge count as inside.
bool TouchNode::containsInNode(const cocos2d::Vec2& worldPoint) const {
  const cocos2d::Vec2 point = convertToNodeSpace(worldPoint);
  const cocos2d::Size& size = getContentSize();
  return cocos2d::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point);
}

bool TouchNode::isTouchForMe(cocos2d::Touch* touch) { return isVisible() && containsInNode(touch->getLocation()); }

void TouchNode::call(cocos2d::Touch* touch) {
  // A callback may remove the node.
  retain();
  // The tap callback wins when both are set; the touch callback is used only without it.
  if (tapCallback_) {
    tapCallback_(this);
  } else if (touchCallback_) {
    touchCallback_(this, touch);
  }
  release();
}

bool TouchNode::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
  // The result is kept in a local because the callback may have destroyed the node by the time it
  // is returned.
  const bool hit = isTouchForMe(touch);
  if (hit && !callAtTouchEnd_) call(touch);
  return hit;
}

void TouchNode::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event*) {
  // The position is tested again at release: a finger that slid out does not tap, and one that
  // came back in does.
  if (callAtTouchEnd_ && isTouchForMe(touch)) call(touch);
}

void TouchNode::onMouseMove(cocos2d::EventMouse* event) {
  if (!mouseOverEnabled_) return;
  // The mouse location is already in GL orientation.
  const bool inside = containsInNode(event->getLocationInView());
  if (inside && !mouseInside_) {
    // With layer_ at -1 and a top layer of -2 the highlight stays off. The pointer is still
    // recorded as inside, so the highlight is tried again only after it has left and come back.
    if (layer_ <= ButtonLayerHandler::sharedInstance()->getTopLayer() && highlight_ && !highlight_->getParent()) {
      addChild(highlight_, -1);
    }
  } else if (!inside && mouseInside_ && highlight_ && highlight_->getParent()) {
    highlight_->removeFromParentAndCleanup(true);
  }
  mouseInside_ = inside;
}
