// Touch routing: one-by-one listeners first, then all-at-once listeners with what is left.
#include "base/EventDispatcher.h"

#include <algorithm>

#include "base/EventListenerTouchAllAtOnce.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventTouch.h"

namespace cocos2d {

// Runs inside dispatchEvent, whose raised depth keeps removed listeners alive while the two lists
// are walked. If a swallowing listener claims touch A out of A and B, the all-at-once listeners
// get only B.
void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  using Code = EventTouch::EventCode;
  const Code code = event->getEventCode();
  const std::vector<EventListener*> oneByOne = orderedListeners(EventListenerTouchOneByOne::LISTENER_ID);
  const std::vector<EventListener*> allAtOnce = orderedListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
  std::vector<Touch*> unclaimed = event->getTouches();

  for (Touch* touch : event->getTouches()) {
    bool withheld = false;
    for (EventListener* base : oneByOne) {
      if (!isLive(base)) {
        continue;
      }
      auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
      event->_currentTarget = listener->_node;
      bool claimed = false;
      if (code == Code::BEGAN) {
        // A claim can be made only in this phase. A listener that has no onTouchBegan, or returns
        // false from it, gets no later phase of the touch.
        if (listener->onTouchBegan && listener->onTouchBegan(touch, event)) {
          listener->claim(touch);
          claimed = true;
        }
      } else if (listener->hasClaimed(touch)) {
        claimed = true;
        const auto* callback = &listener->onTouchMoved;
        if (code == Code::ENDED) {
          callback = &listener->onTouchEnded;
        } else if (code == Code::CANCELLED) {
          callback = &listener->onTouchCancelled;
        }
        // The claim ends before the callback runs, so the callback already sees the touch as
        // unclaimed; a move keeps it.
        if (code != Code::MOVED) {
          listener->releaseClaim(touch);
        }
        if (*callback) {
          (*callback)(touch, event);
        }
      }
      // Swallowing counts only together with a claim. A claim without swallowing lets the touch go
      // on to the next listeners and to the all-at-once pass.
      withheld = (claimed && listener->isSwallowTouches()) || event->isStopped();
      if (withheld) {
        break;
      }
    }
    // Stopping affects only the touch that was being served.
    event->_stopped = false;
    if (withheld) {
      unclaimed.erase(std::remove(unclaimed.begin(), unclaimed.end(), touch), unclaimed.end());
    }
  }
  if (code == Code::ENDED || code == Code::CANCELLED) {
    // Listeners that were paused, disabled or behind a swallowing one were not reached above and
    // may still hold claims. This comes before the early return so that it also runs when no touch
    // is left.
    forgetTouches(event);
  }
  if (unclaimed.empty()) {
    return;
  }
  for (EventListener* base : allAtOnce) {
    if (!isLive(base)) {
      continue;
    }
    auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
    event->_currentTarget = listener->_node;
    const auto* callback = &listener->onTouchesBegan;
    if (code == Code::MOVED) {
      callback = &listener->onTouchesMoved;
    } else if (code == Code::ENDED) {
      callback = &listener->onTouchesEnded;
    } else if (code == Code::CANCELLED) {
      callback = &listener->onTouchesCancelled;
    }
    if (*callback) {
      (*callback)(unclaimed, event);
    }
    // Here a stop ends the whole pass, since the remaining touches are delivered together.
    if (event->isStopped()) {
      break;
    }
  }
}

void EventDispatcher::forgetTouches(const EventTouch* event) {
  // A finished touch object may be reused for a later finger; no listener may still own it.
  auto forget = [event](EventListener* listener) {
    // _toAdd and _toRelease hold listeners of mixed types, so the cast below needs this check.
    if (listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) {
      return;
    }
    for (Touch* touch : event->getTouches()) {
      static_cast<EventListenerTouchOneByOne*>(listener)->releaseClaim(touch);
    }
  };
  // find, unlike operator[], creates no empty bucket, which hasEventListener would report as a
  // listener.
  auto found = _buckets.find(EventListenerTouchOneByOne::LISTENER_ID);
  if (found != _buckets.end()) {
    std::for_each(found->second.fixed.begin(), found->second.fixed.end(), forget);
    std::for_each(found->second.sceneGraph.begin(), found->second.sceneGraph.end(), forget);
  }
  std::for_each(_toAdd.begin(), _toAdd.end(), forget);
  std::for_each(_toRelease.begin(), _toRelease.end(), forget);
}

}  // namespace cocos2d
