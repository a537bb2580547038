// The orders' small questions: room around a capturable target, weapons of a switch form and
// their reach, unloading, camouflage and fortification.
#include <gtest/gtest.h>

#include <vector>

#include "AiWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "gamedata/AiUtility.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

using dunefront::AiUtility;

constexpr int kInfantry = 4;
constexpr int kTank = 10;
constexpr int kTruck = 18;
constexpr int kHybridGun = 23;  // switches to the anti-air form 24
constexpr int kMortar = 25;
constexpr int kFighterX = 57;
constexpr int kTankX = 40;
constexpr int kHqX = 62;

class AiQueryTest : public AiWorld {};

TEST_F(AiQueryTest, HumanUnitMovesOnTargetOnlyWithAnEmptyRing) {
  Unit* hq = spawn(kHqX, 1, 5, 2);
  // The question is only of use for a capturable target; the last check of this test swaps the
  // roles to show the refusal.
  ASSERT_TRUE(hq->getIsCapturable());
  Unit* tank = spawn(kTank, 0, 0, 0);
  EXPECT_TRUE(AiUtility::moveUnitOnTargetUnit(hq, tank, {}, 3));
  // A single unit next to the HQ is enough for a refusal, although the limit passed is 3: for a
  // human player's unit the limit gives no leeway.
  spawn(kTankX, 1, 6, 2);
  EXPECT_FALSE(AiUtility::moveUnitOnTargetUnit(hq, tank, {}, 3));
  EXPECT_FALSE(AiUtility::moveUnitOnTargetUnit(nullptr, tank, {}, 3));
  EXPECT_FALSE(AiUtility::moveUnitOnTargetUnit(tank, hq, {}, 3)) << "a tank is not capturable";
}

TEST_F(AiQueryTest, ComputerSquadMovesOnTargetUntilEnoughOfItStandThere) {
  AiData* aiData = makeComputerPlayer();
  Unit* hq = spawn(kHqX, 0, 5, 2);
  Unit* first = spawn(kTankX, 1, 0, 0, 5);
  Unit* second = spawn(kTankX, 1, 1, 0, 5);
  aiData->getOrCreateSquadData(5)->addSquadMember(first);
  aiData->getOrCreateSquadData(5)->addSquadMember(second);
  // Of the six neighbours of (5, 2), an enemy does not count.
  spawn(kTank, 0, 4, 2);
  // The ring holds one enemy and none of the squad's side, so the count is 0 against a limit of 2.
  EXPECT_TRUE(AiUtility::moveUnitOnTargetUnit(hq, first, {}, 2));
  Unit* own = spawn(kTankX, 1, 6, 2);
  EXPECT_TRUE(AiUtility::moveUnitOnTargetUnit(hq, first, {}, 2));
  // With one own tank in the ring, 1 is below a limit of 2 but reaches a limit of 1.
  EXPECT_FALSE(AiUtility::moveUnitOnTargetUnit(hq, first, {}, 1)) << "limit 1";
  // Listed ids count once per listing; beyond the list every own unit counts.
  EXPECT_FALSE(AiUtility::moveUnitOnTargetUnit(hq, first, {own->getID(), own->getID()}, 2));
  // Neither listed unit stands in the ring, so only the unlisted tank at (6, 2) counts: 1 of 2,
  // and the squad may still move in.
  EXPECT_TRUE(AiUtility::moveUnitOnTargetUnit(hq, first, {first->getID(), second->getID()}, 2));
  EXPECT_TRUE(AiUtility::moveUnitOnTargetUnit(hq, first, {first->getID()}, 2));
  // The second own tank in the ring brings the count to 2, which reaches the limit.
  spawn(kTankX, 1, 4, 3);
  EXPECT_FALSE(AiUtility::moveUnitOnTargetUnit(hq, first, {first->getID()}, 2));
}

TEST_F(AiQueryTest, DefendersAroundTheTargetListedFirst) {
  Unit* hq = spawn(kHqX, 1, 5, 2);
  Unit* left = spawn(kTank, 0, 4, 2);
  Unit* right = spawn(kTankX, 1, 6, 2);
  // With room for one, the listed unit wins over the unit that asks, although both stand next to
  // the target.
  EXPECT_EQ(AiUtility::getBestDefendUnitsOnTargetUnit(hq, left, {right->getID()}, 1), std::vector<Unit*>{right});
  const std::vector<Unit*> both = AiUtility::getBestDefendUnitsOnTargetUnit(hq, left, {right->getID()}, 5);
  ASSERT_EQ(both.size(), 2u);
  // The listed unit leads the result also when the limit leaves room for both; a limit of 0 gives
  // an empty list.
  EXPECT_EQ(both[0], right);
  EXPECT_EQ(AiUtility::getBestDefendUnitsOnTargetUnit(hq, left, {}, 0), std::vector<Unit*>{});
}

TEST_F(AiQueryTest, SwitchFormWeaponIndexIsChecked) {
  Unit* gun = spawn(kHybridGun, 0, 3, 3);
  Unit* fighter = spawn(kFighterX, 1, 4, 3);
  Unit* tank = spawn(kTankX, 1, 3, 4);
  // The calls below use switch record 0, which has to exist for their answers to mean anything.
  ASSERT_GE(gun->getSwitchCompCount(), 1);
  EXPECT_TRUE(AiUtility::canTechnicallyAttackWithSwitch(gun, fighter, 0, 0));
  // The same switch form and weapon as above; only the target changes from a plane to a tank, so
  // it is the target that is refused.
  EXPECT_FALSE(AiUtility::canTechnicallyAttackWithSwitch(gun, tank, 0, 0));
  // Indexes past the records are refused instead of ending the match.
  EXPECT_FALSE(AiUtility::canTechnicallyAttackWithSwitch(gun, fighter, 0, 1));
  // A negative weapon index and a switch index beyond the gun's records must both come back as
  // false.
  EXPECT_FALSE(AiUtility::canTechnicallyAttackWithSwitch(gun, fighter, 0, -1));
  EXPECT_FALSE(AiUtility::canTechnicallyAttackWithSwitch(gun, fighter, 3, 0));
}

