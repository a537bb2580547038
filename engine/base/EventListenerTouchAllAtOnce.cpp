/*
 * Builds, validates and copies the listener that gets a phase's touches as one group. Instances
 * come from create(), already autoreleased, so a caller that keeps one must retain it.
 */
#include "base/EventListenerTouchAllAtOnce.h"

#include "base/Log.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerTouchAllAtOnce::LISTENER_ID = "__touch_all_at_once";

EventListenerTouchAllAtOnce::EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID) {}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  auto* listener = new EventListenerTouchAllAtOnce();
  listener->autorelease();
  return listener;
}

bool EventListenerTouchAllAtOnce::checkAvailable() {
  // One callback out of the four is enough.
  if (!onTouchesBegan && !onTouchesMoved && !onTouchesEnded && !onTouchesCancelled) {
    log("EventListenerTouchAllAtOnce: refused, no callback is set");
    return false;
  }
  return true;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
  // The copy is autoreleased too, and gets the callbacks but no other state.
  auto* copy = create();
  copy->onTouchesBegan = onTouchesBegan;
  copy->onTouchesMoved = onTouchesMoved;
  copy->onTouchesEnded = onTouchesEnded;
  copy->onTouchesCancelled = onTouchesCancelled;
  return copy;
}

}  // namespace cocos2d
