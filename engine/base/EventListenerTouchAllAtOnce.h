#pragma once

#include <functional>
#include <vector>

#include "base/EventListener.h"

namespace cocos2d {

class Touch;

// Sees every touch of a phase together, after the one-by-one listeners had their turn and
// minus the touches they swallowed or stopped.
class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  using TouchesCallback = std::function<void(const std::vector<Touch*>&, Event*)>;

  static EventListenerTouchAllAtOnce* create();

  TouchesCallback onTouchesBegan;
  TouchesCallback onTouchesMoved;
  TouchesCallback onTouchesEnded;
  TouchesCallback onTouchesCancelled;

  bool checkAvailable() override;
  EventListenerTouchAllAtOnce* clone() override;

 protected:
  EventListenerTouchAllAtOnce();
  void onEvent(Event*) override {}
};

}  // namespace cocos2d
