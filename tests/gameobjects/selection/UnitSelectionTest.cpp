/*
 * Follows a unit's selection from tap to result: selecting, switching, refusing, voice sounds,
 * long press and planning a move. Taps enter through the map and end in the unit's components, so
 * the tests check the shared selection, the component's own flag and the logged events or tasks.
 * Most tests select a unit first and then watch the second tap, since its effect depends on what
 * is already selected.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SelectionWorld.h"
#include "ShippedTemplates.h"
#include "TaskProbe.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/components/logic/selection/HandleNewMapSelection.h"
#include "gameobjects/components/logic/selection/UnitSelection.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace {

// Returns the first component of the wanted type, or null if the unit has none.
template <class T>
T* componentOf(Unit* unit) {
  for (ObjectComponent* component : unit->getObjectComponents()) {
    if (auto* found = dynamic_cast<T*>(component)) return found;
  }
  return nullptr;
}

// Stands in for the attack, supply, transport and capture components: it takes every offered unit.
class ClaimingComponent : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int index) override {
    if (!ObjectComponent::initForObject(owner, priority, name, index)) return false;
    // Subscribes to the task by which the selected unit is offered a newly tapped one.
    owner->addTaskHandler(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, this);
    return true;
  }
  // Setting this key on the owner's context is the whole answer: it marks the offer as taken, and
  // the selection then stays where it is.
  void handleTask(const TaskData&) override { getOwner()->getContext()->setInt("selection.handled", 1); }
};

class UnitSelectionTest : public SelectionWorld {};

TEST_F(UnitSelectionTest, TappingASecondOwnUnitMovesTheSelection) {
  Unit* first = ownUnit(shipped::kTank, 3, 3);
  Unit* second = ownUnit(shipped::kTank, 5, 3);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  tapTile(3, 3);
  ASSERT_EQ(selection(), first);
  // Leaves only the second tap in the log, so the full event order can be compared.
  events.clear();
  TaskProbe offered(first, {OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION});
  tapTile(5, 3);
  // The selected unit is asked exactly once whether it wants the tapped one; nothing takes it
  // here, so the selection moves on.
  EXPECT_EQ(offered.seen.size(), 1u);
  EXPECT_EQ(selection(), second);
  // The map-selection component answers the unselected task before the deselected event goes out.
  EXPECT_EQ(eventIds(),
            (std::vector<int>{EVENT_TILE_TAPPED, EVENT_UNIT_UNSELECTING, EVENT_TILE_DESELECTED, EVENT_UNIT_DESELECTED,
                              EVENT_SELECTION_CHANGED, EVENT_UNIT_SELECTED, EVENT_SELECTION_CHANGED}));
  EXPECT_FALSE(componentOf<UnitSelection>(first)->isSelected());
  EXPECT_TRUE(componentOf<UnitSelection>(second)->isSelected());
}

TEST_F(UnitSelectionTest, AClaimedTapKeepsTheSelection) {
  Unit* first = ownUnit(shipped::kTank, 3, 3);
  // Belongs to player 1, a target as an attack would have.
  Unit* target = ownUnit(shipped::kTank, 5, 3, 1);
  clearFog(5, 3);
  // Added before the first tap, so the component is listening when the second tap offers the
  // target.
  auto* claim = ObjectComponent::createComponentForObject<ClaimingComponent>(first, 0, "claim", 0);
  first->addObjectComponent(claim);
  tapTile(3, 3);
  ASSERT_EQ(selection(), first);
  tapTile(5, 3);
  EXPECT_EQ(selection(), first);
  EXPECT_FALSE(componentOf<UnitSelection>(target)->isSelected());
}

TEST_F(UnitSelectionTest, AnUnselectableTemplateSelectsNothing) {
  Unit* unit = ownUnit(shipped::kTank, 3, 3);
  ASSERT_NE(unit, nullptr);
  // The tables are loaded afresh for every test, so the change stays in this one.
  auto* data = const_cast<dunefront::UnitData*>(dunefront::UnitData::get(shipped::kTank));
  // Changed after the unit was built, so the flag must be read from the template at the time of
  // the tap.
  data->notSelectable = true;
  tapTile(3, 3);
  EXPECT_EQ(selection(), nullptr);
  EXPECT_FALSE(componentOf<UnitSelection>(unit)->isSelected());
  data->notSelectable = false;
}

TEST_F(UnitSelectionTest, AddSoundsKeepsNamesEndingInZeroOneOrTwo) {
  Unit* unit = ownUnit(shipped::kTank, 3, 3);
  UnitSelection* selection = componentOf<UnitSelection>(unit);
  selection->addSounds({"tank_yes1", "tank_yes2", "tank_yesx", "", "tank_go0"});
  // "tank_yesx" ends in a letter and the empty name has no last character, so both are dropped;
  // the others keep their order.
  EXPECT_EQ(selection->getSounds(), (std::vector<std::string>{"tank_yes1", "tank_yes2", "tank_go0"}));
}

TEST_F(UnitSelectionTest, VoicesPlayOnTheFirstSeventhAndThirteenthSelectionWithoutTheGameGenerator) {
  Unit* unit = ownUnit(shipped::kTank, 3, 3);
  UnitSelection* selection = componentOf<UnitSelection>(unit);
  selection->addSounds({"tank_yes1", "tank_yes2"});
  dunefront::Utility::setRandomSeed(1234);
  // A reference draw: the seed is set again afterwards, and the draw at the end must give the same
  // number. Had a voice used the game's generator in between, its sequence would have moved on and
  // the values would differ.
  const int before = dunefront::Utility::getRandom()->random(1 << 20);
  dunefront::Utility::setRandomSeed(1234);
  std::vector<int> voiced;
  // The play count starts at 0. Selection 1 finds 0, plays and sets it to 5; selections 2 to 6
  // lower it to 0 in silence; selection 7 plays again, and so does 13.
  for (int n = 1; n <= 13; ++n) {
    // Read before the tap, because the selection itself changes the count.
    const int countBefore = UnitSelection::getPlayCount();
    tapTile(3, 3);  // selects, as the owner's tap
    ASSERT_TRUE(selection->isSelected());
    if (countBefore < 1) voiced.push_back(n);
    EXPECT_EQ(UnitSelection::getPlayCount(), countBefore < 1 ? 5 : countBefore - 1);
    tapTile(3, 3);  // deselects
    ASSERT_FALSE(selection->isSelected());
  }
  EXPECT_EQ(voiced, (std::vector<int>{1, 7, 13}));
  EXPECT_EQ(dunefront::Utility::getRandom()->random(1 << 20), before);
}

TEST_F(UnitSelectionTest, ALongPressOnALoneUnitSelectsItAndShowsItsFireRange) {
  Unit* unit = ownUnit(shipped::kTank, 3, 3);
  TaskProbe ranges(unit, {TASK_SHOW_FIRE_RANGE, TASK_HIDE_FIRE_RANGE});
  // Sent straight to the unit with nothing selected, so the long press has to make the selection
  // as well.
  unit->scheduleTask(TaskData(TASK_LONG_PRESS, 0, 0));
  EXPECT_EQ(selection(), unit);
  EXPECT_TRUE(componentOf<UnitSelection>(unit)->isLongPressed());
  // The unit becomes the receiver of the touches that follow.
  EXPECT_EQ(TouchTimer::sharedInstance()->getDelegatedTouchReceiver(), unit);
  unit->scheduleTask(TaskData(TASK_LONG_PRESS_RELEASED, 0, 0));
  ASSERT_EQ(ranges.seen.size(), 2u);
  EXPECT_EQ(ranges.seen[0].task, TASK_SHOW_FIRE_RANGE);
  EXPECT_EQ(ranges.seen[1].task, TASK_HIDE_FIRE_RANGE);
  // The timer is a shared instance and would otherwise keep this unit as receiver after the test.
  TouchTimer::sharedInstance()->unregisterTouchReceivers();
}

TEST_F(UnitSelectionTest, TapsOnTilesPlanThenStartTheMove) {
  Unit* unit = ownUnit(shipped::kTank, 3, 3);
  tapTile(3, 3);
  ASSERT_EQ(selection(), unit);
  for (int x : {4, 5}) {
    clearFog(x, 3);
    // The tiles are marked as reachable by hand, so the test chooses which ones accept a plan.
    map()->getTile(x, 3)->setIsWithinCurrentPathArea(true);
  }
  TaskProbe tasks(unit, {TASK_HUD_FUEL_PREVIEW, TASK_START_MOVEMENT});
  events.clear();
  tapTile(5, 3);
  EXPECT_NE(dynamic_cast<Path*>(unit->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH)), nullptr);
  // The logged argument is the tile's column, 5 for the tile at (5, 3).
  EXPECT_EQ(events.back(), std::make_pair(static_cast<int>(EVENT_TILE_SELECTED), 5));
  ASSERT_EQ(tasks.count(TASK_HUD_FUEL_PREVIEW), 1);
  EXPECT_EQ(componentOf<HandleNewMapSelection>(unit)->getLastTileX(), 5);

  // Another reachable tile replaces the plan; the same one again starts the move.
  tapTile(4, 3);
  // The preview is sent again for the new plan, and the remembered tile changes from column 5 to
  // column 4, so the next tap on column 4 counts as a repeat.
  EXPECT_EQ(tasks.count(TASK_HUD_FUEL_PREVIEW), 2);
  EXPECT_EQ(componentOf<HandleNewMapSelection>(unit)->getLastTileX(), 4);
  EXPECT_EQ(tasks.count(TASK_START_MOVEMENT), 0);
  tapTile(4, 3);
  // Only the repeated tap starts the movement.
  EXPECT_EQ(tasks.count(TASK_START_MOVEMENT), 1);
}

TEST_F(UnitSelectionTest, ATileOutsideThePathAreaOrAnotherPlayersTurnDeselects) {
  struct Case {
    const char* name;
    int row;
    bool otherPlayersTurn;
  };
  // Each case has a single reason to refuse: in row 3 the tile is outside the path area on the
  // player's own turn, in row 5 it is inside the area but the other player is on turn.
  for (const Case& c : {Case{"outside the area", 3, false}, Case{"not on turn", 5, true}}) {
    SCOPED_TRACE(c.name);
    Unit* unit = ownUnit(shipped::kTank, 3, c.row);
    tapTile(3, c.row);
    ASSERT_EQ(selection(), unit);
    clearFog(4, c.row);
    // The turn flag doubles as the area flag, so the tile is reachable exactly when the turn is
    // the thing being tested.
    map()->getTile(4, c.row)->setIsWithinCurrentPathArea(c.otherPlayersTurn);
    if (c.otherPlayersTurn) setActivePlayer(player(1));
    // Goes directly to the unit, so the outcome does not depend on how the map would route a tap.
    unit->scheduleTask(TaskData(TASK_TOUCH_MOVED, 4, c.row));
    EXPECT_EQ(selection(), nullptr);
    EXPECT_FALSE(componentOf<UnitSelection>(unit)->isSelected());
    // Restores tile and active player, because both cases run in the same world.
    map()->getTile(4, c.row)->setIsWithinCurrentPathArea(false);
    setActivePlayer(player(0));
  }
}

}  // namespace
