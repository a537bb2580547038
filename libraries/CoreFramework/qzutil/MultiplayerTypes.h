#pragma once

#include <cstdint>

namespace qzutil {

// The match service's numbers, as the records carry them.
class MultiplayerTypes {
 public:
  // The state of a match as the service reports it; the game reads kCompleted as over.
  enum TurnbasedGameState : int32_t { kCompleted = 2 };
  // The outcome of one participant handed back when a match is finished.
  enum TurnbasedMatchResult : int32_t { kNone = 0, kLost = 1, kTied = 2, kWon = 3 };
};

}  // namespace qzutil
