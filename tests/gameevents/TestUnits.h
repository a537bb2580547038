#pragma once

#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace eventtest {

// Plain units and players that the test owns with one reference each.
class TestUnit : public Unit {
 public:
  static TestUnit* make() {
    auto* unit = new TestUnit();
    unit->initWithContext(nullptr);
    return unit;
  }
};

class TestPlayer : public Player {
 public:
  static TestPlayer* make() {
    auto* player = new TestPlayer();
    player->initWithContext(nullptr);
    return player;
  }
  bool getIsAI() override { return false; }
  bool canSeeReplay() override { return true; }
};

}  // namespace eventtest
