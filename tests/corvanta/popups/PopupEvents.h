/*
 * Subscribes to a fixed list of popup and battle events at the shared dispatcher for as long as
 * the object lives, and appends one entry per delivery to a public list. A test reads that list
 * whole, or as bare event ids when the order alone matters. The frame number is read through a
 * pointer at the moment of delivery, so the counter behind it must outlive the recorder.
 */
#pragma once

#include <vector>

#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/PlayerMessage.h"

namespace popuptest {

// The popup and battle events in the order they arrive, each with the frame it came in and,
// for player messages, the player named.
class PopupEvents : public IGameEventReceiver {
 public:
  struct Seen {
    int event;
    int frame;
    Player* player;
  };
  explicit PopupEvents(const int* frame) : frame_(frame) {
    for (GameEvent event : {EVENT_GAME_PAUSED, EVENT_POPUP_SHOWN, EVENT_POPUP_OPENED, EVENT_POPUP_DISMISSED,
                            EVENT_GAME_UNPAUSED, EVENT_POPUP_REMOVED, EVENT_GAME_EXIT, EVENT_SURRENDER,
                            EVENT_GAME_OVER}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
    }
  }
  ~PopupEvents() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  // A copy would never have registered itself, yet its destructor would still run the unregister
  // call.
  PopupEvents(const PopupEvents&) = delete;
  PopupEvents& operator=(const PopupEvents&) = delete;
  void handleEvent(const Message& message) override {
    const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
    seen.push_back({message.getEventID(), *frame_, playerMessage != nullptr ? playerMessage->getPlayer() : nullptr});
  }
  std::vector<int> events() const {
    std::vector<int> out;
    for (const Seen& s : seen) out.push_back(s.event);
    return out;
  }
  std::vector<Seen> seen;

 private:
  const int* frame_;
};

}  // namespace popuptest
