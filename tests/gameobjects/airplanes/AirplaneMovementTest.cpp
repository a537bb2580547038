/*
 * Checks how a plane's movement component reacts to enemies it meets, colours its movement range
 * and offers a way back on the last turn. The range is not computed here: setRange puts chosen
 * tiles into the unit's context, displayMovementRange marks them, and kindOf reads the result from
 * the markers on the tiles. Airfields, turns left and action points must be set before the range
 * is displayed, because the colouring depends on them. The preview of the way back follows later,
 * from a callback that needs frames to pass.
 */
#include <map>

#include "AirWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "2d/Sprite.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitMovementAirplane.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace airtest {
namespace {

class AirplaneMovementTest : public AirWorld {
 protected:
  static UnitMovementAirplane* movementOf(Unit* unit) {
    return dynamic_cast<UnitMovementAirplane*>(unit->getObjectComponent("move"));
  }
  // A marker sprite can exist without being on screen, so it counts only if it also has a parent
  // and is visible.
  static bool shown(HexTile* tile, int slot) {
    cocos2d::Sprite* marker = tile->getMarker(slot);
    return marker && marker->getParent() && marker->isVisible();
  }
  // The range marker kind a tile shows, 0 for none.
  static int kindOf(HexTile* tile) {
    // The special kinds are tested before the plain area, so a tile that shows a colour and the
    // area marker together reports the colour. For a landing tile the glow or the icon is enough.
    if (shown(tile, kMarkerRedArea)) return 27;
    if (shown(tile, kMarkerOrangeArea)) return 26;
    if (shown(tile, kMarkerLandingGlow) || shown(tile, kMarkerLandingIcon)) return 28;
    return shown(tile, kMarkerArea) ? 1 : 0;
  }
  void setRange(Unit* unit, const std::vector<HexTile*>& tiles) {
    // create() returns an autoreleased array, so the helper owns nothing that it would have to
    // release.
    cocos2d::__Array* range = cocos2d::__Array::create();
    for (HexTile* tile : tiles) range->addObject(tile);
    unit->getContext()->set("movement.range", range);
  }
  HexTile* tile(int x, int y) const { return map()->getTile(x, y); }
  void checkNormalRange(bool airfield, int turns);
};

TEST_F(AirplaneMovementTest, OnlyEnemiesThatCanHitPlanesStopTheMove) {
  Unit* plane = flyingFighter(0, 6, 6);
  Unit* ground = spawn(kEnemyTankDestroyer, 1, 7, 6);
  Unit* enemyPlane = flyingFighter(1, 8, 6);
  const AttackComponent* weapon = ground->getCombatComp(plane);
  // The test rests on this premise: the ground unit has no weapon for the plane, or one without
  // strength against its category. If the unit data changes, the test stops here instead of
  // blaming the movement code.
  ASSERT_TRUE(!weapon || weapon->getStrongAgainst(plane->getCategory()) <= 0) << "the fixture needs a harmless one";
  plane->scheduleTask(UnitInteractionTaskData(TASK_ENEMY_MET, plane, ground));
  EXPECT_EQ(movementOf(plane)->getMovementStopReason(), UnitMovement::STOP_NONE);
  EXPECT_EQ(movementOf(plane)->getEnemyMet(), nullptr);
  // The task is delivered to the plane but names the ground unit as the one that met the enemy.
  // The component has to compare the active unit with its own before it stops.
  plane->scheduleTask(UnitInteractionTaskData(TASK_ENEMY_MET, ground, enemyPlane));
  EXPECT_EQ(movementOf(plane)->getMovementStopReason(), UnitMovement::STOP_NONE) << "another unit's meeting";
  plane->scheduleTask(UnitInteractionTaskData(TASK_ENEMY_MET, plane, enemyPlane));
  EXPECT_EQ(movementOf(plane)->getMovementStopReason(), UnitMovement::STOP_ENEMY);
  EXPECT_EQ(movementOf(plane)->getEnemyMet(), enemyPlane);
}

// With turns left, or with no base to land at, the range only tells landing tiles apart.
void AirplaneMovementTest::checkNormalRange(bool airfield, int turns) {
  if (airfield) spawn(kAirfield, 0, 1, 3);
  Unit* plane = flyingFighter(0, 3, 4);
  plane->getAirplaneComp()->setTurnsLeft(turns);
  spawn(kInfantry, 0, 4, 4);
  setRange(plane, {tile(2, 3), tile(1, 3), tile(3, 4), tile(4, 4), tile(5, 5)});
  movementOf(plane)->displayMovementRange();
  // Without an airfield (2, 3) is ordinary ground, so the same tile is expected to show the plain
  // kind 1.
  EXPECT_EQ(kindOf(tile(2, 3)), airfield ? 28 : 1) << "free friendly landing tile";
  EXPECT_EQ(kindOf(tile(1, 3)), 1) << "the airfield stands on it";
  EXPECT_EQ(kindOf(tile(3, 4)), 0) << "the plane's own tile";
  EXPECT_EQ(kindOf(tile(4, 4)), 1) << "tiles with units are marked too";
  EXPECT_EQ(kindOf(tile(5, 5)), 1);
  EXPECT_FALSE(movementOf(plane)->getRangeHidden());
  // A rescue needs both a last turn and a base to return to. The two callers each lack one: the
  // first has an airfield but 1 turn left, the second has 0 turns but no airfield.
  EXPECT_FALSE(movementOf(plane)->isRescueScheduled());
}

TEST_F(AirplaneMovementTest, WithTurnsLeftFreeLandingTilesShowTheLandingMarker) { checkNormalRange(true, 1); }

TEST_F(AirplaneMovementTest, WithoutAirfieldTheLastTurnShowsThePlainRange) { checkNormalRange(false, 0); }

TEST_F(AirplaneMovementTest, LastTurnColoursTilesByTheWayBackAgainstTheBudget) {
  Unit* airfield = spawn(kAirfield, 0, 1, 3);
  Unit* plane = flyingFighter(0, 8, 5);
  plane->getAirplaneComp()->setTurnsLeft(0);
  const int budget = 13;  // d is at least 7, the distance between plane and airfield
  plane->setCurrentActionPoints(budget);
  // The length of a detour over the tile: the leg from the plane at (8, 5) to it, plus the leg
  // from there to (1, 3), where the airfield stands.
  const auto dOf = [&](int x, int y) {
    return PathFinder::getDistance(8, 5, x, y) + PathFinder::getDistance(1, 3, x, y);
  };
  // One range tile per distance over the budget: above it red, up to two below it orange.
  const std::map<int, int> expected = {{1, 27}, {0, 26}, {-1, 26}, {-2, 26}, {-3, 1}, {-5, 1}};
  // With a budget of 13, a tile with d = 14 must be red, 13, 12 and 11 orange, and 10 and 8 plain.
  // The first tile found for each offset is taken. Friendly airfield tiles are left out because
  // their landing marker would hide the colour, and occupied tiles are left out too.
  std::map<int, HexTile*> picked;
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      const int offset = dOf(x, y) - budget;
      if (expected.count(offset) && !picked.count(offset) && !tile(x, y)->hasUnits() &&
          !tile(x, y)->isFriendlyAirfield(plane)) {
        picked[offset] = tile(x, y);
      }
    }
  }
  // Without this check a distance missing from the map would make picked[offset] insert a null
  // tile below, which kindOf would then dereference.
  ASSERT_EQ(picked.size(), expected.size());
  std::vector<HexTile*> range = {tile(2, 3), tile(8, 5)};
  for (const auto& entry : picked) range.push_back(entry.second);
  setRange(plane, range);
  movementOf(plane)->displayMovementRange();
  for (const auto& [offset, kind] : expected) EXPECT_EQ(kindOf(picked[offset]), kind) << "d - budget = " << offset;
  EXPECT_EQ(kindOf(tile(2, 3)), 28) << "a free landing tile stays a landing tile";
  // A normal range leaves the plane's own tile unmarked. Here it is a tile like the others, with d
  // = 7, and just has to show some kind.
  EXPECT_NE(kindOf(tile(8, 5)), 0) << "the own tile is coloured on the last turn";
  ASSERT_NE(airfield, nullptr);
}

