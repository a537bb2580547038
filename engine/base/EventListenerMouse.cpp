/*
 * Delivers mouse events to one of four optional callbacks, chosen by the event's mouse type, with
 * one shared listener ID for all of them.
 */
#include "base/EventListenerMouse.h"

#include "base/EventMouse.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerMouse::LISTENER_ID = "__mouse";

EventListenerMouse::EventListenerMouse() : EventListener(Type::MOUSE, LISTENER_ID) {}

EventListenerMouse* EventListenerMouse::create() {
  auto* listener = new EventListenerMouse();
  listener->autorelease();
  return listener;
}

// Carries over the four callbacks; registration, pause and enabled state start from their
// defaults. A callback member added later must be copied here as well.
EventListenerMouse* EventListenerMouse::clone() {
  auto* copy = create();
  copy->onMouseDown = onMouseDown;
  copy->onMouseUp = onMouseUp;
  copy->onMouseMove = onMouseMove;
  copy->onMouseScroll = onMouseScroll;
  return copy;
}

void EventListenerMouse::onEvent(Event* event) {
  auto* mouse = static_cast<EventMouse*>(event);
  switch (mouse->getMouseEventType()) {
    case EventMouse::MouseEventType::MOUSE_DOWN:
      // Calling an empty std::function throws, so each callback is tested first.
      if (onMouseDown) onMouseDown(mouse);
      break;
    case EventMouse::MouseEventType::MOUSE_UP:
      if (onMouseUp) onMouseUp(mouse);
      break;
    case EventMouse::MouseEventType::MOUSE_MOVE:
      if (onMouseMove) onMouseMove(mouse);
      break;
    case EventMouse::MouseEventType::MOUSE_SCROLL:
      if (onMouseScroll) onMouseScroll(mouse);
      break;
    // Carries no action, so no callback runs.
    case EventMouse::MouseEventType::MOUSE_NONE:
      break;
  }
}

}  // namespace cocos2d
