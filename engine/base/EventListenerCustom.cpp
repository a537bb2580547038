/*
 * Wraps one callback as a listener whose ID is the event name, which is how the dispatcher finds
 * it.
 */
#include "base/EventListenerCustom.h"

#include "base/EventCustom.h"
#include "base/Log.h"

namespace cocos2d {

EventListenerCustom::EventListenerCustom(const std::string& eventName, const Callback& callback)
    : EventListener(Type::CUSTOM, eventName), _onCustomEvent(callback) {}

// The autorelease pool owns the new listener until someone retains it, as registration does.
EventListenerCustom* EventListenerCustom::create(const std::string& eventName, const Callback& callback) {
  auto* listener = new EventListenerCustom(eventName, callback);
  listener->autorelease();
  return listener;
}

bool EventListenerCustom::checkAvailable() {
  if (!_onCustomEvent) {
    log("EventListenerCustom: refused, no callback for \"%s\"", getListenerID().c_str());
    return false;
  }
  return true;
}

// The copy shares name and callback but starts unregistered, enabled and without a node.
EventListenerCustom* EventListenerCustom::clone() { return create(getListenerID(), _onCustomEvent); }

void EventListenerCustom::onEvent(Event* event) { _onCustomEvent(static_cast<EventCustom*>(event)); }

}  // namespace cocos2d
