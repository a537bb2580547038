#pragma once

#include "gameobjects/player/AiPlayer.h"

namespace e2e {

// A computer side that watches the other side's turns, as a human opponent would: the turn
// cycle then replays every turn in which it could see an action.
class WatchingAiPlayer : public AiPlayer {
 public:
  bool canSeeReplay() override { return true; }

 private:
  WatchingAiPlayer() = default;
  friend class Player;
};

}  // namespace e2e
