/*
 * Follows a unit's HUD through its forms: big or small, wings folded or extended, bobbing or
 * still, faded in or out, and raised for a flying airplane. Turn messages and unit tasks drive
 * most changes, while some tests call the component directly. State flags such as isExtended() and
 * isIdleRunning() change at once, but positions, scales and opacity follow through actions, so
 * those are mostly read after settle() or a counted step.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileMarkerSlot.h"
#include "HudWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gameobjects/NodeContainer.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/units/Unit.h"

namespace hudtest {
namespace {

class HudFormsTest : public HudWorld {
 protected:
  void startTurnOf(int playerIndex) {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(playerIndex)));
  }
  // The context is set before the task and, in unselect(), cleared after it. The unit therefore
  // handles both tasks while it is still the active selection.
  void select(Unit* unit) {
    context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, unit);
    unit->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED, 0, 0));
  }
  void unselect(Unit* unit) {
    unit->scheduleTask(TaskData(OBJECT_TASK_OBJECT_UNSELECTED, 0, 0));
    context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  }
  // Like the target mark, the selector is a marker on the tile, and a tile that has no such sprite
  // counts as not selected.
  bool selectorShown(Unit* unit) {
    cocos2d::Sprite* marker =
        map()->getTile(unit->getMapPositionX(), unit->getMapPositionY())->getMarker(kMarkerUnitSelector);
    return marker && marker->isVisible();
  }
  static void expectAt(cocos2d::Node* node, float x, float y) {
    EXPECT_NEAR(node->getPositionX(), x, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), y, 1e-4f);
  }
  // Where the big form stands now above its resting place.
  static float lift(HUDComponent* hud) { return hud->getUpDownAnimCurrentDeltaY(); }
};

TEST_F(HudFormsTest, ATurnStartShowsTheMoversBigAndBobbingAndTheOthersSmall) {
  Unit* own = makeHudUnit(kTank, 0, 5, 5);
  Unit* enemy = makeHudUnit(kTank, 1, 9, 9);
  Unit* truck = makeHudUnit(kTruck, 0, 6, 5);
  Unit* cargo = makeHudUnit(kInfantry, 0, 7, 5);
  load(truck, cargo);
  // Starts the mover small, so that finding it big after the turn start proves a change.
  hudOf(own)->changeToSmall(0.0f);

  startTurnOf(0);
  EXPECT_FALSE(hudOf(own)->isSmall());
  EXPECT_TRUE(hudOf(own)->isIdleRunning());
  EXPECT_FALSE(hudOf(cargo)->isIdleRunning()) << "a carried unit does not bob";
  // No time has been stepped yet, so the enemy's small form must already be in place when the
  // message returns.
  EXPECT_TRUE(hudOf(enemy)->isSmall());
  EXPECT_TRUE(hudOf(enemy)->getSmallSubContainer()->isVisible()) << "the others switch at once";
  EXPECT_FALSE(hudOf(enemy)->getBigSubContainer()->isVisible());
  stepSeconds(0.5f);
  EXPECT_GT(lift(hudOf(own)), 0.0f) << "the badge bobs up";
  EXPECT_FLOAT_EQ(hudOf(own)->getBigSubContainer()->getScale(), 1.0f);

  // A player who only watches sees its units big but still.
  player(1)->setWatching(true);
  setWatchingPlayer(player(1));
  startTurnOf(1);
  EXPECT_FALSE(hudOf(enemy)->isSmall());
  EXPECT_FALSE(hudOf(enemy)->isIdleRunning());
  EXPECT_TRUE(hudOf(own)->isSmall());
}

TEST_F(HudFormsTest, ExtendAndRetractAnimateOnlyAChange) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  EXPECT_FALSE(hud->isExtended());
  EXPECT_FALSE(hud->getLeftWing()->isVisible());
  EXPECT_FALSE(hud->getExtension()->isVisible());

  hud->retract(0.1f);
  EXPECT_EQ(hud->getLeftWing()->getNumberOfRunningActions(), 0) << "retracting a folded HUD does nothing";

  hud->extend(0.1f);
  // Kept for the comparison after the second extend(). A restart that stacked another action on
  // the wing would raise the count to 2.
  const ssize_t running = hud->getLeftWing()->getNumberOfRunningActions();
  EXPECT_EQ(running, 1);
  // The first action must still be attached after this step, since the count is again compared
  // with 1 and a finished action would leave 0.
  stepSeconds(0.1f);
  hud->extend(0.1f);
  EXPECT_EQ(hud->getLeftWing()->getNumberOfRunningActions(), running) << "the second extend starts nothing";
  settle();
  EXPECT_TRUE(hud->getLeftWing()->isVisible());
  EXPECT_TRUE(hud->getRightWing()->isVisible());
  // Extended, the wings mirror each other about x = 0 with no rotation. Folded, they are turned by
  // 78 degrees in opposite directions. The flag rises with them from y = 7 to 19.5, which is 12.5
  // units.
  expectAt(hud->getLeftWing(), 8.6f, 8.55f);
  expectAt(hud->getRightWing(), -8.6f, 8.55f);
  EXPECT_FLOAT_EQ(hud->getLeftWing()->getRotation(), 0.0f);
  expectAt(hud->getFlag(), 0.0f, 19.5f);
  EXPECT_TRUE(hud->getExtension()->isVisible());

  hud->retract(0.1f);
  settle();
  EXPECT_FALSE(hud->getLeftWing()->isVisible());
  EXPECT_EQ(hud->getLeftWing()->getOpacity(), 0);
  EXPECT_FLOAT_EQ(hud->getLeftWing()->getRotation(), 78.0f);
  EXPECT_FLOAT_EQ(hud->getRightWing()->getRotation(), -78.0f);
  expectAt(hud->getFlag(), 0.0f, 7.0f);
  EXPECT_FALSE(hud->getExtension()->isVisible());
}

TEST_F(HudFormsTest, SelectionUnfoldsTheWingsAndDeselectionAfterAnActionStopsTheBobbing) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  select(tank);
  EXPECT_TRUE(hud->isExtended());
  EXPECT_TRUE(hud->isIdleRunning());
  settle();
  EXPECT_TRUE(selectorShown(tank)) << "marker 5 under the selected unit";
  EXPECT_TRUE(hud->getLeftWing()->isVisible());

  // A plain deselection keeps the badge bobbing.
  unselect(tank);
  settle();
  EXPECT_FALSE(hud->isExtended());
  EXPECT_TRUE(hud->isIdleRunning());
  EXPECT_FALSE(selectorShown(tank));

  // After an interaction the next deselection settles the badge.
  select(tank);
  // The fortify task stands for any interaction that raises the stop flag. It comes while the unit
  // is selected, so the flag is already up when unselect() reads it.
  tank->scheduleTask(TaskData(TASK_FORTIFY_APPLY, 0, 0));
  EXPECT_TRUE(hud->getStopBobbingOnDeselect());
  unselect(tank);
  // The idle state ends with the deselection itself, while the badge's offset is checked after
  // settle(), once it has come back to its resting place.
  EXPECT_FALSE(hud->isIdleRunning());
  settle();
  EXPECT_NEAR(lift(hud), 0.0f, 1e-4f);
}

TEST_F(HudFormsTest, FadesScaleTheCurrentFormAndNeedTheMap) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  // The task parameter carries the duration of 0.2 s packed by floatToParam(); the HUD has to
  // unpack it the same way.
  tank->scheduleTask(TaskData(TASK_HUD_FADE_OUT, TaskData::floatToParam(0.2f), 0));
  EXPECT_TRUE(hud->getBigSubContainer()->isVisible()) << "hidden only when the shrink ends";
  settle();
  EXPECT_FALSE(hud->getBigSubContainer()->isVisible());
  // The form collapses sideways: its width goes to 0 but its height only to one half. Fading in
  // must restore both axes to 1.
  EXPECT_FLOAT_EQ(hud->getBigSubContainer()->getScaleX(), 0.0f);
  EXPECT_FLOAT_EQ(hud->getBigSubContainer()->getScaleY(), 0.5f);

  tank->scheduleTask(TaskData(TASK_HUD_FADE_IN, TaskData::floatToParam(0.2f), 0));
  EXPECT_TRUE(hud->getBigSubContainer()->isVisible());
  settle();
  EXPECT_FLOAT_EQ(hud->getBigSubContainer()->getScale(), 1.0f);

  // With its container off the map, the HUD ignores even a fade of zero duration and keeps the
  // visibility it had.
  hud->getContainer()->removeFromParent();
  hud->fadeOut(0.0f);
  EXPECT_TRUE(hud->getBigSubContainer()->isVisible()) << "off the map nothing fades";
}

// The airplane component answers landing and take-off before the HUD: the HUD follows all the same.
TEST_F(HudFormsTest, AirplanesCarryTheirHudHigherWhileFlying) {
  Unit* plane = makeHudUnit(kFighter, 0, 5, 5);
  HUDComponent* hud = hudOf(plane);
  plane->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED, 0, 0));
  // The assembled task lifts the HUD to 10 at once. Landing and take-off are given time to settle,
  // and move it to 0 and back to 10.
  EXPECT_FLOAT_EQ(hud->getPosition().y, 10.0f);
  plane->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
  settle();
  EXPECT_FLOAT_EQ(hud->getPosition().y, 0.0f);
  plane->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF, 0, 0));
  settle();
  EXPECT_FLOAT_EQ(hud->getPosition().y, 10.0f);
  EXPECT_TRUE(hud->getStopBobbingOnDeselect());
}

}  // namespace
}  // namespace hudtest
