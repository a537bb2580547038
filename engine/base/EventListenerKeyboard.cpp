/*
 * Delivers key presses and releases to two optional callbacks under one shared listener ID.
 */
#include "base/EventListenerKeyboard.h"

#include "base/Log.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* listener = new EventListenerKeyboard();
  listener->autorelease();
  return listener;
}

// One callback is enough; onEvent skips the missing one.
bool EventListenerKeyboard::checkAvailable() {
  if (!onKeyPressed && !onKeyReleased) {
    log("EventListenerKeyboard: refused, no callback is set");
    return false;
  }
  return true;
}

// Copies the callbacks only, so the clone starts unregistered and enabled even if the source is
// not.
EventListenerKeyboard* EventListenerKeyboard::clone() {
  auto* copy = create();
  copy->onKeyPressed = onKeyPressed;
  copy->onKeyReleased = onKeyReleased;
  return copy;
}

void EventListenerKeyboard::onEvent(Event* event) {
  auto* key = static_cast<EventKeyboard*>(event);
  // A reference avoids copying the std::function for each key event.
  const auto& callback = key->isPressed() ? onKeyPressed : onKeyReleased;
  if (callback) {
    callback(key->getKeyCode(), event);
  }
}

}  // namespace cocos2d
