/*
 * Plays two longer episodes between a fighter and an airfield through tasks, turn starts and
 * frames. The first test is a chain in which every stage builds on the state left by the one
 * before: a path stored in the plane's context is flown, turn starts use up the counter, the way
 * back is previewed, then flown, and the supplier refuels the landed plane. The second sets up a
 * plane that has run dry and follows the refill until the mark for self-destruction is gone.
 */
#include "AirWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitMovementAirplane.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace airtest {
namespace {

class AirplaneLevelTest : public AirWorld {
 protected:
  static UnitMovementAirplane* movementOf(Unit* unit) {
    return dynamic_cast<UnitMovementAirplane*>(unit->getObjectComponent("move"));
  }
  // The task carries no path, so the caller must store one in the unit's context first. The limit
  // of 400 frames turns a move that never ends into a false result instead of an endless loop, and
  // events are drained before the caller looks at the journal.
  bool fly(Unit* plane) {
    plane->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
    for (int i = 0; i < 400 && movementOf(plane)->isMoving(); ++i) frame();
    drainEvents();
    return !movementOf(plane)->isMoving();
  }
};

// A fighter made on the L airfield flies out, runs low over the turns, is shown the way back,
// lands and is refuelled by the airfield's supplier.
TEST_F(AirplaneLevelTest, AFighterFliesOutComesBackAndIsRefuelled) {
  Unit* airfield = spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  ASSERT_TRUE(airfield && plane);
  AirplaneComponent* state = plane->getAirplaneComp();
  ASSERT_TRUE(state->isLanded());
  journal.watch(plane, "plane",
                {TASK_AIRPLANE_TAKE_OFF, TASK_AIRPLANE_LAND, TASK_AIRPLANE_WARNING_ON, TASK_HANDLE_NEW_MAP_SELECTION});

  Path* out = Path::createPathToTargetTile(plane, 6, 3, true, false, true, 0, false);
  ASSERT_TRUE(out && out->getHasPath());
  plane->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, out);
  ASSERT_TRUE(fly(plane));
  EXPECT_EQ(journal.count("plane 124 0"), 1) << "took off from the airfield";
  EXPECT_FALSE(state->isLanded());
  EXPECT_EQ(plane->getLayer(), AirplaneComponent::kFlyingLayer);
  EXPECT_EQ(plane->getMapPositionX(), 6);

  // Turn starts count down only while the plane is in the air, which is why this follows the
  // outward flight. A full fighter has 12 turns, so 20 rounds are enough to reach 0.
  for (int turn = 0; turn < 20 && state->getTurnsLeft() > 0; ++turn) startTurn(0);
  ASSERT_EQ(state->getTurnsLeft(), 0);
  EXPECT_GE(journal.count("plane 121 0"), 1) << "the last turn is announced";
  // A count of 0 is still a usable last turn; the mark comes with the step to -1.
  EXPECT_FALSE(player(0)->checkForAtleastOneSelfDestroy());

  // The outward route is removed so that the context holds no path when the range is displayed and
  // the preview gets scheduled.
  plane->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, nullptr);
  movementOf(plane)->calculateMovementRange(false);
  movementOf(plane)->displayMovementRange();
  ASSERT_TRUE(movementOf(plane)->isRescueScheduled());
  // The preview comes from a delayed callback, so some frames have to pass before it can appear.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(journal.count("plane 35 2"), 1) << "the way to the free landing tile is previewed";

  Path* back = Path::createPathToTargetTile(plane, 2, 3, true, false, true, 0, false);
  ASSERT_TRUE(back && back->getHasPath());
  plane->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, back);
  ASSERT_TRUE(fly(plane));
  EXPECT_EQ(journal.count("plane 123 0"), 1) << "alone on a friendly airfield tile";
  EXPECT_TRUE(state->isLanded());
  EXPECT_EQ(plane->getLayer(), AirplaneComponent::kLandedLayer);

  auto* supplier = dynamic_cast<UnitSupplier*>(airfield->getObjectComponent("supplier0"));
  ASSERT_NE(supplier, nullptr);
  airfield->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, airfield, plane));
  // The active unit stays set while the supplier is at work. If the supply never started, the loop
  // ends at once and the check of the turns fails.
  for (int i = 0; i < 200 && supplier->getActiveUnit(); ++i) frame();
  EXPECT_EQ(state->getTurnsLeft(), state->getMaxTurns()) << "refuelled to full turns";
}

TEST_F(AirplaneLevelTest, AnAirfieldServesOnlyLandedPlanesAndItsRefillLiftsTheSelfDestroyMark) {
  Unit* airfield = spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  AirplaneComponent* state = plane->getAirplaneComp();
  state->setTurnsLeft(-1);
  player(0)->markUnitForSelfdestroy(plane);
  ASSERT_TRUE(player(0)->checkForAtleastOneSelfDestroy());

  // The plane stays on tile (2, 3) for both checks, so the landed flag alone makes the two answers
  // differ.
  state->takeOff();
  EXPECT_FALSE(airfield->getSupplyComp()->checkForSupplyAvailability(plane)) << "a plane in the air is not served";
  state->land();
  EXPECT_TRUE(airfield->getSupplyComp()->checkForSupplyAvailability(plane));

  auto* supplier = dynamic_cast<UnitSupplier*>(airfield->getObjectComponent("supplier0"));
  ASSERT_NE(supplier, nullptr);
  airfield->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, airfield, plane));
  for (int i = 0; i < 200 && supplier->getActiveUnit(); ++i) frame();
  EXPECT_EQ(state->getTurnsLeft(), 12);
  EXPECT_FALSE(player(0)->checkForAtleastOneSelfDestroy()) << "the refill lifts the mark";
}

}  // namespace
}  // namespace airtest
