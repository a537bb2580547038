/*
 * Checks the table that chooses a unit's sprite frame by the terrain category of its tile. The
 * tests write the table into the shared unit data, spawn the unit on a free tile of a known
 * category and compare the drawable's default frame. The choice is made when the unit is
 * assembled, so the table has to be filled before the spawn.
 */
#include <gtest/gtest.h>

#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SwitchWorld.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ComponentType.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/units/Unit.h"

namespace switchtest {
namespace {

// A template drawn by a plain sprite (the barriers turn with the editor's rotation), given a
// sprite-tile table by the test.
constexpr int kTiled = kMgInfantry;

class SpriteTileTest : public SwitchWorld {
 protected:
  static SingleSpriteComponent* drawable(Unit* unit) {
    return dynamic_cast<SingleSpriteComponent*>(unit->getPrimaryDrawable());
  }
  static cocos2d::SpriteFrame* frame(const std::string& name) {
    return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
  // A free tile of the terrain category, or none.
  HexTile* tileOfCategory(int category) const {
    for (int x = 0; x < map()->getMapWidth(); ++x) {
      for (int y = 0; y < map()->getMapHeight(); ++y) {
        HexTile* tile = map()->getTile(x, y);
        // Occupied tiles are passed over, so the spawned unit does not share its tile with one
        // already there.
        if (tile->getTileIndex() == category && !tile->hasUnits()) return tile;
      }
    }
    return nullptr;
  }
};

TEST_F(SpriteTileTest, TheTerrainAtAssemblyChoosesTheFrameOnce) {
  dunefront::sUnitData[kTiled].spriteTileData.resize(1);
  auto& entries = dunefront::sUnitData[kTiled].spriteTileData.front().entries;
  HexTile* tile = tileOfCategory(0);
  HexTile* other = tileOfCategory(1);
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(other, nullptr);
  // Category 0 has an entry and category 1 has none. The entry for 5 matches neither tile, so its
  // frame must not appear.
  entries = {{0, "N_WireBarrier_3"}, {5, "N_WireBarrier_6"}};
  // If the frame were missing, both sides of the later comparisons could be null and still be
  // equal.
  ASSERT_NE(frame("N_WireBarrier_3"), nullptr);
  Unit* wire = spawn(kTiled, 0, Spot{tile->getMapPositionX(), tile->getMapPositionY()});
  ASSERT_NE(drawable(wire), nullptr);
  EXPECT_EQ(drawable(wire)->getDefaultSpriteFrame(), frame("N_WireBarrier_3"));

  // The new tile has no entry, so a second lookup after the move would show up as a changed frame.
  wire->setMapPosition(other->getMapPositionX(), other->getMapPositionY());
  EXPECT_EQ(drawable(wire)->getDefaultSpriteFrame(), frame("N_WireBarrier_3")) << "a move keeps the frame";

  Unit* plain = spawn(kTiled, 0, Spot{other->getMapPositionX(), other->getMapPositionY()});
  EXPECT_EQ(drawable(plain)->getDefaultSpriteFrame(), frame(dunefront::sUnitData[kTiled].spriteFrame))
      << "no entry: the normal frame";
}

TEST_F(SpriteTileTest, ADisabledComponentKeepsTheNormalFrame) {
  dunefront::sUnitData[kTiled].spriteTileData.resize(1);
  dunefront::sUnitData[kTiled].spriteTileData.front().entries = {{2, "N_WireBarrier_3"}};
  HexTile* tile = tileOfCategory(2);
  ASSERT_NE(tile, nullptr);
  Unit* wire = spawn(kTiled, 0, Spot{tile->getMapPositionX(), tile->getMapPositionY()});
  ASSERT_EQ(drawable(wire)->getDefaultSpriteFrame(), frame("N_WireBarrier_3"));
  // A different frame is set by hand, so that a repeated lookup would be noticed: it would bring
  // N_WireBarrier_3 back.
  drawable(wire)->setDefaultSpriteFrame(frame("N_WireBarrier_1"));
  // The component must be off before the assembled task is sent again, since that task triggers
  // the lookup.
  wire->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_SPRITE_TILE, 0));
  wire->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED));
  EXPECT_EQ(drawable(wire)->getDefaultSpriteFrame(), frame("N_WireBarrier_1"));
}

}  // namespace
}  // namespace switchtest
