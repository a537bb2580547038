// How the camera keeps a followed move in view, and where it looks when a move meets an enemy.
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"

namespace movementtest {
namespace {

// The map's camera glides carry this tag.
constexpr int kCameraTag = 1;

class CameraWorld : public MovementWorld {
 protected:
  // Shifts the map so that the tile's centre lands on the window point.
  void putTileAt(HexTile* tile, const cocos2d::Vec2& window) {
    const cocos2d::Vec2 now = map()->convertToWorldSpace(tile->getPosition());
    map()->setPosition(map()->getPosition() + (window - now));
  }
  static float cameraDuration(HexMap* map) {
    auto* camera = dynamic_cast<cocos2d::FiniteTimeAction*>(map->getActionByTag(kCameraTag));
    return camera ? camera->getDuration() : -1.0f;
  }
  static void setSpeed(int templateId, float speed) {
    auto* data = const_cast<dunefront::UnitData*>(dunefront::UnitData::get(templateId));
    for (auto& record : data->movementData) record.speed = speed;
  }
};

enum Where { kInMargin, kOffWindow, kInside };

// The first followed step: where its tile lies on the window and how fast the unit steps.
struct CatchUpCase {
  const char* name;
  Where where;
  float unitSpeed;
  float cameraSeconds;  // -1: the camera stays
};

class CameraCatchUpTest : public CameraWorld, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CameraCatchUpTest, FirstFollowedStepCatchesUpOrKeepsPace) {
  const CatchUpCase& c = GetParam();
  usePlainMap(30, 12);
  reveal(0);
  setSpeed(kTank, c.unitSpeed);
  Unit* tank = place(kTank, 0, 10, 5);
  givePath(tank, {{11, 5}, {12, 5}, {13, 5}});
  HexTile* first = map()->getTile(11, 5);
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Size tile = first->getContentSize();
  const cocos2d::Vec2 points[] = {
      {tile.width * 0.5f, win.height * 0.5f}, {-tile.width, win.height * 0.5f}, {win.width * 0.5f, win.height * 0.5f}};
  putTileAt(first, points[c.where]);
  map()->stopAllActions();
  start(tank, 0, 1);
  EXPECT_FLOAT_EQ(cameraDuration(map()), c.cameraSeconds);
  ASSERT_TRUE(runUntilFinished(tank));
}

INSTANTIATE_TEST_SUITE_P(Steps, CameraCatchUpTest,
                         ::testing::Values(CatchUpCase{"MarginSlowStep", kInMargin, 2.0f, 0.8f},
                                           CatchUpCase{"MarginStepJustSlowEnough", kInMargin, 3.0f, 0.8f},
                                           CatchUpCase{"MarginFastStep", kInMargin, 4.0f, 0.4f},
                                           CatchUpCase{"OffWindowKeepsTheStepsPace", kOffWindow, 2.0f, 0.5f},
                                           CatchUpCase{"InsideTheWindowStays", kInside, 2.0f, -1.0f}),
                         [](const ::testing::TestParamInfo<CatchUpCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CameraWorld, OnceCaughtUpEveryStepFollowsAtItsOwnPace) {
  usePlainMap(30, 12);
  reveal(0);
  setSpeed(kTank, 2.0f);
  Unit* tank = place(kTank, 0, 10, 5);
  givePath(tank, {{11, 5}, {12, 5}, {13, 5}});
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  putTileAt(map()->getTile(11, 5), {map()->getTile(11, 5)->getContentSize().width * 0.5f, win.height * 0.5f});
  map()->stopAllActions();
  start(tank, 0, 1);
  ASSERT_FLOAT_EQ(cameraDuration(map()), 0.8f);
  // The second step starts after half a second, with its tile wherever the glide has put it.
  while (tank->getMapPositionX() == 10) stepSeconds(kFrameSeconds);
  EXPECT_FLOAT_EQ(cameraDuration(map()), 0.5f);
  ASSERT_TRUE(runUntilFinished(tank));
}

TEST_F(CameraWorld, AnEnemyMetCentresTheCameraBetweenTheTwoUnits) {
  usePlainMap(40, 20);
  reveal(0);
  Unit* tank = place(kTank, 0, 10, 10);
  Unit* enemy = place(kEnemyInfantry, 1, 15, 10);
  givePath(tank, {{11, 10}, {12, 10}, {13, 10}});
  map()->stopAllActions();
  start(tank);
  tank->scheduleTask(UnitInteractionTaskData(TASK_ENEMY_MET, tank, enemy));
  ASSERT_TRUE(runUntilFinished(tank));
  ASSERT_EQ(tank->getMapPositionX(), 11);
  EXPECT_FLOAT_EQ(cameraDuration(map()), 1.0f) << "a live move moves the camera only for the meeting";
  stepSeconds(1.2f);
  const cocos2d::Vec2 seen = map()->getPosition();

  // Halfway between (11, 10) and (15, 10) lies (13, 10); on a map this wide neither unit's own
  // tile gives the same view.
  const auto viewOn = [this](int x, int y) {
    map()->runAction(map()->moveCameraToTile(map()->getTile(x, y), 0.0f));
    stepSeconds(kFrameSeconds);
    return map()->getPosition();
  };
  const cocos2d::Vec2 between = viewOn(13, 10);
  EXPECT_NEAR(seen.x, between.x, 0.5f);
  EXPECT_NEAR(seen.y, between.y, 0.5f);
  EXPECT_GT(seen.distance(viewOn(11, 10)), 10.0f);
  EXPECT_GT(seen.distance(viewOn(15, 10)), 10.0f);
}

}  // namespace
}  // namespace movementtest
