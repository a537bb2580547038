/*
 * Declares a mouse listener with four separate callbacks, for press, release, move and scroll, any
 * of which may stay unset.
 */
#pragma once

#include <functional>

#include "base/EventListener.h"

namespace cocos2d {

class EventMouse;

class EventListenerMouse : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  using MouseCallback = std::function<void(EventMouse*)>;

  static EventListenerMouse* create();

  MouseCallback onMouseDown;
  MouseCallback onMouseUp;
  MouseCallback onMouseMove;
  MouseCallback onMouseScroll;

  // Unlike the touch listeners, it counts as available even with no callback set.
  bool checkAvailable() override { return true; }
  EventListenerMouse* clone() override;

 protected:
  EventListenerMouse();
  void onEvent(Event* event) override;
};

}  // namespace cocos2d
