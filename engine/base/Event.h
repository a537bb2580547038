#pragma once

#include "base/Ref.h"

namespace cocos2d {

class Node;

// Something the event dispatcher hands to listeners. Listeners may stop it so that later
// listeners of the same dispatch never see it.
class Event : public Ref {
 public:
  enum class Type { TOUCH, KEYBOARD, MOUSE, CUSTOM };

  explicit Event(Type type) : _type(type) {}

  Type getType() const { return _type; }

  void stopPropagation() { _stopped = true; }
  bool isStopped() const { return _stopped; }

  // The node of the scene-graph listener being served, null for fixed-priority listeners.
  Node* getCurrentTarget() const { return _currentTarget; }

 private:
  friend class EventDispatcher;

  Type _type;
  bool _stopped = false;
  Node* _currentTarget = nullptr;
};

}  // namespace cocos2d
