/*
 * Covers two sides of a leader unit: the factor it gives to the damage of nearby friends and the
 * aura mesh drawn around it. The damage test measures an attack without leaders, then adds, moves
 * and disables leaders and compares each result with the plain value. The aura test sends movement
 * and turn tasks to a leader of each player and checks whether its mesh is still attached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexTileMesh.h"
#include "SwitchWorld.h"
#include "TestPlayer.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ComponentType.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace switchtest {
namespace {

// Two leader templates, so that one test can give them different multipliers.
constexpr int kLeaderL = 17;
constexpr int kLeaderX = 47;
constexpr int kEnemyTank = 40;
constexpr Spot kAttacker{6, 6};
constexpr Spot kDefender{7, 6};

class LeaderUnitComponentTest : public SwitchWorld {
 protected:
  // Adds the spawned unit to its player's own units as well, and hands it back so the call can
  // wrap spawn.
  Unit* join(Unit* unit) {
    unit->getPlayer()->addUnit(unit);
    return unit;
  }
  // A free tile at exactly the distance from the spot, away from the defender.
  Spot atDistance(Spot from, int distance) const {
    // Searches column by column and returns the first match, so the same map and units give the
    // same tile on every run.
    for (int x = 0; x < map()->getMapWidth(); ++x) {
      for (int y = 0; y < map()->getMapHeight(); ++y) {
        HexTile* tile = map()->getTile(x, y);
        if (PathFinder::getDistance(from.x, from.y, x, y) != distance || tile->hasUnits()) continue;
        if (x == kDefender.x && y == kDefender.y) continue;
        if (tile->getTileData()->humanImpassable) continue;
        return Spot{x, y};
      }
    }
    // Marks the test as failed but lets it go on, so the starting spot is returned merely to have
    // a valid value.
    ADD_FAILURE() << "no tile at distance " << distance;
    return from;
  }
  int damage(Unit* attacker, Unit* defender) {
    return dunefront::Utility::calculateDamage(attacker, defender, dunefront::CalcDmgData(false, false, false));
  }
};

TEST_F(LeaderUnitComponentTest, TheStrongestLeaderInReachMultipliesTheDamage) {
  Unit* attacker = join(spawn(kTank, 0, kAttacker));
  Unit* defender = join(spawn(kEnemyTank, 1, kDefender));
  // Has to be measured before a leader joins, as the later expectations are multiples of it.
  const int plain = damage(attacker, defender);
  ASSERT_GT(plain, 0);
  dunefront::sUnitData[kLeaderL].leaderData.front().dmgMultiplier = 1.2f;
  dunefront::sUnitData[kLeaderX].leaderData.front().dmgMultiplier = 1.5f;
  const int radius = dunefront::sUnitData[kLeaderL].leaderData.front().radius;
  // Equal radii leave the distance and the multiplier as the differences that count between the
  // two leaders.
  dunefront::sUnitData[kLeaderX].leaderData.front().radius = radius;
  ASSERT_GE(radius, 1);

  Unit* weak = join(spawn(kLeaderL, 0, atDistance(kAttacker, radius)));
  EXPECT_EQ(damage(attacker, defender), dunefront::ruleTrunc(1.2f * static_cast<float>(plain)))
      << "exactly the radius away is inside";
  Unit* strong = join(spawn(kLeaderX, 0, atDistance(kAttacker, radius + 1)));
  EXPECT_EQ(damage(attacker, defender), dunefront::ruleTrunc(1.2f * static_cast<float>(plain)))
      << "one tile more is outside";
  // The leader is moved by hand, without a movement task. It leaves the old tile first, and then
  // its own position and the new tile's unit list are set to the same spot so that they agree.
  strong->getCurrentTile()->removeUnit(strong);
  strong->setMapPosition(-1, -1);
  Spot near = atDistance(kAttacker, 1);
  strong->setMapPosition(near.x, near.y);
  map()->getTile(near.x, near.y)->addUnit(strong);
  // The factors do not stack: with a plain damage of 10 the weak leader gives 12 and the strong
  // one 15, where both together would give 18.
  EXPECT_EQ(damage(attacker, defender), dunefront::ruleTrunc(1.5f * static_cast<float>(plain))) << "1.5 only";

  strong->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_LEADER, 0));
  weak->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_LEADER, 0));
  EXPECT_FLOAT_EQ(strong->getLeaderUnitComp()->getDmgMultiplier(), 1.0f);
  EXPECT_EQ(damage(attacker, defender), plain) << "disabled leaders multiply by 1";
}

TEST_F(LeaderUnitComponentTest, TheOpponentStopsSeeingTheAuraAfterTheFirstMove) {
  struct Case {
    int playerIndex;
    bool seenAfterMove;
  };
  const Case cases[] = {{0, true}, {1, false}};
  int x = 3;
  for (const Case& c : cases) {
    Unit* leader = join(spawn(kLeaderL, c.playerIndex, Spot{x, 4}));
    x += 6;
    HexTileMesh* aura = leader->getLeaderUnitComp()->getAuraMesh();
    ASSERT_NE(aura, nullptr);
    EXPECT_NE(aura->getParent(), nullptr) << "every viewer sees the aura at first";
    // The aura comes off during a move for either player. The difference shows when the move ends:
    // player 0's returns, player 1's stays off, and a new turn does not bring it back.
    leader->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_STARTED));
    EXPECT_EQ(aura->getParent(), nullptr);
    leader->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_FINISHED));
    EXPECT_EQ(aura->getParent() != nullptr, c.seenAfterMove) << "player " << c.playerIndex;
    leader->scheduleTask(TaskData(TASK_NEW_TURN));
    EXPECT_EQ(aura->getParent() != nullptr, c.seenAfterMove) << "player " << c.playerIndex;
    // The tasks did not change the leader's map position, so the mesh still belongs at the same
    // pixel point, even while it is detached.
    EXPECT_EQ(aura->getPosition(), map()->getPixelCoordinates(static_cast<float>(leader->getMapPositionX()),
                                                              static_cast<float>(leader->getMapPositionY())));
  }
}

}  // namespace
}  // namespace switchtest
