#pragma once

#include <string>

#include "base/Ref.h"

namespace cocos2d {

class Event;
class Node;

// Base of every listener. A listener is registered with the dispatcher either with a fixed
// priority or with the scene-graph priority of a node; ListenerID groups listeners that
// receive the same kind of event.
class EventListener : public Ref {
 public:
  enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, CUSTOM };
  using ListenerID = std::string;

  Type getType() const { return _type; }
  const ListenerID& getListenerID() const { return _listenerID; }

  // A disabled listener stays registered but receives nothing.
  void setEnabled(bool enabled) { _isEnabled = enabled; }
  bool isEnabled() const { return _isEnabled; }

  // True when the listener has what it needs to be registered (e.g. a callback).
  virtual bool checkAvailable() = 0;
  virtual EventListener* clone() = 0;

  bool isRegistered() const { return _isRegistered; }
  bool isPaused() const { return _paused; }
  int getFixedPriority() const { return _fixedPriority; }
  Node* getAssociatedNode() const { return _node; }

 protected:
  EventListener(Type type, const ListenerID& listenerID) : _type(type), _listenerID(listenerID) {}

  // Called by the dispatcher for every event of this listener's ID.
  virtual void onEvent(Event* event) = 0;

 private:
  friend class EventDispatcher;

  Type _type;
  ListenerID _listenerID;
  bool _isEnabled = true;
  bool _isRegistered = false;
  bool _paused = false;
  int _fixedPriority = 0;
  Node* _node = nullptr;
};

}  // namespace cocos2d
