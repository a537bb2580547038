/*
 * Plays the life of land mines across two players' turns: one is laid, driven over and gone,
 * another is detected and disarmed. The steps run in one test because each needs the state left by
 * the one before, such as the mine on the tile or the player on turn. Frames are stepped by hand,
 * and the count of interface blocks is checked between the steps to show that each block taken is
 * given back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MineWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DetectMineComponent.h"
#include "gameobjects/components/DisarmMineComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace minestest {
namespace {

class MineScenario : public MineWorld {
 protected:
  static int blocks() { return dunefront::Utility::getUIBlockCount(); }
  // A handled tap leaves this flag set in the unit's context. Clearing it first lets every tap
  // start as a new one.
  static void tap(Unit* unit, HexTile* tile) {
    unit->getContext()->set("selection.handled", nullptr);
    unit->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, tile->getMapPositionX(), tile->getMapPositionY()));
  }
  // A unit without a movement component counts as standing, so a wait for the end of its movement
  // finishes at once.
  static bool moving(Unit* unit) {
    auto* movement = dynamic_cast<UnitMovement*>(unit->getObjectComponent("move"));
    return movement && movement->isMoving();
  }
};

TEST_F(MineScenario, LaidDrivenOverDetectedAndDisarmed) {
  const std::vector<Spot> row = openRow();
  HexTile* mineTile = tileAt(row[1]);
  HexTile* post = nullptr;
  // The engineer needs a place next to the middle tile but off the row itself, or it would stand
  // in the tank's way.
  for (HexTile* tile : neighboursOf(row[1])) {
    if (tile != tileAt(row[0]) && tile != tileAt(row[2]) && !tile->hasUnits() &&
        !tile->getTileData()->humanImpassable) {
      post = tile;
      break;
    }
  }
  ASSERT_NE(post, nullptr);

  // Player 0's engineer lays a mine beside itself.
  Unit* layer = spawn(kEngineer, 0, Spot{post->getMapPositionX(), post->getMapPositionY()});
  ASSERT_NE(layer, nullptr);
  drainEvents();
  layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
  tap(layer, mineTile);
  Unit* mine = mineTile->getMine();
  ASSERT_NE(mine, nullptr);
  // The mine is removed later and its pointer must not be used then, so its end is followed by id.
  const int mineId = mine->getID();
  EXPECT_EQ(blocks(), 0);

  // On player 1's turn a tank drives over it.
  turnTo(1);
  mine->scheduleTask(TaskData(TASK_NEW_TURN));
  Unit* tank = spawn(kEnemyTank, 1, row[0]);
  ASSERT_NE(tank, nullptr);
  drainEvents();
  EXPECT_TRUE(mine->getIsHiddenByMechanic(false, player(1))) << "player 1 does not see it";
  Path* path = Path::createEmptyPath(tank);
  path->addTile(row[1].x, row[1].y);
  // The path leads one tile past the mine. Ending on row[1] therefore shows that the mine stopped
  // the tank, not the end of its path.
  path->addTile(row[2].x, row[2].y);
  tank->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  tank->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  ASSERT_TRUE(runUntil([&] { return !moving(tank); }));
  EXPECT_EQ(tank->getCurrentTile(), mineTile);
  ASSERT_TRUE(runUntil([&] { return !alive(mineId); }));
  EXPECT_EQ(tank->getCurrentActionPoints(), 0);
  EXPECT_EQ(tank->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
  EXPECT_EQ(mineTile->getMine(), nullptr);
  ASSERT_TRUE(runUntil([] { return blocks() == 0; }, 3.0f));

  // Player 1's engineer finds another of player 0's mines and clears it.
  const Spot patch = openSpot();
  Unit* engineer = spawn(kEnemyEngineer, 1, patch);
  ASSERT_NE(engineer, nullptr);
  HexTile* secondTile = neighboursOf(patch)[0];
  Unit* second = spawn(kLandMine, 0, Spot{secondTile->getMapPositionX(), secondTile->getMapPositionY()});
  ASSERT_NE(second, nullptr);
  drainEvents();
  player(1)->setLocalGold(100);
  DetectMineComponent* sweep = engineer->getDetectMineComp();
  engineer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DetectMineComponent::kDetectMineMode));
  // The steps add up to 0.45, 1.85 and 2.15 seconds. The block must still hold at the second point
  // and be gone at the third, which brackets the two seconds of the sweep.
  stepSeconds(0.45f);
  EXPECT_EQ(sweep->getRingIndex(), 1);
  EXPECT_EQ(blocks(), 1);
  stepSeconds(1.4f);
  EXPECT_EQ(blocks(), 1) << "still inside the two seconds";
  stepSeconds(0.3f);
  EXPECT_EQ(blocks(), 0);
  EXPECT_TRUE(second->getMineComp()->isDetected());

  engineer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DisarmMineComponent::kDisarmMineMode));
  tap(engineer, secondTile);
  // The same tile is tapped twice, and the mine's death is checked after the second tap.
  tap(engineer, secondTile);
  EXPECT_TRUE(second->isDead());
  // Gives the disarming time to finish, so that the last check sees whether its block was
  // released.
  stepSeconds(0.5f);
  drainEvents();
  EXPECT_EQ(blocks(), 0);
}

}  // namespace
}  // namespace minestest
