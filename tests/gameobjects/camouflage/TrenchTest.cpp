/*
 * Spawns units on trench or rock tiles, drives them with scheduled tasks or a direct
 * setTrenchified call, and reads the result back from their UnitTrenchify component. The
 * trenchified flag is checked right after the task, while overlay opacity is checked after
 * stepping time, because the picture fades. A unit therefore has to be spawned, given its task and
 * stepped, in that order.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "CamoWorld.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/UnitTrenchify.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace camotest {
namespace {

class TrenchTest : public CamoWorld {};

TEST_F(TrenchTest, AUnitThatCanDigInIsEntrenchedOnATrenchWithoutAnOrder) {
  Unit* enemy = spawn(kEnemyMgInfantry, 1, kTrench);
  enemy->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED));
  UnitTrenchify* trench = trenchOf(enemy);
  ASSERT_NE(trench, nullptr);
  ASSERT_NE(trench->getFrontOverlay(), nullptr) << "the shipped MG infantry names its trench image";
  EXPECT_TRUE(trench->getIsTrenchified());
  stepSeconds(0.6f);
  EXPECT_TRUE(trench->getFrontOverlay()->isVisible());
  EXPECT_EQ(trench->getFrontOverlay()->getOpacity(), 255);

  Unit* elsewhere = spawn(kMgInfantry, 0, kRocks);
  elsewhere->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED));
  EXPECT_FALSE(trenchOf(elsewhere)->getIsTrenchified());
}

TEST_F(TrenchTest, AnAirplaneIsNeverEntrenched) {
  // The ability is switched on in the shared table before the spawn, so the refusal below cannot
  // come from a template that lacks it.
  dunefront::sUnitData[kFighter].canTrenchify = true;
  Unit* plane = spawn(kFighter, 0, kTrench);
  ASSERT_NE(trenchOf(plane), nullptr);
  plane->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED));
  plane->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_FINISHED));
  EXPECT_FALSE(trenchOf(plane)->getIsTrenchified());
  EXPECT_FALSE(trenchOf(plane)->trenchRuleHolds());
}

TEST_F(TrenchTest, MovingAndLoadingLeaveTheTrench) {
  struct Case {
    const char* what;
    TaskIdentifier task;
    // True if the front overlay must be invisible before any time is stepped, false if it must
    // still be showing while it fades out.
    bool hiddenAtOnce;
  };
  for (const Case& c : {Case{"a move starts", OBJECT_TASK_MOVEMENT_STARTED, false},
                        Case{"loading finishes", TASK_LOADING_FINISHED, true}}) {
    Unit* unit = spawn(kEnemyMgInfantry, 1, kTrench);
    unit->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED));
    stepSeconds(0.6f);
    unit->scheduleTask(TaskData(c.task));
    UnitTrenchify* trench = trenchOf(unit);
    EXPECT_FALSE(trench->getIsTrenchified()) << c.what;
    EXPECT_EQ(!trench->getFrontOverlay()->isVisible(), c.hiddenAtOnce) << c.what;
    stepSeconds(0.6f);
    EXPECT_EQ(trench->getFrontOverlay()->getOpacity(), 0) << c.what;
    // The next case spawns on the same tile, so this unit leaves the scene and its registry entry
    // first.
    unit->removeFromParent();
    Unit::nullUnitInUnitList(unit->getID());
  }
}

TEST_F(TrenchTest, ARestoredSnapshotHidesTheTrenchAtOnceOrFadesItIn) {
  Unit* unit = spawn(kEnemyMgInfantry, 1, kTrench);
  unit->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED));
  stepSeconds(0.6f);
  UnitTrenchify* trench = trenchOf(unit);
  trench->setTrenchified(false, true);
  EXPECT_FALSE(trench->getFrontOverlay()->isVisible());
  EXPECT_FALSE(trench->getBelowOverlay()->isVisible());
  trench->setTrenchified(true, true);
  EXPECT_TRUE(trench->getFrontOverlay()->isVisible());
  // A quarter second lands inside the fade, so opacity must lie strictly between 0 and 255.
  stepSeconds(0.25f);
  EXPECT_GT(trench->getFrontOverlay()->getOpacity(), 0);
  EXPECT_LT(trench->getFrontOverlay()->getOpacity(), 255);
}

}  // namespace
}  // namespace camotest
