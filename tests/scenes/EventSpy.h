#pragma once

#include <functional>
#include <vector>

#include "gameevents/GameEvent.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"

namespace scenetest {

// Hears the events it is given at one priority and keeps them in order, with what a probe
// looked at when each arrived.
class EventSpy : public IGameEventReceiver {
 public:
  struct Seen {
    int event;
    int arg1;
    int arg2;
  };
  using Probe = std::function<void(const Message&)>;

  EventSpy(const std::vector<GameEvent>& events, int priority, Probe probe = {}) : probe_(std::move(probe)) {
    for (GameEvent event : events) GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, priority);
  }
  ~EventSpy() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  EventSpy(const EventSpy&) = delete;
  EventSpy& operator=(const EventSpy&) = delete;

  void handleEvent(const Message& message) override {
    seen.push_back({message.getEventID(), message.getArg1(), message.getArg2()});
    if (probe_) probe_(message);
  }

  int count(int event) const {
    int n = 0;
    for (const Seen& s : seen) n += s.event == event ? 1 : 0;
    return n;
  }

  std::vector<Seen> seen;

 private:
  Probe probe_;
};

}  // namespace scenetest
