/*
 * Builds a black or coloured layer that owns one touch and one keyboard listener and turns their
 * events into calls on a target object. The listeners are made during init but registered with the
 * dispatcher in onEnter and taken out in onExit, which also puts back the dispatcher's earlier on
 * or off state. Enter key events go through the touch handlers, so both inputs follow one path.
 * The fades run on the child nodes and not on the overlay itself, which matters because a release
 * is ignored while the overlay runs an action of its own.
 */
#include "ui/FullscreenOverlay.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "actions/ActionInterval.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouchOneByOne.h"

namespace {

// Only the scroll layers (-1000) see a touch before the overlay; nothing after it does.
constexpr int kTouchPriority = -1;
// Positive fixed priorities come after the listeners bound to nodes, so those get a key before the
// overlay does.
constexpr int kKeyboardPriority = 1;
// Above the picture and above children added with a lower order, so that the cover hides them
// while it is black.
constexpr int kCoverZ = 100;
constexpr int kBackgroundZ = 0;
constexpr float kChildFadeOutSeconds = 0.3f;
const cocos2d::Color4B kOpaqueBlack(0, 0, 0, 255);

}  // namespace

FullscreenOverlay* FullscreenOverlay::overlayWithMenuBackground(cocos2d::Ref* target, cocos2d::SEL_CallFunc clicked,
                                                                cocos2d::SEL_CallFunc focusGained,
                                                                cocos2d::SEL_CallFunc focusLost) {
  auto* overlay = new FullscreenOverlay();
  // A failed init is deleted directly, since the object is not in the autorelease pool yet. The
  // destructor tests each pointer and so copes with a half-made overlay.
  if (!overlay->initOverlayWithMenuBackground(target, clicked, focusGained, focusLost)) {
    delete overlay;
    return nullptr;
  }
  overlay->autorelease();
  return overlay;
}

FullscreenOverlay* FullscreenOverlay::overlayWithColor(const cocos2d::Color4B& color, cocos2d::Ref* target,
                                                       cocos2d::SEL_CallFunc clicked, cocos2d::SEL_CallFunc focusGained,
                                                       cocos2d::SEL_CallFunc focusLost) {
  auto* overlay = new FullscreenOverlay();
  if (!overlay->initOverlayWithColor(color, target, clicked, focusGained, focusLost)) {
    delete overlay;
    return nullptr;
  }
  overlay->autorelease();
  return overlay;
}

bool FullscreenOverlay::initOverlayWithMenuBackground(cocos2d::Ref* target, cocos2d::SEL_CallFunc clicked,
                                                      cocos2d::SEL_CallFunc focusGained,
                                                      cocos2d::SEL_CallFunc focusLost) {
  if (!initWithColor(kOpaqueBlack)) return false;
  setCallbacks(target, clicked, focusGained, focusLost);
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();

  cover_ = cocos2d::LayerColor::create(kOpaqueBlack, window.width, window.height);
  if (!cover_) return false;
  // Held in addition to the child list's reference, so cover_ stays valid until the destructor
  // even if the cover is removed from the children.
  cover_->retain();
  cover_->setOpacity(0);
  addChild(cover_, kCoverZ);

  // Without the picture the overlay is plain black; everything else works the same.
  if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("LoadingScreen")) {
    background_ = cocos2d::Sprite::createWithSpriteFrameName("LoadingScreen");
  }
  if (background_) {
    const cocos2d::Size picture = background_->getContentSize();
    // Keeps an empty picture out of the division. The larger ratio wins: a 1000 by 500 picture in
    // a 1000 by 1000 window gives 1 and 2, so it is doubled to 2000 by 1000 and loses 500 on each
    // side.
    if (picture.width > 0.0f && picture.height > 0.0f) {
      // Covers the window; the screen edge cuts off what overflows.
      background_->setScale(std::max(window.width / picture.width, window.height / picture.height));
    }
    background_->setOpacity(0);
    background_->setPosition(cocos2d::Vec2(window.width * 0.5f, window.height * 0.5f));
    addChild(background_, kBackgroundZ);
  }
  createListeners();
  return true;
}

bool FullscreenOverlay::initOverlayWithColor(const cocos2d::Color4B& color, cocos2d::Ref* target,
                                             cocos2d::SEL_CallFunc clicked, cocos2d::SEL_CallFunc focusGained,
                                             cocos2d::SEL_CallFunc focusLost) {
  if (!initWithColor(color)) return false;
  setCallbacks(target, clicked, focusGained, focusLost);
  createListeners();
  return true;
}

FullscreenOverlay::~FullscreenOverlay() {
  // The dispatcher must let go of the listeners before the overlay dies, because their lambdas
  // hold a plain pointer to it.
  removeListeners();
  if (touchListener_) touchListener_->release();
  if (keyboardListener_) keyboardListener_->release();
  if (cover_) cover_->release();
}

void FullscreenOverlay::setCallbacks(cocos2d::Ref* target, cocos2d::SEL_CallFunc clicked,
                                     cocos2d::SEL_CallFunc focusGained, cocos2d::SEL_CallFunc focusLost) {
  target_ = target;
  clicked_ = clicked;
  focusGained_ = focusGained;
  focusLost_ = focusLost;
}

// Makes the listeners without registering them. They come autoreleased, so the retains keep them
// alive until onEnter and across later exits and entries.
void FullscreenOverlay::createListeners() {
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* touch, cocos2d::Event* event) {
    return onTouchBegan(touch, event);
  };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* touch, cocos2d::Event* event) { onTouchEnded(touch, event); };

  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  keyboardListener_->retain();
  keyboardListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event) {
    onKeyPressed(key, event);
  };
  keyboardListener_->onKeyReleased = [this](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event) {
    onKeyReleased(key, event);
  };
}