TEST_F(AirplaneMovementTest, WithSeveralAirfieldsEachTileCountsItsNearestLandingTile) {
  spawn(kAirfield, 0, 1, 3);
  Unit* hq = spawn(kHq, 0, 14, 6);
  ASSERT_NE(hq->getSupplyComp(), nullptr);
  hq->getSupplyComp()->addLandingTile(tile(13, 6));
  Unit* plane = flyingFighter(0, 8, 5);
  plane->getAirplaneComp()->setTurnsLeft(0);
  // near is the way over (12, 6) to the landing tile (13, 6). A budget of near + 3 puts the tile 3
  // below the budget, hence plain. Measured to (2, 3) instead, d would be above the budget and the
  // tile red, which the assertion makes sure of.
  const int near = PathFinder::getDistance(8, 5, 12, 6) + PathFinder::getDistance(13, 6, 12, 6);
  ASSERT_GT(PathFinder::getDistance(8, 5, 12, 6) + PathFinder::getDistance(2, 3, 12, 6), near + 3);
  plane->setCurrentActionPoints(near + 3);
  setRange(plane, {tile(12, 6)});
  movementOf(plane)->displayMovementRange();
  EXPECT_EQ(kindOf(tile(12, 6)), 1) << "measured to (13, 6), not to the L airfield";
}

