/*
 * Checks how a unit's charge component counts its uses per turn and what that leaves of its
 * additional range. The fixture puts one charge-carrying unit on the map, and the tests mostly act
 * on it by scheduling tasks on the unit, so the unit's dispatch to the component is covered too.
 * The range is the record's value minus the uses of this turn; new turns, savegames, captures and
 * switching the component off each affect that count or its reset in their own way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/ComponentType.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace {

// Keeps the first parameter of each task it is registered for, in order of arrival, so a test can
// check both how often a redraw was asked for and with what value.
class RangeRequests : public ITaskHandler {
 public:
  void handleTask(const TaskData& task) override { params.push_back(task.getParam1()); }
  int getPriority() override { return 100; }
  std::vector<int> params;
};

// A unit of the first template with a charge record, its record's range set to 3.
class ChargeComponentTest : public battlefield::UnitWorld {
 protected:
  void SetUp() override {
    UnitWorld::SetUp();
    // A fatal assertion in the base SetUp only returns from that function; without this check the
    // code below would go on with a half-built world.
    if (HasFatalFailure()) return;
    // Looks the template up by its data instead of naming an id, so reordering the unit table does
    // not break the tests.
    for (size_t id = 0; id < dunefront::sUnitData.size(); ++id) {
      if (!dunefront::sUnitData[id].chargeData.empty()) {
        templateId_ = static_cast<int>(id);
        break;
      }
    }
    // Must come before the indexing below: -1 cast to size_t would be a huge index.
    ASSERT_GE(templateId_, 0) << "the shipped flamethrowers carry a charge record";
    // Writes to the global table, not to a copy. The ranges expected in the tests count down from
    // this 3.
    dunefront::sUnitData[static_cast<size_t>(templateId_)].chargeData[0].additionalRange = 3;
    unit_ = makeUnit(templateId_, 0, 3, 3);
    charge_ = ChargeComponent::createChargeComponent(unit_, -1, "charge", 0);
    ASSERT_NE(charge_, nullptr);
    // The unit needs both registrations: the component list and the separate pointer to its
    // charge.
    unit_->addObjectComponent(charge_);
    unit_->setChargeComp(charge_);
  }
  void TearDown() override {
    // The selection may still point to this test's unit, so it is cleared before the base class
    // tears the world down.
    context()->set("active.selection", nullptr);
    UnitWorld::TearDown();
  }

  void newTurn() { unit_->scheduleTask(TaskData(TASK_NEW_TURN)); }

  int templateId_ = -1;
  Unit* unit_ = nullptr;
  ChargeComponent* charge_ = nullptr;
};

// With a range of 3, three uses leave 0 and a fourth leaves -1: the result is not clamped at zero.
// A new turn brings back 3.
TEST_F(ChargeComponentTest, UsesCountDownTheRangeUntilTheNextTurn) {
  EXPECT_EQ(charge_->getType(), COMPONENT_TYPE_CHARGE);
  EXPECT_TRUE(charge_->IsActivated());
  EXPECT_FLOAT_EQ(charge_->getCostMultiplier(),
                  dunefront::sUnitData[static_cast<size_t>(templateId_)].chargeData[0].costMultiplier);
  EXPECT_EQ(charge_->getAdditionalRange(), 3);
  for (int i = 0; i < 3; ++i) charge_->addUses(1);
  EXPECT_EQ(charge_->getAdditionalRange(), 0);
  charge_->addUses(1);
  EXPECT_EQ(charge_->getAdditionalRange(), -1);
  newTurn();
  EXPECT_EQ(charge_->getAdditionalRange(), 3);
}

// A count loaded from a savegame outlasts one new turn and is cleared by the second: 2, 2, then 0.
TEST_F(ChargeComponentTest, ALoadedCountSurvivesTheFirstNewTurnOnly) {
  charge_->addUses(2);
  SerializableUnit snapshot;
  unit_->scheduleTask(UnitSorageTaskData(TASK_SAVE_UNIT_STATE, &snapshot));
  EXPECT_EQ(snapshot.chargeUsesThisTurn, 2);

  // Zeroed so that the 2 expected next can only come from the snapshot.
  charge_->setUsesThisTurn(0);
  unit_->scheduleTask(UnitSorageTaskData(TASK_SAVEGAME_LOADED, &snapshot));
  EXPECT_EQ(charge_->getUsesThisTurn(), 2);
  newTurn();
  EXPECT_EQ(charge_->getUsesThisTurn(), 2);
  newTurn();
  EXPECT_EQ(charge_->getUsesThisTurn(), 0);

  // A snapshot without the value (older data) restores no uses.
  charge_->addUses(1);
  SerializableUnit older;
  unit_->scheduleTask(UnitSorageTaskData(TASK_SAVEGAME_LOADED, &older));
  EXPECT_EQ(charge_->getUsesThisTurn(), 0);
  // The unit's own restore from a snapshot leaves the count alone.
  charge_->addUses(1);
  // The snapshot still holds 2, so a count that stays at 1 shows it was not read.
  unit_->scheduleTask(UnitSorageTaskData(TASK_LOAD_UNIT_STATE, &snapshot));
  EXPECT_EQ(charge_->getUsesThisTurn(), 1);
}

// When this unit is the one capturing, the uses jump to the full range whatever they were, so 0, 1
// or 3 uses all leave 0. When it is the one captured, the count stays: 3 - 1 = 2.
TEST_F(ChargeComponentTest, ACaptureByTheUnitUsesTheChargeUp) {
  Unit* other = makeUnit(0, 1, 4, 4);
  struct Case {
    int stepsTaken;
    bool active;
    int rangeAfter;
  };
  for (const Case& c : {Case{0, true, 0}, Case{1, true, 0}, Case{3, true, 0}, Case{1, false, 2}}) {
    SCOPED_TRACE(std::to_string(c.stepsTaken) + (c.active ? " capturing" : " captured"));
    charge_->setUsesThisTurn(c.stepsTaken);
    // The first unit passed is the capturing one, the second the captured one; the flag swaps the
    // two roles.
    unit_->scheduleTask(
        UnitInteractionTaskData(TASK_CAPTURE_FINISHED, c.active ? unit_ : other, c.active ? other : unit_));
    EXPECT_EQ(charge_->getAdditionalRange(), c.rangeAfter);
  }
}

// A redraw is requested only when the state really changes and the unit is selected. Switching off
// sends 4, switching on sends 3, and repeating a switch sends nothing.
TEST_F(ChargeComponentTest, SwitchingASelectedUnitsChargeRedrawsItsRange) {
  RangeRequests requests;
  unit_->addTaskHandler(TASK_SHOW_RANGES, &requests);
  charge_->enableComponent();
  EXPECT_TRUE(requests.params.empty()) << "enabling while active does nothing";

  charge_->disableComponent();
  EXPECT_TRUE(requests.params.empty()) << "not selected";
  charge_->enableComponent();

  context()->set("active.selection", unit_);
  unit_->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_CHARGE, 0));
  EXPECT_FALSE(charge_->IsActivated());
  EXPECT_EQ(requests.params, std::vector<int>{4});
  charge_->disableComponent();
  EXPECT_EQ(requests.params.size(), 1u);
  // While disabled the turn's count is not reset.
  charge_->addUses(2);
  newTurn();
  EXPECT_EQ(charge_->getUsesThisTurn(), 2);

  unit_->scheduleTask(TaskData(TASK_ENABLE_COMPONENT, COMPONENT_TYPE_CHARGE, 0));
  EXPECT_TRUE(charge_->IsActivated());
  EXPECT_EQ(requests.params, (std::vector<int>{4, 3}));
  // The recorder is a local variable and the unit outlives it, so it has to be unregistered before
  // the test returns.
  unit_->removeTaskHandler(&requests);
}

// The owner's teardown disables the charge after the unit part is gone; the charge must not
// ask that part whether it is selected (the sanitizer build catches the call).
TEST_F(ChargeComponentTest, AUnitTornDownWithItsChargeOnLetsItGoQuietly) {
  Unit* unit = Unit::create();
  unit->setTemplateID(templateId_);
  ChargeComponent* charge = ChargeComponent::createChargeComponent(unit, -1, "charge", 0);
  ASSERT_NE(charge, nullptr);
  unit->addObjectComponent(charge);
  unit->setChargeComp(charge);
  ASSERT_TRUE(charge->IsActivated());
  // The extra reference keeps the charge readable after its unit is gone; the release at the end
  // balances it.
  charge->retain();
  // Nothing here retains the unit, so it is freed when the frame ends and the autorelease pool is
  // drained.
  stepSeconds(kFrameSeconds);
  EXPECT_FALSE(charge->IsActivated());
  charge->release();
}

TEST_F(ChargeComponentTest, OverchargeTilesAnswerMembershipOnAndOffTheMap) {
  HexTile* near = map()->getTile(4, 3);
  HexTile* far = map()->getTile(9, 9);
  charge_->setOverchargeTiles({near});
  // Hands the component its own tiles back; the checks below show that they survive this.
  charge_->setOverchargeTiles(charge_->getOverchargeTiles());
  EXPECT_TRUE(charge_->getHasOverchargeTile(near));
  EXPECT_FALSE(charge_->getHasOverchargeTile(far));
  EXPECT_TRUE(charge_->getHasOverchargeTile(4, 3));
  // Coordinates off the map, below zero or past the edge, and a null tile all answer false.
  EXPECT_FALSE(charge_->getHasOverchargeTile(-1, 3));
  EXPECT_FALSE(charge_->getHasOverchargeTile(400, 3));
  EXPECT_FALSE(charge_->getHasOverchargeTile(nullptr));
  charge_->clearOverchargeTile();
  EXPECT_FALSE(charge_->getHasOverchargeTile(near));
}

// Uses no fixture, since creation without a unit returns null before any world is needed.
TEST(ChargeComponentCreation, NeedsAUnit) {
  EXPECT_EQ(ChargeComponent::createChargeComponent(nullptr, -1, "charge", 0), nullptr);
}

}  // namespace
