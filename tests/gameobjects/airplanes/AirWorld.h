#pragma once

#include "FactoryWorld.h"
#include "TaskJournal.h"

class AirplaneComponent;

namespace airtest {

// Shipped templates of level 90001 the airplane tests use.
enum Template {
  kInfantry = 4,
  kTank = 10,
  kFighter = 27,
  kHq = 32,
  kAirfield = 33,
  kEnemyInfantry = 34,
  kEnemyTankDestroyer = 46,
  kEnemyFighter = 57,
  kEnemyAirfield = 63,
};

// Level 90001 with its factory, every tile in sight of both players, a journal of tasks and
// events and the animation speed of normal play. An airfield spawned at (1, 3) has the landing
// tiles (1, 3) and (2, 3).
class AirWorld : public battlefield::FactoryWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  Unit* spawn(int templateId, int playerIndex, int x, int y);
  // A fighter of the player in the air at (x, y).
  Unit* flyingFighter(int playerIndex, int x, int y);
  void setAnimationSpeed(float speed);
  void frame();
  // Starts a turn of the player as the turn cycle does (not resumed, round 1).
  void startTurn(int playerIndex);
  // A map tile at exactly the distance from (x, y), or (-1, -1).
  std::pair<int, int> tileAtDistance(int x, int y, int distance) const;
  // Takes the unit off its tile.
  static void lift(Unit* unit);

  battlefield::TaskJournal journal;
};

}  // namespace airtest
