/*
 * Puts one wrong frame or sound name at a time into the unit data and takes a mine through its
 * life, from laying over marking and detection to the explosion. All cases run the same sequence,
 * so each one reaches the step that looks its name up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "MineWorld.h"
#include "TestPlayer.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DetectMineComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace minestest {
namespace {

using MineBadData = MineWorld;

// A name the data gets wrong costs a log line and the one marker or sound, never the action.
TEST_F(MineBadData, AMissingFrameOrSoundIsLoggedAndLeftOut) {
  struct Case {
    const char* what;
    const char* text;
    const char* replacement;
    const char* logged;
  };
  const Case cases[] = {
      {"disarm marker frame", "\"markerFrame\": \"TileSelectionTarget\"", "\"markerFrame\": \"NoMarkerHere\"",
       "NoMarkerHere"},
      {"lay-mine marker frame", "\"markerFrame\": \"TileSelectionPosition\"", "\"markerFrame\": \"NoMarkerHere\"",
       "NoMarkerHere"},
      {"laying sound", "\"laySound\": \"sfx_set_mine_land\"", "\"laySound\": \"sfx_no_laying\"", "sfx_no_laying"},
      {"detection sound", "\"detectSound\": \"sfx_mine_scan\"", "\"detectSound\": \"sfx_no_scan\"", "sfx_no_scan"},
      {"attack sound", "\"attackSound\": \"sfx_mine_explode\"", "\"attackSound\": \"sfx_no_bang\"", "sfx_no_bang"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The changed table is loaded before anything is spawned, and the log capture starts after the
    // loading, so the logged name comes from using it and not from reading the data.
    loadShippedUnitsWith({{c.text, c.replacement}});
    dftest::LogCapture log;
    const Spot centre = openSpot();
    Unit* engineer = spawn(kEngineer, 0, centre);
    ASSERT_NE(engineer, nullptr);
    drainEvents();
    engineer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
    ASSERT_FALSE(engineer->getMinelayerComp()->getAvailableTiles().empty());
    HexTile* target = engineer->getMinelayerComp()->getAvailableTiles().front();
    engineer->getMinelayerComp()->handleTargetSelection(target, -1);
    Unit* mine = target->getMine();
    ASSERT_NE(mine, nullptr) << "the mine is laid all the same";
    mine->scheduleTask(TaskData(TASK_MARK_DISARMABLE_MINE));
    engineer->scheduleTask(TaskData(TASK_DETECT_MINES));
    // Ends the sweep at once, so its animation is not still running when the mine goes off.
    engineer->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    // Placed straight on the mine's tile, because the trigger is called by hand and not reached by
    // a move.
    Unit* victim = makeUnit(kEnemyTank, 1, target->getMapPositionX(), target->getMapPositionY());
    mine->getMineComp()->handleMineTrigger(victim, true);
    EXPECT_TRUE(mine->getMineComp()->isTriggered());
    EXPECT_TRUE(log.contains(c.logged));
    if (std::string(c.what) == "disarm marker frame") {
      EXPECT_EQ(mine->getMineComp()->getMarker(), nullptr);
    }
    EXPECT_EQ(plays(std::string(c.logged)), 0);
    drainEvents();
    // The cases share one world, so the units have to go before the next case loads its table and
    // looks for an open spot.
    for (Unit* unit : {victim, mine, engineer}) UnitFactory::sharedInstance()->removeUnit(unit, false);
    victim->removeFromParent();
    drainEvents();
  }
}

}  // namespace
}  // namespace minestest
