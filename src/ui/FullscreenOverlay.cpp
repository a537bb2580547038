#include "ui/FullscreenOverlay.h"

#include <utility>

#include "actions/ColorActions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"

namespace {

// The menus' dark sand tone.
const cocos2d::Color4B kMenuBackground(38, 30, 22, 255);
// Ahead of every scene listener, so the map below never sees a touch meant for the overlay.
constexpr int kTouchPriority = -512;

}  // namespace

FullscreenOverlay* FullscreenOverlay::overlayWithMenuBackground(Callback onTap, Callback onFocusGained,
                                                                Callback onFocusLost) {
  auto* overlay = new FullscreenOverlay();
  if (!overlay->initWithColor(kMenuBackground)) {
    delete overlay;
    return nullptr;
  }
  overlay->onTap_ = std::move(onTap);
  overlay->onFocusGained_ = std::move(onFocusGained);
  overlay->onFocusLost_ = std::move(onFocusLost);
  overlay->autorelease();
  return overlay;
}

FullscreenOverlay::~FullscreenOverlay() { removeTouchListener(); }

void FullscreenOverlay::fadeIn(float seconds) { runAction(cocos2d::FadeTo::create(seconds, 255)); }

void FullscreenOverlay::fadeOut(float seconds) { runAction(cocos2d::FadeTo::create(seconds, 0)); }

void FullscreenOverlay::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled) {
    addTouchListener();
  } else {
    removeTouchListener();
  }
}

void FullscreenOverlay::onTap() {
  if (onTap_) onTap_();
}

void FullscreenOverlay::onFocusGained() {
  if (onFocusGained_) onFocusGained_();
}

void FullscreenOverlay::onFocusLost() {
  if (onFocusLost_) onFocusLost_();
}

void FullscreenOverlay::onEnter() {
  LayerColor::onEnter();
  if (touchEnabled_) addTouchListener();
}

void FullscreenOverlay::onExit() {
  removeTouchListener();
  LayerColor::onExit();
}

void FullscreenOverlay::addTouchListener() {
  if (touchListener_) return;
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [](cocos2d::Touch*, cocos2d::Event*) { return true; };
  touchListener_->onTouchEnded = [this](cocos2d::Touch*, cocos2d::Event*) { onTap(); };
  cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(touchListener_,
                                                                                            kTouchPriority);
}

void FullscreenOverlay::removeTouchListener() {
  if (!touchListener_) return;
  // An overlay outliving the engine (held by a handler past the last frame) must not make a new one.
  if (cocos2d::Director::hasInstance()) {
    if (cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher()) {
      dispatcher->removeEventListener(touchListener_);
    }
  }
  touchListener_->release();
  touchListener_ = nullptr;
}