TEST_F(AirplaneMovementTest, AHumanPlanesRescuePathIsPreviewedOnceAfterTheRange) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = flyingFighter(0, 4, 3);
  plane->getAirplaneComp()->setTurnsLeft(0);
  plane->setCurrentActionPoints(6);
  journal.watch(plane, "plane", {TASK_HANDLE_NEW_MAP_SELECTION});
  UnitMovementAirplane* movement = movementOf(plane);
  setRange(plane, {tile(2, 3), tile(3, 3)});
  movement->displayMovementRange();
  // Displaying the range again while a preview is pending must not schedule a second one.
  movement->displayMovementRange();
  EXPECT_TRUE(movement->isRescueScheduled());
  EXPECT_EQ(movement->getRescueTileX(), 2);
  EXPECT_EQ(movement->getRescueTileY(), 3);
  // One frame stays below the delay, and the four that follow take the time past it.
  frame();
  EXPECT_EQ(journal.count("plane 35 2"), 0) << "not before 0.1 s";
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(journal.count("plane 35 2"), 1) << "shown twice, previewed once";
  EXPECT_FALSE(movement->isRescueScheduled());
  // Further frames show that the callback fires once and does not repeat.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(journal.count("plane 35 2"), 1);
}

TEST_F(AirplaneMovementTest, NoRescuePreviewForComputerPlayersStoredPathsOrRemovedComponents) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = flyingFighter(0, 4, 3);
  plane->getAirplaneComp()->setTurnsLeft(0);
  UnitMovementAirplane* movement = movementOf(plane);
  setRange(plane, {tile(2, 3), tile(3, 3)});
  // Whether the player is a computer is looked at when the range is displayed, so the flag is
  // switched back before the same range is shown again for the second half.
  player(0)->setIsAI(true);
  movement->displayMovementRange();
  EXPECT_FALSE(movement->isRescueScheduled()) << "a computer player's plane";
  player(0)->setIsAI(false);

  movement->displayMovementRange();
  ASSERT_TRUE(movement->isRescueScheduled());
  // Removal has to cancel the callback, which would otherwise fire on a component that its unit no
  // longer has.
  movement->removeThisComponent();
  EXPECT_FALSE(movement->isRescueScheduled()) << "a removed component leaves no callback behind";
}

TEST_F(AirplaneMovementTest, AHiddenRangeHoldsThePreviewBack) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = flyingFighter(0, 4, 3);
  plane->getAirplaneComp()->setTurnsLeft(0);
  journal.watch(plane, "plane", {TASK_HANDLE_NEW_MAP_SELECTION});
  UnitMovementAirplane* movement = movementOf(plane);
  setRange(plane, {tile(2, 3), tile(3, 3)});
  movement->displayMovementRange();
  movement->hideMovementRange();
  // Five frames bring up the preview when the range is visible. While it is hidden the callback
  // holds back but is not cancelled, hence the two different expectations.
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(journal.count("plane 35 2"), 0);
  EXPECT_TRUE(movement->isRescueScheduled()) << "stays scheduled while hidden";
}

}  // namespace
}  // namespace airtest
