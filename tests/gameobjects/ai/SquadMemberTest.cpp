/*
 * Tests one squad member component on one unit, then the attack priority maps on their own. Tasks
 * go straight to handleTask(), and the test order reports back inside execute(), so the results
 * can be read as soon as the call returns. Together the cases show who is told when an order ends
 * its run, who owns a held order, how many runs a turn allows, and when the main order takes over
 * from the unit's own. The priority maps are static, so that test clears them itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GroundUnit.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

// Counts its runs and finishes after a set number of them.
class CountingOrder : public Order {
 public:
  static CountingOrder* make(int finishAfter) {
    auto* order = new CountingOrder();
    order->finishAfter_ = finishAfter;
    order->autorelease();
    return order;
  }
  int getType() const override { return ORDER_TYPE_MOVE; }
  void execute(Unit* unit) override {
    Order::execute(unit);
    executors.push_back(unit);
    // Completion is set before the callback, so the continuation already sees a finished order.
    // With -1 the comparison never holds and the order stays open.
    if (static_cast<int>(executors.size()) == finishAfter_) setOrderCompleted();
    callCompletion(unit);
  }
  std::vector<Unit*> executors;

 private:
  int finishAfter_ = -1;
};

class SquadMemberTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_NE(buildTinyMap(3, 3), nullptr);
    owner_ = battlefield::TestPlayer::create(0, 0, true);
    owner_->retain();
    unit_ = battlefield::makeGroundUnit(map(), 1, owner_, 1, 1);
    // The fixture keeps its own references to the owner, the unit and the component, so they
    // outlast the autorelease pool until TearDown.
    unit_->retain();
    ASSERT_FALSE(unit_->isDead());
    unit_->setSquadId(4);
    member_ = SquadMemberComponent::createSquadMemberComponent(unit_, 0, "squadMember");
    ASSERT_NE(member_, nullptr);
    member_->retain();
    unit_->setSquadMemberComp(member_);
  }
  void TearDown() override {
    // The unit gives up the component, both as squad member and as task handler, before the
    // component's reference is released, so it is not left pointing at a freed object.
    unit_->setSquadMemberComp(nullptr);
    unit_->removeTaskHandler(member_);
    member_->release();
    unit_->release();
    owner_->release();
    OrderEventHandler::purgeInstance();
    MapFixture::TearDown();
  }

  Player* owner_ = nullptr;
  Unit* unit_ = nullptr;
  SquadMemberComponent* member_ = nullptr;
};

TEST_F(SquadMemberTest, ExecuteOrderInstallsTheSquadContinuationOnlyWhenAsked) {
  std::vector<const char*> calls;
  member_->completionCallback = [&](bool skip, Unit* executor, Order*) {
    EXPECT_FALSE(skip);
    EXPECT_EQ(executor, unit_);
    calls.push_back("squad");
  };
  struct Case {
    bool install;
    const char* expected;
  };
  for (const Case& c : {Case{true, "squad"}, Case{false, "parent"}}) {
    calls.clear();
    CountingOrder* order = CountingOrder::make(-1);
    order->setCompletionCallback([&](bool, Unit*, Order*) { calls.push_back("parent"); });
    // Installing the squad continuation replaces the callback set on the order and does not add to
    // it: each pass sees exactly one call, "squad" or "parent". The executor is set either way.
    member_->executeOrder(order, c.install);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_STREQ(calls[0], c.expected);
    EXPECT_EQ(order->getExecutor(), unit_);
  }
}

TEST_F(SquadMemberTest, AHeldOrderTakesTheOwnersSquadAndIsReleasedWithTheComponent) {
  CountingOrder* order = CountingOrder::make(-1);
  // This extra reference keeps the order alive after the component lets go, so that its count can
  // still be read.
  order->retain();
  member_->setOrder(order);
  EXPECT_EQ(order->getSquadId(), 4);
  const unsigned held = order->getReferenceCount();
  member_->removeThisComponent();
  EXPECT_EQ(order->getReferenceCount(), held - 1);
  EXPECT_EQ(member_->getOrder(), nullptr);
  EXPECT_TRUE(member_->isRemoved());
  order->release();
}

TEST_F(SquadMemberTest, TheSelfDrivenLoopStopsAfterSixteenRunsPerTurn) {
  CountingOrder* main = CountingOrder::make(-1);
  member_->setMainOrder(main);
  // Each task runs the main order once until the 16 runs of the turn are used up, so the last four
  // do nothing. After resetOrderExecutions() one more task gives run 17.
  for (int i = 0; i < 20; ++i) member_->handleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
  EXPECT_EQ(main->executors.size(), 16u);
  member_->handleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(main->executors.size(), 16u);

  member_->resetOrderExecutions();
  member_->handleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
  EXPECT_EQ(main->executors.size(), 17u);
  // The allowance was just renewed, so it is the removed state alone that makes the component
  // ignore the next task.
  member_->setAsRemoved();
  member_->handleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
  EXPECT_EQ(main->executors.size(), 17u);
}

TEST_F(SquadMemberTest, ACompletedOwnOrderIsDroppedAndTheMainOrderRunsWithoutMoving) {
  CountingOrder* own = CountingOrder::make(2);
  CountingOrder* main = CountingOrder::make(-1);
  member_->setOrder(own);
  member_->setMainOrder(main);
  // First pass: the own order has run once of its two times and stays in place, and the main order
  // runs after it.
  member_->handleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
  EXPECT_EQ(own->executors.size(), 1u);
  EXPECT_EQ(main->executors.size(), 1u) << "the unfinished own order runs the main order in full";
  EXPECT_TRUE(main->getExecuteMoveOrder());
  member_->handleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
  EXPECT_EQ(member_->getOrder(), nullptr);
  // Finishing the own order sends the loop to itself again, which now runs the main order.
  EXPECT_EQ(main->executors.size(), 2u);
  // Two tasks were sent, but the second one finished the own order and started a further pass, so
  // three executions are counted.
  EXPECT_EQ(member_->getOrderExecutions(), 3);
}

// Each vector holds one value or none, and the loops that apply them set no entry for an empty
// one.
struct PriorityCase {
  const char* name;
  std::vector<int> templatePriority;  // empty: none set
  std::vector<int> unitPriority;
  std::vector<int> orderPriority;
  int lowest;
  bool excluded;
};

// The result is the smallest of the three entries and 0, so a lone 30 gives 0, and 10, 20 and -101
// give -101. A unit is excluded from -100 downwards; -99 is still allowed.
TEST(AttackPriorityTest, TheLowestOfTheThreeMapsDecides) {
  const PriorityCase cases[] = {
      {"nothing set", {}, {}, {}, 0, false},
      {"template -100", {-100}, {}, {}, -100, true},
      {"template -99", {-99}, {}, {}, -99, false},
      {"a unit 50 does not lift a template -100", {-100}, {50}, {}, -100, true},
      {"the order's own entry", {10}, {20}, {-101}, -101, true},
      {"positive only", {30}, {}, {}, 0, false},
  };
  Unit* unit = Unit::create();
  unit->retain();
  unit->setID(12);
  unit->setTemplateID(3);
  for (const PriorityCase& c : cases) {
    // Entries would otherwise carry over to the next row. Two calls are needed because the first
    // leaves the orders' map untouched.
    AttackOrder::clearPriorities();
    AttackOrder::clearPrioritiesOrder();
    // The last argument chooses the key: true stores under a template id, here 3, and false under
    // a unit id, here 12.
    for (int value : c.templatePriority) AttackOrder::setPriority(3, value, true);
    for (int value : c.unitPriority) AttackOrder::setPriority(12, value, false);
    for (int value : c.orderPriority) AttackOrder::setPriorityOrder(12, value);
    EXPECT_EQ(AttackOrder::getLowestPrioritieForUnit(unit), c.lowest) << c.name;
    EXPECT_EQ(AttackOrder::isExcludedFromAttacks(unit), c.excluded) << c.name;
  }
  // An id without an entry reads as 0, the neutral value.
  EXPECT_EQ(AttackOrder::getPriorityTemplateId(99), 0);
  EXPECT_EQ(AttackOrder::getPriorityUnitId(99), 0);
  AttackOrder::setPriorityOrder(12, -5);
  AttackOrder::clearPriorities();
  EXPECT_TRUE(AttackOrder::getPriorityMapTemplateId().empty());
  EXPECT_EQ(AttackOrder::getPriorityMapUnitIdOrder().size(), 1u) << "the orders' map is cleared on its own";
  AttackOrder::clearPrioritiesOrder();
  unit->release();
}

}  // namespace
