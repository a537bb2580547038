/*
 * Checks the questions a unit answers about the tiles around it: whether it can attack, whether it
 * is hemmed in, whether there is room beside it and whether another unit is adjacent. Each test
 * puts a tank at (5, 5), sets other units around it and asks the query directly. Owner, kind and
 * layer of what stands on a tile decide the answer, as well as distance.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LinesWorld.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using lines::kFighter;
using lines::kTank;

constexpr int kCrates = 64;        // not selectable: an object unit of its tile
constexpr int kHeadquarters = 32;  // capturable

class UnitTileQueries : public lines::LinesWorld {};

TEST_F(UnitTileQueries, ALastShotIsEnoughToAttackButNotToCountAsReady) {
  Unit* tank = makeUnit(kTank, 0, 5, 5);
  Unit* enemy = makeUnit(kTank, 1, 6, 5);
  EXPECT_TRUE(tank->canAttackEnemy(enemy));
  EXPECT_TRUE(tank->canAttackEnemyInRange());
  // Leaves exactly one shot. canAttackEnemy accepts that, while canAttackEnemyInRange wants more
  // than one shot's worth.
  tank->getAttackHandlerComp()->setCurrentAmmunition(tank->getAttackHandlerComp()->getAmmoConsumption());
  EXPECT_TRUE(tank->canAttackEnemy(enemy));
  EXPECT_FALSE(tank->canAttackEnemyInRange());
  tank->getAttackHandlerComp()->setCurrentAmmunition(0);
  EXPECT_FALSE(tank->canAttackEnemy(enemy));
}

TEST_F(UnitTileQueries, AttackNeedsAnEnemyWithinTheFireTiles) {
  Unit* tank = makeUnit(kTank, 0, 5, 5);
  Unit* friendly = makeUnit(kTank, 0, 4, 5);
  // Three tiles away and out of reach, while the friendly unit is adjacent but has the same owner:
  // each fails for a reason of its own.
  Unit* far = makeUnit(kTank, 1, 8, 5);
  EXPECT_FALSE(tank->canAttackEnemy(friendly));
  EXPECT_FALSE(tank->canAttackEnemy(far));
  EXPECT_FALSE(tank->canAttackEnemyInRange()) << "only a friendly unit next to it";
  EXPECT_FALSE(tank->canAttackEnemy(nullptr));
  Unit* offMap = makeUnit(kTank, 0, -1, -1);
  EXPECT_FALSE(offMap->canAttackEnemyInRange());
  EXPECT_FALSE(makeUnit(18, 0, 9, 9)->canAttackEnemyInRange()) << "no weapon";
}

TEST_F(UnitTileQueries, OwnPositionOnlyWithANegativeMinimumRange) {
  // The target stands on the attacker's tile in a layer of its own.
  Unit* tank = makeUnit(kTank, 0, 5, 5);
  Unit* stacked = makeUnit(lines::kInfantry, 1, 5, 5);
  tank->setLayer(HexMap::LAYER_GROUND_UNITS);
  stacked->setLayer(HexMap::LAYER_LANDED_AIRCRAFT);
  EXPECT_FALSE(tank->canAttackEnemy(stacked));

  // With the minimum at -1 a target at distance 0 counts as within range.
  dunefront::sUnitData[kTank].combatData[0].minFiringRange = -1;
  Unit* close = makeUnit(kTank, 0, 9, 5);
  Unit* below = makeUnit(lines::kInfantry, 1, 9, 5);
  close->setLayer(HexMap::LAYER_GROUND_UNITS);
  below->setLayer(HexMap::LAYER_LANDED_AIRCRAFT);
  EXPECT_TRUE(close->canAttackEnemy(below));
}

TEST_F(UnitTileQueries, SurroundedCountsTheFirstUnitOfEachNeighbour) {
  Unit* tank = makeUnit(kTank, 0, 5, 5);
  // A single standing neighbour is enough for true. The flags narrow what counts: the first keeps
  // only units of the tank's own side, the second leaves out airborne units, the third leaves out
  // capturable ones.
  EXPECT_FALSE(tank->getIsSurrounded(false, false, false));
  makeUnit(kCrates, 1, 6, 5);
  EXPECT_FALSE(tank->getIsSurrounded(false, false, false)) << "object units are not standing units";
  makeUnit(kHeadquarters, 1, 4, 5);
  EXPECT_TRUE(tank->getIsSurrounded(false, false, false));
  EXPECT_FALSE(tank->getIsSurrounded(false, false, true));
  makeUnit(kFighter, 1, 5, 6);
  EXPECT_TRUE(tank->getIsSurrounded(false, false, true));
  EXPECT_FALSE(tank->getIsSurrounded(false, true, true)) << "airborne ignored";
  EXPECT_FALSE(tank->getIsSurrounded(true, false, false));
  makeUnit(kTank, 0, 6, 4);
  EXPECT_TRUE(tank->getIsSurrounded(true, false, false));
}

TEST_F(UnitTileQueries, SpaceAroundNeedsAFreeTileTheTemplateCanEnter) {
  buildWithTerrain(6, 5, 5);  // water
  Unit* tank = makeUnit(kTank, 0, 5, 5);
  EXPECT_TRUE(tank->hasSpaceAroundIt(kTank));
  // Fills five of the six neighbours. The sixth, (6, 5), is water, which the tank cannot enter but
  // the fighter can.
  for (const auto& p : {std::make_pair(4, 5), {5, 6}, {6, 6}, {5, 4}, {6, 4}}) makeUnit(kTank, 0, p.first, p.second);
  EXPECT_FALSE(tank->hasSpaceAroundIt(kTank)) << "the only free neighbour is water";
  EXPECT_TRUE(tank->hasSpaceAroundIt(kFighter));
}

TEST_F(UnitTileQueries, NextToSeesUnitsStandingOccupyingOrAsObjects) {
  Unit* tank = makeUnit(kTank, 0, 5, 5);
  Unit* neighbour = makeUnit(kTank, 1, 6, 5);
  Unit* distant = makeUnit(kTank, 1, 8, 5);
  Unit* object = makeUnit(kCrates, -1, 9, 9);
  EXPECT_TRUE(tank->nextTo(neighbour));
  EXPECT_FALSE(tank->nextTo(distant));
  EXPECT_FALSE(tank->nextTo(object));
  // Being listed as an object unit of a neighbouring tile is enough to be adjacent, although the
  // crates were made at (9, 9).
  tile(4, 5)->addObjectUnit(object);
  EXPECT_TRUE(tank->nextTo(object));
  EXPECT_FALSE(tank->nextTo(nullptr));
}

}  // namespace
