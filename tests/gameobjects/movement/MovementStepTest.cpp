// One step of a move as the match sees it: how the node travels, what is already true when the
// arrival is reported, and how the unit fades in and out of the watcher's fog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "TestPlayer.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"

namespace movementtest {
namespace {

class MovementStepTest : public MovementWorld {
 protected:
  // How far the unit's node has come from one tile's centre towards the next's, 0 to 1.
  static float progress(Unit* unit, HexTile* from, HexTile* to) {
    const cocos2d::Vec2 way = to->getPosition() - from->getPosition();
    return (unit->getPosition() - from->getPosition()).dot(way) / way.lengthSquared();
  }
};

TEST_F(MovementStepTest, OnlyTheFirstStepEasesIn) {
  usePlainMap(6, 3);
  auto* data = const_cast<dunefront::UnitData*>(dunefront::UnitData::get(kTank));
  for (auto& record : data->movementData) record.speed = 2.0f;  // half a second per step
  Unit* tank = place(kTank, 0, 0, 1);
  HexTile* t0 = map()->getTile(0, 1);
  HexTile* t1 = map()->getTile(1, 1);
  HexTile* t2 = map()->getTile(2, 1);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  stepSeconds(0.25f);
  // Halfway through the time, a sine ease-in has covered 1 - cos(pi / 4) of the way.
  EXPECT_LT(progress(tank, t0, t1), 0.36f);
  EXPECT_GT(progress(tank, t0, t1), 0.1f);
  while (tank->getMapPositionX() == 0) stepSeconds(kFrameSeconds);
  stepSeconds(0.25f);
  // Linear from here: about 0.4 to 0.5 of the way, where an eased step would be below 0.3.
  EXPECT_GT(progress(tank, t1, t2), 0.3f);
  EXPECT_LT(progress(tank, t1, t2), 0.6f);
  ASSERT_TRUE(runUntilFinished(tank));
}

// What a handler of each of the arrival's reports finds.
class ArrivalWitness : public ITaskHandler, public IGameEventReceiver {
 public:
  struct Seen {
    std::string report;
    bool onNewTile;
    bool offOldTile;
    int actionPoints;
    int fuel;
  };

  ArrivalWitness(HexMap* map, Unit* unit) : map_(map), unit_(unit) {
    unit->addTaskHandler(OBJECT_TASK_CHANGE_VALUES, this);
    unit->addTaskHandler(TASK_ENTERED_TILE, this);
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_UNIT_ENTERED_TILE, 0);
  }
  ~ArrivalWitness() override {
    unit_->removeTaskHandler(this);
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  }
  void handleTask(const TaskData& task) override { note("task:" + std::to_string(task.getTaskIdentifier())); }
  void handleEvent(const Message& message) override { note("event:" + std::to_string(message.getEventID())); }
  int getPriority() override { return 50; }

  std::vector<Seen> seen;

 private:
  void note(const std::string& report) {
    const auto& here = map_->getTile(1, 1)->getUnits();
    const auto& before = map_->getTile(0, 1)->getUnits();
    seen.push_back({report, std::find(here.begin(), here.end(), unit_) != here.end(),
                    std::find(before.begin(), before.end(), unit_) == before.end(), unit_->getCurrentActionPoints(),
                    unit_->getCurrentFuel()});
  }

