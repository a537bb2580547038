/*
 * Drives the map through scheduled tasks and checks how it routes taps, zooms and scrolls. Taps go
 * from the map to the tapped tile, to its unit or to the selected unit, depending on script tiles,
 * interaction mode and active player. Scroll and zoom tests read the map's position and scale
 * afterwards, so they set the scale to 1 before they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SelectionWorld.h"
#include "ShippedTemplates.h"
#include "TaskProbe.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/ZoomTaskData.h"
#include "gameobjects/components/logic/MapControlComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

class MapControlTest : public SelectionWorld {
 protected:
  // Task parameters are integers, so the two offsets are packed with floatToParam.
  void scroll(float dx, float dy) {
    map()->scheduleTask(TaskData(TASK_MAP_SCROLL, TaskData::floatToParam(dx), TaskData::floatToParam(dy)));
  }
};

TEST_F(MapControlTest, ScriptTilesRestrictTapsAndDeselectAUnitOnThem) {
  Unit* selected = ownUnit(shipped::kTank, 3, 3);
  Unit* other = ownUnit(shipped::kTank, 6, 3);
  tapTile(3, 3);
  ASSERT_EQ(selection(), selected);
  // The disable task comes first; each enable task then adds one tile that may still take taps,
  // here (3, 3) and (4, 3).
  map()->scheduleTask(TaskData(TASK_DISABLE_MAP_TILES));
  map()->scheduleTask(TaskData(TASK_ENABLE_MAP_TILE, 3, 3));
  map()->scheduleTask(TaskData(TASK_ENABLE_MAP_TILE, 4, 3));
  EXPECT_EQ(map()->getMapControlComponent()->getAnzBlockingTiles(), 2);
  TaskProbe otherTaps(other, {TASK_TAP});
  // Drops the events of the selecting tap, so the count below covers the refused one only.
  events.clear();
  tapTile(6, 3);
  EXPECT_TRUE(otherTaps.seen.empty());
  const std::vector<int> seen = eventIds();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), static_cast<int>(EVENT_TILE_TAPPED)), 0);
  // The selected unit stands on a script tile: the refused tap reaches it and deselects it.
  EXPECT_EQ(selection(), nullptr);
  // Without any enable task after it, the disable task empties the list, and the count returns to
  // 0.
  map()->scheduleTask(TaskData(TASK_DISABLE_MAP_TILES));
  EXPECT_EQ(map()->getMapControlComponent()->getAnzBlockingTiles(), 0);
}

// A guide step that lets no tile take taps names one off the map; those coordinates are no point.
TEST_F(MapControlTest, AnOffMapScriptTileLetsNoTileTakeATap) {
  Unit* unit = ownUnit(shipped::kTank, 3, 3);
  ASSERT_NE(unit, nullptr);
  map()->scheduleTask(TaskData(TASK_DISABLE_MAP_TILES));
  map()->scheduleTask(TaskData(TASK_ENABLE_MAP_TILE, -1, -1));
  // The off-map entry still counts as one, so the restriction is in force although no tile on the
  // map can match it.
  EXPECT_EQ(map()->getMapControlComponent()->getAnzBlockingTiles(), 1);
  tapTile(3, 3);
  EXPECT_EQ(selection(), nullptr);
  map()->scheduleTask(TaskData(TASK_DISABLE_MAP_TILES));
  // The same tap that failed above now selects, so it was the script tile that stopped it and not
  // the unit.
  tapTile(3, 3);
  EXPECT_EQ(selection(), unit);
}

TEST_F(MapControlTest, AMovingInteractionModeSendsTheTileToTheSelectedUnit) {
  Unit* selected = ownUnit(shipped::kTank, 3, 3);
  Unit* other = ownUnit(shipped::kTank, 5, 3);
  tapTile(3, 3);
  ASSERT_EQ(selection(), selected);
  // In this mode the selected unit receives the tapped tile's column and row as a touch move, and
  // the unit standing on that tile hears nothing of the tap.
  selected->getContext()->setInt("unit.interactionmode", 1200);
  TaskProbe moved(selected, {TASK_TOUCH_MOVED});
  TaskProbe otherTaps(other, {TASK_TAP});
  tapTile(5, 3);
  ASSERT_EQ(moved.seen.size(), 1u);
  EXPECT_EQ(moved.seen.front().param1, 5);
  EXPECT_EQ(moved.seen.front().param2, 3);
  EXPECT_TRUE(otherTaps.seen.empty());
  EXPECT_EQ(selected->getContext()->getInt("touch.from.player"), 0);
}

TEST_F(MapControlTest, ATapOutsideTheMapReachesTheSelectedUnit) {
  Unit* selected = ownUnit(shipped::kTank, 3, 3);
  tapTile(3, 3);
  ASSERT_EQ(selection(), selected);
  // A screen point far outside the map, so no tile is found; the tap still goes to the selection,
  // which gives itself up.
  map()->scheduleTask(TaskData(TASK_TAP, TaskData::floatToParam(-5000.0f), TaskData::floatToParam(-5000.0f)));
  EXPECT_EQ(selection(), nullptr);
}

TEST_F(MapControlTest, ATapWithoutPlayersOrSelectionDoesNothing) {
  Unit* unit = ownUnit(shipped::kTank, 3, 3);
  ASSERT_NE(unit, nullptr);
  // The unit is built while a player is still active; only the tap happens without one.
  setActivePlayer(nullptr);
  TaskProbe taps(unit, {TASK_TAP});
  tapTile(3, 3);
  EXPECT_TRUE(taps.seen.empty());  // not visible to an active player that is not there
  EXPECT_EQ(selection(), nullptr);
}

TEST_F(MapControlTest, PinchesAreDampedAndCapped) {
  const float window = cocos2d::Director::getInstance()->getWinSize().width - 100.0f;
  const float mapWidth = map()->getTileWidth() * static_cast<float>(map()->getMapWidth());
  struct Case {
    float factor;
    float expected;
  };
  for (const Case& c : {Case{1.4f, 1.3f}, Case{2.0f, 1.5f}}) {
    SCOPED_TRACE(c.factor);
    map()->setScale(1.0f);
    map()->scheduleTask(ZoomTaskData(TASK_MAP_ZOOM, c.factor, 0.0f, 0.0f));
    // The lower zoom limit depends on window and map width and is itself capped at 1.5. With a
    // window value of 900 and a map 1000 wide it is 0.9, and a factor of 1.4 gives 1.3; with a map
    // 500 wide the limit of 1.8 is cut to 1.5, which then wins.
    const float lower = window / mapWidth;
    EXPECT_NEAR(map()->getScale(), std::max(c.expected, std::min(lower, 1.5f)), 1e-4);
  }
  map()->setScale(1.0f);
  map()->scheduleTask(ZoomTaskData(TASK_MAP_ZOOM, 0.1f, 0.0f, 0.0f));
  // Zooming far out must stop at the larger of 0.45 and the window limit; the small addition
  // absorbs float rounding.
  EXPECT_GE(map()->getScale() + 1e-4f, std::max(0.45f, std::min(window / mapWidth, 1.5f)));
}

TEST_F(MapControlTest, ADragGlidesOnByTenLastStepsUntilTheNextStep) {
  map()->setScale(1.0f);
  const cocos2d::Vec2 start = map()->getPosition();
  scroll(4.0f, -2.0f);
  EXPECT_EQ(map()->getPosition(), start + cocos2d::Vec2(4, -2));
  // Ten times the last step of (4, -2) is (40, -20). The target is then aligned to the map border,
  // as the glide may end there sooner.
  cocos2d::Vec2 target = map()->getPosition() + cocos2d::Vec2(40, -20);
  map()->alignTargetPositionToMapBorder(target, map()->getScale());
  map()->scheduleTask(TaskData(TASK_MAP_SCROLL_ENDED));
  ASSERT_NE(map()->getActionByTag(MapControlComponent::GLIDE_ACTION_TAG), nullptr);
  // Long enough for the glide to have arrived, so the end position can be compared.
  stepSeconds(0.35f);
  EXPECT_NEAR(map()->getPosition().x, target.x, 1e-3);
  EXPECT_NEAR(map()->getPosition().y, target.y, 1e-3);

  // A second glide is started only to be interrupted: the next scroll step must remove the running
  // action, or both would move the map.
  map()->scheduleTask(TaskData(TASK_MAP_SCROLL_ENDED));
  ASSERT_NE(map()->getActionByTag(MapControlComponent::GLIDE_ACTION_TAG), nullptr);
  scroll(1.0f, 1.0f);
  EXPECT_EQ(map()->getActionByTag(MapControlComponent::GLIDE_ACTION_TAG), nullptr);
}

}  // namespace