// A hexagonal ring at distance d has 6 * d tiles, so the mortar reaches 12 at distance 2 and 18 at
// distance 3, 30 in all. The centre is far enough from the edge for the whole ring to fit.
TEST_F(AiQueryTest, AttackRangeOfATemplatesWeapon) {
  const cocos2d::Vec2 centre(5, 5);
  struct Case {
    const char* name;
    int templateId;
    int weapon;
    cocos2d::Vec2 from;
    int minDistance;
    int maxDistance;
    size_t count;
  };
  const Case cases[] = {
      // Indirect fire reaches the whole ring of (1, 3].
      {"mortar", kMortar, 0, centre, 2, 3, 30},          {"no such weapon", kMortar, 1, centre, 0, 0, 0},
      {"negative weapon", kMortar, -1, centre, 0, 0, 0}, {"off the map", kMortar, 0, cocos2d::Vec2(-1, 5), 0, 0, 0},
      {"no such template", 9999, 0, centre, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<HexTile*> tiles = AiUtility::getAttackRangeFor(c.from, c.templateId, c.weapon);
    EXPECT_EQ(tiles.size(), c.count) << c.name;
    for (HexTile* t : tiles) {
      // Measured from (5, 5) in each row. The row that starts off the map expects no tiles, so its
      // different origin does not matter.
      const int d = PathFinder::getDistance(5, 5, t->getMapPositionX(), t->getMapPositionY());
      EXPECT_TRUE(d >= c.minDistance && d <= c.maxDistance) << c.name << " " << d;
    }
  }
  const std::vector<HexTile*> direct = AiUtility::getAttackRangeFor(centre, kTank, 0);
  EXPECT_FALSE(direct.empty());
  // For direct fire only the upper limit of one tile is checked, not the exact number of tiles.
  for (HexTile* t : direct) EXPECT_LE(PathFinder::getDistance(5, 5, t->getMapPositionX(), t->getMapPositionY()), 1);
}

TEST_F(AiQueryTest, UnloadingWithoutCargoIsAllowed) {
  Unit* truck = spawn(kTruck, 0, 3, 3);
  Unit* tank = spawn(kTank, 0, 6, 6);
  // An empty truck and a tank without cargo both get true: having nothing to unload is not an
  // obstacle.
  EXPECT_TRUE(AiUtility::canUnloadOnPos(truck, map()->getTile(3, 3)));
  EXPECT_TRUE(AiUtility::canUnloadOnPos(tank, map()->getTile(6, 6)));
  load(truck, spawn(kInfantry, 0, 0, 8));
  // With infantry aboard the answer is still true on this tile, so the load alone does not forbid
  // it.
  EXPECT_TRUE(AiUtility::canUnloadOnPos(truck, map()->getTile(3, 3)));
}

TEST_F(AiQueryTest, WhoMayCamouflageOrFortify) {
  Unit* hidden = spawn(kInfantry, 1, 2, 9);   // oasis
  Unit* watched = spawn(kInfantry, 1, 3, 9);  // oasis, an enemy next to it
  spawn(kTank, 0, 4, 9);
  Unit* onRock = spawn(kInfantry, 1, 6, 3);      // rocks
  Unit* tankOnRock = spawn(kTankX, 1, 7, 3);     // rocks
  Unit* fortified = spawn(kInfantry, 1, 10, 8);  // rocks
  fortified->setIsFortified(true);
  // One list holds every case, so each query has to pick its own unit out of the others: rocks do
  // not allow camouflage, an oasis does not allow fortifying, and a tank on rocks cannot fortify.
  const std::vector<Unit*> all = {hidden, watched, onRock, tankOnRock, fortified};
  EXPECT_EQ(AiUtility::getUnitsAbleToCamouflage(all), std::vector<Unit*>{hidden});
  EXPECT_EQ(AiUtility::getUnitsAbleToFortify(all), std::vector<Unit*>{onRock});
  // The unit that is already fortified is counted here but left out of the list of those able to
  // do so.
  EXPECT_EQ(AiUtility::getCountFortifiedUnits(all), 1);
  hidden->setIsCamouflaged(true);
  EXPECT_EQ(AiUtility::getCountCamouflagedUnits(all), 1);
  // Once hidden, the only candidate leaves the list; the other infantry in the oasis is still
  // ruled out by the enemy beside it.
  EXPECT_TRUE(AiUtility::getUnitsAbleToCamouflage(all).empty());
}

TEST_F(AiQueryTest, TileAccessForAUnit) {
  Unit* tank = spawn(kTank, 1, 3, 3);
  spawn(kTank, 0, 4, 3);
  // The tank occupies this tile itself, which must not count against it, while the enemy's tile at
  // (4, 3) is closed to it.
  EXPECT_TRUE(AiUtility::getTileIsAccesible(map()->getTile(3, 3), tank)) << "its own tile";
  EXPECT_TRUE(AiUtility::getTileIsAccesible(map()->getTile(2, 3), tank));
  EXPECT_FALSE(AiUtility::getTileIsAccesible(map()->getTile(4, 10), tank)) << "water";
  // A missing tile is answered with false, so callers may pass on the result of a failed lookup.
  EXPECT_FALSE(AiUtility::getTileIsAccesible(nullptr, tank));
}

}  // namespace