void FullscreenOverlay::setTouchEnabled(bool enabled) {
  // Switches the touch listener only; the Enter key still reaches the overlay.
  if (touchListener_) touchListener_->setEnabled(enabled);
}

bool FullscreenOverlay::isTouchEnabled() const { return touchListener_ && touchListener_->isEnabled(); }

void FullscreenOverlay::onEnter() {
  LayerColor::onEnter();
  if (listenersRegistered_) return;
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  // Must be read before the dispatcher is switched on, or onExit would restore the wrong state.
  dispatcherWasEnabled_ = dispatcher->isEnabled();
  dispatcher->setEnabled(true);
  dispatcher->addEventListenerWithFixedPriority(touchListener_, kTouchPriority);
  dispatcher->addEventListenerWithFixedPriority(keyboardListener_, kKeyboardPriority);
  listenersRegistered_ = true;
}

void FullscreenOverlay::onExit() {
  LayerColor::onExit();
  if (!listenersRegistered_) return;
  if (cocos2d::Director::hasInstance()) {
    // If input was off when the overlay came up, it is off again from here.
    cocos2d::Director::getInstance()->getEventDispatcher()->setEnabled(dispatcherWasEnabled_);
  }
  removeListeners();
}

void FullscreenOverlay::removeListeners() {
  if (!listenersRegistered_) return;
  // Cleared before the engine check, so a later call, such as the destructor's after onExit,
  // returns at once.
  listenersRegistered_ = false;
  // An overlay outliving the engine (held past the last frame) must not make a new one.
  if (!cocos2d::Director::hasInstance()) return;
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  dispatcher->removeEventListener(touchListener_);
  dispatcher->removeEventListener(keyboardListener_);
}

// Skips a null target or selector, which lets the handlers pass on callbacks without testing them.
void FullscreenOverlay::call(cocos2d::SEL_CallFunc callback) {
  if (target_ && callback) (target_->*callback)();
}

bool FullscreenOverlay::onTouchBegan(cocos2d::Touch*, cocos2d::Event*) {
  call(focusGained_);
  // Claims the touch; without this the matching release would not be delivered.
  return true;
}

void FullscreenOverlay::onTouchEnded(cocos2d::Touch*, cocos2d::Event*) {
  // Counts actions on the overlay node only, so the fades from fadeIn and fadeOut, which run on
  // children, do not hold back a release.
  if (getNumberOfRunningActions() > 0 || !target_) return;
  // The callback may take the overlay off the screen and free it.
  retain();
  if (clicked_) {
    call(clicked_);
    // This write comes after the callback, which is why the overlay is retained around it. It also
    // drops the focus-lost selector for good, so the call below does nothing.
    focusLost_ = nullptr;
  }
  call(focusLost_);
  release();
}

void FullscreenOverlay::onKeyPressed(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event) {
  // The null touch is harmless, since the touch handlers read neither argument.
  if (keyCode == cocos2d::EventKeyboard::KeyCode::KEY_ENTER) onTouchBegan(nullptr, event);
}

void FullscreenOverlay::onKeyReleased(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event) {
  if (keyCode == cocos2d::EventKeyboard::KeyCode::KEY_ENTER) onTouchEnded(nullptr, event);
}

bool FullscreenOverlay::handleBackKey() {
  // Same conditions as a release, plus enabled touches and a click callback. Neither focus
  // callback is run or cleared here.
  if (isTouchEnabled() && getNumberOfRunningActions() == 0 && target_ && clicked_) {
    retain();
    call(clicked_);
    release();
  }
  return true;
}

void FullscreenOverlay::fadeIn(float seconds) {
  if (background_) background_->setOpacity(0);
  for (cocos2d::Node* child : getChildren()) {
    // The cover has to stay as it is; raised to 255 with the others it would black out the screen.
    if (child == cover_) continue;
    // A fade of zero length is a jump: with 1 second given, the children wait 0.5 seconds and then
    // appear at once.
    child->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(seconds * 0.5f),
                                               cocos2d::FadeTo::create(0.0f, 255), nullptr));
  }
}

void FullscreenOverlay::fadeOut(float seconds) {
  const float half = seconds * 0.5f;
  // Stops an unfinished fadeIn, whose delayed step would otherwise bring the children back to full
  // opacity.
  for (cocos2d::Node* child : getChildren()) child->stopAllActions();
  if (cover_) {
    cover_->runAction(
        cocos2d::Sequence::create(cocos2d::FadeIn::create(half), cocos2d::FadeOut::create(half), nullptr));
  }
  for (cocos2d::Node* child : getChildren()) {
    // Passes over every LayerColor child, the cover included, so the dip started above is not
    // disturbed. With 1 second given, the rest wait 0.5 seconds until the cover is black, then
    // fade in a fixed 0.3 seconds.
    if (dynamic_cast<cocos2d::LayerColor*>(child)) continue;
    child->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(half),
                                               cocos2d::FadeOut::create(kChildFadeOutSeconds), nullptr));
  }
}

void FullscreenOverlay::setOpacity(GLubyte opacity) {
  LayerColor::setOpacity(opacity);
  if (background_) background_->setOpacity(opacity);
  // The cover keeps its own opacity because fadeOut alone drives it.
  for (cocos2d::Node* child : getChildren()) {
    if (child == cover_ || child == background_) continue;
    for (cocos2d::Node* grandchild : child->getChildren()) grandchild->setOpacity(opacity);
    child->setOpacity(opacity);
  }
}

GLubyte FullscreenOverlay::getOpacity() const { return background_ ? background_->getOpacity() : 0; }
