#pragma once

#include <vector>

#include "base/Event.h"

namespace cocos2d {

class Touch;

// The touches that changed together in one phase.
class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  // At most this many fingers are tracked at once (ids 0 to 4).
  static constexpr int MAX_TOUCHES = 5;

  explicit EventTouch(EventCode code = EventCode::BEGAN) : Event(Type::TOUCH), _eventCode(code) {}

  EventCode getEventCode() const { return _eventCode; }
  void setEventCode(EventCode code) { _eventCode = code; }

  const std::vector<Touch*>& getTouches() const { return _touches; }
  void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

 private:
  EventCode _eventCode;
  std::vector<Touch*> _touches;
};

}  // namespace cocos2d
