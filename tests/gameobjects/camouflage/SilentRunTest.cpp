/*
 * Checks how silent running is switched and how it limits movement. Camouflage orders and the
 * interaction-mode button change the same running state, but just the button's changes are
 * announced by events. While a human player's sniper runs silent, tiles that do not allow
 * camouflage are closed to it, and the tile's own accessibility check must agree with the
 * component.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "CamoWorld.h"
#include "TestPlayer.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/units/Unit.h"

namespace camotest {
namespace {

class SilentRunTest : public CamoWorld {
 protected:
  Unit* sniper() {
    Unit* unit = spawn(kSniper, 0, kTown);
    journal.watch(unit, "L", {});
    journal.listen({EVENT_SILENT_RUN_ENABLED, EVENT_SILENT_RUN_DISABLED});
    return unit;
  }
};

TEST_F(SilentRunTest, CamouflageSwitchesItSilentlyAndTheButtonAloud) {
  Unit* unit = sniper();
  ASSERT_NE(silentRunOf(unit), nullptr) << "the shipped sniper runs silent (type 1)";
  EXPECT_EQ(silentRunOf(unit)->getRunningSilentType(), UnitSilentRun::kRestrictedToCamouflageTerrain);
  EXPECT_FLOAT_EQ(silentRunOf(unit)->getRunningMod(), 0.5f);
  unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 0, 1));
  EXPECT_TRUE(unit->isRunningSilent());
  unit->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, UnitSilentRun::kSilentRunMode));
  EXPECT_FALSE(unit->isRunningSilent());
  unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, UnitSilentRun::kSilentRunMode));
  EXPECT_TRUE(unit->isRunningSilent());
  unit->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 1));
  EXPECT_FALSE(unit->isRunningSilent());
  drainEvents();
  // Four switches leave two entries: camouflage turns it on without an event, the button logs 74
  // for off and 73 for on, and the uncamouflage order turns it off without an event.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"event 74 L", "event 73 L"}));
}

TEST_F(SilentRunTest, AHumanSilentRunnerKeepsToCamouflageTerrain) {
  Unit* unit = sniper();
  HexTile* town = map()->getTile(9, 5);
  HexTile* desert = map()->getTile(10, 4);
  ASSERT_TRUE(town->getTileData()->camouflageAllowed);
  ASSERT_FALSE(desert->getTileData()->camouflageAllowed);
  struct Case {
    const char* what;
    bool ai;
    bool running;
    HexTile* tile;
    bool allowed;
  };
  // The restriction needs a human player, silent running and terrain without camouflage together;
  // each allowed case lifts one of the three.
  const Case cases[] = {{"human, silent, desert", false, true, desert, false},
                        {"human, silent, town", false, true, town, true},
                        {"computer, silent, desert", true, true, desert, true},
                        {"human, not silent, desert", false, false, desert, true}};
  for (const Case& c : cases) {
    player(0)->setIsAI(c.ai);
    silentRunOf(unit)->setIsRunningSilent(c.running);
    EXPECT_EQ(silentRunOf(unit)->canMoveToTile(c.tile), c.allowed) << c.what;
    EXPECT_EQ(c.tile->isAccessibleByUnit(unit, true, false, nullptr, false, false), c.allowed) << c.what;
  }
  player(0)->setIsAI(false);
}

}  // namespace
}  // namespace camotest