  HexMap* map_;
  Unit* unit_;
};

TEST_F(MovementStepTest, EveryReportOfAnArrivalFindsTheTileListsAndChargesDone) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  const int ap = tank->getCurrentActionPoints();
  const int fuel = tank->getCurrentFuel();
  const int cost = map()->getTile(1, 1)->getCost(tank);
  ArrivalWitness witness(map(), tank);
  givePath(tank, {{1, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  ASSERT_EQ(witness.seen.size(), 3u);
  const char* const order[] = {"task:24", "task:74", "event:54"};
  for (size_t i = 0; i < 3; ++i) {
    const ArrivalWitness::Seen& s = witness.seen[i];
    SCOPED_TRACE(s.report);
    EXPECT_EQ(s.report, order[i]);
    EXPECT_TRUE(s.onNewTile);
    EXPECT_TRUE(s.offOldTile);
    EXPECT_EQ(s.actionPoints, ap - cost);
    EXPECT_EQ(s.fuel, fuel - cost);
  }
}

// A unit of the other player walks between a tile the watcher sees and one under the watcher's
// fog: its fades last "animation.speed" x 0.3 s, and none when it was already out of sight.
struct FadeCase {
  const char* name;
  float animationSpeed;
  bool intoFog;
  bool hiddenBefore;
  int fadeTask;
  float fadeSeconds;
};

class MovementFogFadeTest : public MovementWorld, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(MovementFogFadeTest, FadesByTheAnimationSpeed) {
  const FadeCase& c = GetParam();
  usePlainMap(6, 3);
  reveal(0);
  setAnimationSpeed(c.animationSpeed);
  Unit* tank = place(kTank, 1, 0, 1);
  map()->getTile(c.intoFog ? 1 : 0, 1)->setHasFogOfWar(player(0), true, false);
  if (c.hiddenBefore) tank->setIsHiddenBy(2, true, 0.0f);
  std::vector<float> fades;
  struct FadeLog : ITaskHandler {
    std::vector<float>* fades = nullptr;
    void handleTask(const TaskData& task) override { fades->push_back(TaskData::paramToFloat(task.getParam1())); }
    int getPriority() override { return 100; }
  } fadeLog;
  fadeLog.fades = &fades;
  tank->addTaskHandler(static_cast<TaskIdentifier>(c.fadeTask), &fadeLog);
  givePath(tank, {{1, 1}});
  start(tank);
  ASSERT_FALSE(fades.empty()) << "the step fades the unit";
  EXPECT_FLOAT_EQ(fades.front(), c.fadeSeconds);
  ASSERT_TRUE(runUntilFinished(tank));
  tank->removeTaskHandler(&fadeLog);
  EXPECT_EQ(tank->getIsHiddenBy(2), c.intoFog);
}

INSTANTIATE_TEST_SUITE_P(Steps, MovementFogFadeTest,
                         ::testing::Values(FadeCase{"IntoFog", 1.0f, true, false, TASK_FADED_OUT, 0.3f},
                                           FadeCase{"IntoFogSlowed", 2.0f, true, false, TASK_FADED_OUT, 0.6f},
                                           FadeCase{"IntoFogInstantTurn", 0.0f, true, false, TASK_FADED_OUT, 0.0f},
                                           FadeCase{"FurtherIntoFog", 1.0f, true, true, TASK_FADED_OUT, 0.0f},
                                           FadeCase{"OutOfFog", 1.0f, false, true, TASK_FADED_IN, 0.3f},
                                           FadeCase{"OutOfFogInstantTurn", 0.0f, false, true, TASK_FADED_IN, 0.0f}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

// Which paths keep the permission to reveal a hidden enemy for the rest of the move.
struct PermissionCase {
  const char* name;
  std::vector<int> ownUnitsAt;
  bool revealAllowed;
};

class RevealPermissionTest : public MovementWorld, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(RevealPermissionTest, SurvivesTheStartOnlyOverOccupiedTiles) {
  const PermissionCase& c = GetParam();
  usePlainMap(6, 3);
  reveal(0);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  for (int x : c.ownUnitsAt) place(kInfantry, 0, x, 1);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(movementOf(tank)->isMoving());
  EXPECT_EQ(movementOf(tank)->getRevealAllowed(), c.revealAllowed);
  ASSERT_TRUE(runUntilFinished(tank));
}

INSTANTIATE_TEST_SUITE_P(Paths, RevealPermissionTest,
                         ::testing::Values(PermissionCase{"FreePath", {}, false},
                                           PermissionCase{"FirstTileOccupied", {1}, false},
                                           PermissionCase{"LastTileOccupied", {2}, false},
                                           PermissionCase{"EveryTileOccupied", {1, 2}, true}),
                         [](const ::testing::TestParamInfo<PermissionCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace movementtest
