#pragma once

#include "gameobjects/player/Player.h"

class HexTile;

namespace battlefield {

// A player whose kind the test chooses, and whose visible tiles the test sets.
class TestPlayer : public Player {
 public:
  // Autoreleased.
  static TestPlayer* create(int factionId, int playerIndex, bool isAI = false);

  bool getIsAI() override { return isAI_; }
  bool canSeeReplay() override { return !isAI_ || watchesReplays_; }
  void setIsAI(bool isAI) { isAI_ = isAI; }
  // A computer side that watches the other side's turns, as the match tests' computers do.
  void setWatchesReplays(bool watches) { watchesReplays_ = watches; }
  void seeTile(HexTile* tile) { addVisibleTile(tile); }

 private:
  TestPlayer() = default;

  bool isAI_ = false;
  bool watchesReplays_ = false;
};

}  // namespace battlefield
