/*
 * Builds, validates and copies the listener that handles touches singly, and keeps the list of
 * touches it has claimed. The dispatcher, a friend class, adds and drops claims through claim()
 * and releaseClaim().
 */
#include "base/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "base/Log.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new EventListenerTouchOneByOne();
  listener->autorelease();
  return listener;
}

bool EventListenerTouchOneByOne::checkAvailable() {
  // The other callbacks are optional, but without onTouchBegan no touch could be claimed.
  if (!onTouchBegan) {
    log("EventListenerTouchOneByOne: refused, onTouchBegan is not set");
    return false;
  }
  return true;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
  auto* copy = create();
  copy->onTouchBegan = onTouchBegan;
  copy->onTouchMoved = onTouchMoved;
  copy->onTouchEnded = onTouchEnded;
  copy->onTouchCancelled = onTouchCancelled;
  // Claims are left out: the copy starts with none, even while the original is following a touch.
  copy->_needSwallow = _needSwallow;
  return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
  return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
  // Keeps each touch in the list at most once.
  if (!hasClaimed(touch)) {
    _claimedTouches.push_back(touch);
  }
}

void EventListenerTouchOneByOne::releaseClaim(const Touch* touch) {
  _claimedTouches.erase(std::remove(_claimedTouches.begin(), _claimedTouches.end(), touch), _claimedTouches.end());
}

}  // namespace cocos2d
