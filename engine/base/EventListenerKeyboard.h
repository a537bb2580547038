/*
 * Declares a listener with separate callbacks for key press and key release, which are set after
 * create and before registration, since checkAvailable refuses a listener without either.
 */
#pragma once

#include <functional>

#include "base/EventKeyboard.h"
#include "base/EventListener.h"

namespace cocos2d {

class EventListenerKeyboard : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  using KeyCallback = std::function<void(EventKeyboard::KeyCode, Event*)>;

  static EventListenerKeyboard* create();

  KeyCallback onKeyPressed;
  KeyCallback onKeyReleased;

  bool checkAvailable() override;
  EventListenerKeyboard* clone() override;

 protected:
  EventListenerKeyboard();
  void onEvent(Event* event) override;
};

}  // namespace cocos2d
