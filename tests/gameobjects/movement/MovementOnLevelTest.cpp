// A tank built by the unit factory, with every component a match gives it (sight, HUD, selection,
// sounds), walks a path found by the path search on the shipped level 90001.
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "FactoryWorld.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/Path.h"
#include "qzutil/SoundEngine.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"

namespace movementtest {
namespace {

constexpr int kTankTemplate = 10;
constexpr int kSteps = 5;

class MovementOnLevelTest : public battlefield::FactoryWorld {
 protected:
  void SetUp() override {
    FactoryWorld::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so this one has to stop
    // by itself before it uses a world that was not built.
    if (HasFatalFailure()) return;
    // The block count is shared by the whole process; starting from zero lets the test expect
    // exactly zero at its end.
    dunefront::Utility::resetBlockCount();
    ActionRecorder::sharedInstance()->setReplaying(false);
    context()->setFloat("animation.speed", 1.0f);
  }
  void TearDown() override {
    context()->set("animation.speed", nullptr);
    FactoryWorld::TearDown();
    // The units' sounds brought up the sound engine on the build's backend; later suites choose
    // their own.
    velmora::SoundSystem::purgeInstance();
    qzutil::SoundEngine::purgeInstance();
  }

  // Accepts null, so results of getTile can be passed in unchecked. Units are left out here
  // because the tank's own starting tile is occupied by the tank.
  static bool plainTile(const HexTile* tile) {
    return tile && !tile->getTileData()->isTrench && !tile->getHasSandstorm();
  }
  static bool plainStep(const HexTile* tile) { return plainTile(tile) && !tile->hasUnits(); }
  HexTile* firstFreePlainTile() const {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      for (int x = 0; x < map()->getMapWidth(); ++x) {
        if (plainStep(map()->getTile(x, y))) return map()->getTile(x, y);
      }
    }
    return nullptr;
  }
  // Keeps the tile's unit list, the unit's coordinates and the node position in step. The old tile
  // is left first, so the tank is never listed on two tiles.
  void moveTo(Unit* unit, int x, int y) {
    if (HexTile* tile = unit->getCurrentTile()) tile->removeUnit(unit);
    unit->setMapPosition(x, y);
    map()->getTile(x, y)->addUnit(unit);
    unit->setPosition(map()->getTile(x, y)->getPosition());
  }
  // Puts the tank on the first tile from which the path search finds five plain steps eastwards,
  // where no terrain change or sandstorm adds to the tiles' own costs; null when there is none.
  Path* plainFiveTilePath(Unit* tank) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      // The bound keeps the target x + kSteps on the map: with a width of 20 the last start tried
      // is x = 14, whose target is 19.
      for (int x = 0; x + kSteps < map()->getMapWidth(); ++x) {
        HexTile* from = map()->getTile(x, y);
        // A start tile with units is refused unless it is the one the tank stands on, which counts
        // as occupied only because of the tank.
        if (!plainTile(from) || (from->hasUnits() && from != tank->getCurrentTile())) continue;
        // Moved before the search, as the path begins where the tank stands. When no path is found
        // the tank stays on the last tile tried.
        moveTo(tank, x, y);
        Path* path = Path::createPathToTargetTile(tank, x + kSteps, y, true, false, true, 0, false);
        bool plain = path && path->getHasPath() && path->getPathSize() == kSteps;
        // The condition is tested before the first access, so a null or wrongly sized path is
        // never indexed.
        for (int i = 0; plain && i < kSteps; ++i) plain = plainStep(path->getTileAt(i));
        if (plain) return path;
      }
    }
    return nullptr;
  }
};

TEST_F(MovementOnLevelTest, AFactoryTankWalksFiveTilesLiveAndWithASkip) {
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "live");
    HexTile* first = firstFreePlainTile();
    ASSERT_NE(first, nullptr);
    // The flag adds 0 or 1, giving the two tanks the ids 700 and 701. The starting tile is
    // provisional, since plainFiveTilePath moves the tank afterwards.
    Unit* tank = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
        700 + skipped, kTankTemplate, 0, first->getMapPositionX(), first->getMapPositionY(), 0, nullptr);
    ASSERT_NE(tank, nullptr);
    drainEvents();
    auto* movement = dynamic_cast<UnitMovement*>(tank->getObjectComponent("move"));
    ASSERT_NE(movement, nullptr) << "the factory gives a tank its movement";
    tank->setCurrentActionPoints(40);
    Path* path = plainFiveTilePath(tank);
    ASSERT_NE(path, nullptr);
    int cost = 0;
    for (int i = 0; i < kSteps; ++i) cost += path->getTileAt(i)->getCost(tank);
    HexTile* goal = path->getTileAt(kSteps - 1);
    const int fuel = tank->getCurrentFuel();
    // With too little fuel the move could not pay for its five tiles, and the exact fuel check at
    // the end would have no meaning.
    ASSERT_GE(fuel, cost);
    tank->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);

    tank->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
    stepSeconds(kFrameSeconds * 3);
    ASSERT_TRUE(movement->isMoving());
    if (skipped) {
      tank->scheduleTask(TaskData(OBJECT_TASK_SKIP));
      EXPECT_FALSE(movement->isMoving()) << "the skip ends the move inside the task";
    }
    // At most 400 frames, so a move that hangs fails the assertion below instead of blocking the
    // run.
    for (int frame = 0; frame < 400 && movement->isMoving(); ++frame) stepSeconds(kFrameSeconds);
    ASSERT_FALSE(movement->isMoving());
    drainEvents();
    EXPECT_EQ(tank->getCurrentTile(), goal);
    EXPECT_EQ(tank->getPosition(), goal->getPosition());
    EXPECT_EQ(movement->getLastMovementResult(), 0);
    EXPECT_EQ(tank->getCurrentActionPoints(), 40 - cost);
    EXPECT_EQ(tank->getCurrentFuel(), fuel - cost);
    stepSeconds(1.2f);
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
    // Removes the tank before the second pass, which searches the level again and needs the goal
    // tile free.
    UnitFactory::sharedInstance()->removeUnit(tank, false);
    drainEvents();
  }
}

}  // namespace
}  // namespace movementtest
