/*
 * Drives a squad leader component with scheduled tasks and dispatched events, then counts which
 * units an order ran for. The cases cover the limits per turn, the loss of the leader or a member,
 * a leader that is carried, and camouflage. Orders reach the members through the leader's squad,
 * while setOrder() gives the leader an order of its own with a separate limit. The event
 * dispatcher and the clock source are shared beyond a single case, so TearDown detaches the
 * fixture from both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MoveOrderWorld.h"
#include "RecordingReceiver.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/components/ai/SquadLeaderComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace {

// Counts its executions per unit and never completes.
class CountingOrder : public Order {
 public:
  static CountingOrder* make() {
    auto* order = new CountingOrder();
    order->autorelease();
    return order;
  }
  int getType() const override { return ORDER_TYPE_MOVE; }
  // Ids are stored instead of pointers, so the runs can still be searched for a unit that has been
  // freed.
  void execute(Unit* unit) override {
    Order::execute(unit);
    runs.push_back(unit->getID());
  }
  int runsOf(const Unit* unit) const { return static_cast<int>(std::count(runs.begin(), runs.end(), unit->getID())); }

  std::vector<int> runs;
};

class SquadLeaderTest : public MoveOrderWorld {
 protected:
  void TearDown() override {
    // The receiver is a member of this fixture and the dispatcher is not, so it has to be
    // unregistered before the fixture is destroyed.
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&events_);
    // A case may install a clock that refers to its local variables, which are gone by now.
    SquadLeaderComponent::setClockSource(nullptr);
    MoveOrderWorld::TearDown();
  }
  SquadLeaderComponent* lead(Unit* unit) {
    SquadLeaderComponent* leader = SquadLeaderComponent::createSquadLeaderComponent(unit, 0, "squadLeader");
    // An ASSERT cannot be used here, since those macros return without a value and this helper
    // returns a pointer.
    EXPECT_NE(leader, nullptr);
    unit->addObjectComponent(leader);
    unit->setSquadLeaderComp(leader);
    return leader;
  }
  static void newTurn() {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, nullptr));
  }
  bool inSquad(const Unit* unit, int squadId) {
    const std::vector<Unit*>& members = squad(squadId)->getSquadMembers();
    return std::find(members.begin(), members.end(), unit) != members.end();
  }

  // Declared before events_, which is built with a reference to it; members are destroyed in
  // reverse order, so the log outlives the receiver.
  std::vector<std::string> log_;
  eventtest::RecordingReceiver events_{"leader", log_};
};

TEST_F(SquadLeaderTest, ALeaderLostDuringItsSidesTurnIsRetiredWhenTheCalculationEnds) {
  Unit* leader = spawn(kInfantry, 1, 1, 1, 2);
  Unit* plain = spawn(kInfantry, 1, 2, 1, 2);
  spawn(kInfantry, 1, 3, 1, 2);
  lead(leader);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(&events_, EVENT_UNIT_DEFERRED_CLEANUP, 0);
  dispatcher->registerEventReceiver(&events_, EVENT_AI_CALCULATION_FINISHED, 0);
  ASSERT_TRUE(ai()->isMyTurn());

  // The two losses are treated differently during the side's own turn. The plain unit leaves squad
  // 2 at once and is cleaned up in the next drain, while the leader stays in the squad, and its
  // clean-up waits, until the calculation has finished.
  for (Unit* lost : {leader, plain}) dispatcher->sendMessage(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, lost));
  EXPECT_TRUE(inSquad(leader, 2)) << "kept until the calculation is over";
  EXPECT_FALSE(inSquad(plain, 2));

  std::vector<Unit*> cleanedUp;
  events_.reaction = [&](const Message& m) {
    // The receiver also hears the end of the calculation, which is not counted as a clean-up, so
    // only unit messages are collected.
    if (const auto* unitMessage = dynamic_cast<const UnitMessage*>(&m)) cleanedUp.push_back(unitMessage->getUnit());
  };
  drainEvents();
  EXPECT_EQ(cleanedUp, (std::vector<Unit*>{plain})) << "the leader's clean-up waits";

  dispatcher->sendMessage(PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, ai()));
  const auto finished = [&] { return std::find(log_.begin(), log_.end(), "leader:8") != log_.end(); };
  // The limit of 20 frames turns a calculation that never ends into a failed assertion instead of
  // an endless loop.
  for (int i = 0; i < 20 && !finished(); ++i) stepSeconds(kFrameSeconds);
  ASSERT_TRUE(finished());
  EXPECT_FALSE(inSquad(leader, 2));
  drainEvents();
  EXPECT_EQ(cleanedUp, (std::vector<Unit*>{plain, leader}));
  // The reaction refers to cleanedUp, which ends with this body, while events_ lives as long as
  // the fixture.
  events_.reaction = nullptr;
}

TEST_F(SquadLeaderTest, ASquadStepHandsTheMainOrderToTheMembersWithinItsLimits) {
  const struct {
    const char* name;
    float secondsPerReading;  // of the injected processor clock
    int runsPerMember;
  } cases[] = {
      {"within the budget: five steps a turn", 0.0f, 5},
      {"a step that spends the budget is the last", 4.0f, 1},
  };
  int squadId = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float now = 0.0f;
    // Every reading moves the clock on by the same amount. At 0 no time passes and only the step
    // count ends the turn's work; at 4 seconds a reading, the first step already uses up the
    // budget.
    SquadLeaderComponent::setClockSource([&now, &c] { return now += c.secondsPerReading; });
    Unit* carrier = spawn(kTruck, 1, 8, squadId, 9);
    SquadLeaderComponent* leader = lead(carrier);
    std::vector<Unit*> members = {spawn(kInfantry, 1, 1, squadId, squadId), spawn(kInfantry, 1, 2, squadId, squadId)};
    for (Unit* member : members) leader->getSquad().addSquadMember(member);
    CountingOrder* order = CountingOrder::make();
    ASSERT_TRUE(leader->getSquad().addMainOrder(order));

    // One scheduled task is enough for all steps: with the clock standing still, each member gets
    // five runs from this single call.
    carrier->scheduleTask(TaskData(TASK_SQUAD_AI_STEP, TaskData::floatToParam(0.0f), 0));
    for (Unit* member : members) EXPECT_EQ(order->runsOf(member), c.runsPerMember);
    ASSERT_NE(leader->getLastMainOrderData(), nullptr);
    EXPECT_EQ(leader->getLastMainOrderData()->getOrderId(), order->getID());

    // The turn's five steps are spent, so this task adds nothing. After newTurn() the next one
    // brings another five, 10 in all.
    carrier->scheduleTask(TaskData(TASK_SQUAD_AI_STEP, TaskData::floatToParam(0.0f), 0));
    if (c.secondsPerReading == 0.0f) {
      EXPECT_EQ(order->runsOf(members[0]), c.runsPerMember) << "no sixth step in a turn";
      newTurn();
      carrier->scheduleTask(TaskData(TASK_SQUAD_AI_STEP, TaskData::floatToParam(0.0f), 0));
      EXPECT_EQ(order->runsOf(members[0]), 2 * c.runsPerMember) << "a new turn starts the count again";
    }
    // The number serves as both row and squad, so the next pass gets free tiles and a squad
    // without the earlier members.
    squadId += 2;
  }
}

TEST_F(SquadLeaderTest, AMemberThatLeavesTheMatchLeavesTheLeadersSquad) {
  const GameEvent leaving[] = {EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED};
  int squadId = 2;
  for (GameEvent event : leaving) {
    SCOPED_TRACE(event);
    Unit* carrier = spawn(kTruck, 1, 8, squadId, 9);
    SquadLeaderComponent* leader = lead(carrier);
    Unit* gone = spawn(kInfantry, 1, 1, squadId, squadId);
    Unit* staying = spawn(kInfantry, 1, 2, squadId, squadId);
    leader->getSquad().addSquadMember(gone);
    leader->getSquad().addSquadMember(staying);
    CountingOrder* order = CountingOrder::make();
    ASSERT_TRUE(leader->getSquad().addMainOrder(order));
    // Read now, because the unit may no longer exist when the runs are checked.
    const int goneId = gone->getID();
    if (event == EVENT_UNIT_DESTROYED) {
      UnitFactory::sharedInstance()->destroyUnit(gone);
    } else {
      UnitFactory::sharedInstance()->removeUnit(gone, false);
    }
    stepSeconds(0.5f);  // the unit is freed; the leader must not reach for it
    EXPECT_EQ(leader->getSquad().getSquadMembers(), (std::vector<Unit*>{staying}));
    carrier->scheduleTask(TaskData(TASK_SQUAD_AI_STEP, TaskData::floatToParam(0.0f), 0));
    // Searches the ids directly, since runsOf() would have to read the id from the freed unit.
    EXPECT_EQ(std::count(order->runs.begin(), order->runs.end(), goneId), 0);
    EXPECT_GE(order->runsOf(staying), 1);
    squadId += 2;
  }
}

TEST_F(SquadLeaderTest, TheLeadersOwnOrderRunsFifteenTimesATurnAndNeverWhileCarried) {
  Unit* unit = spawn(kInfantry, 1, 2, 2, 2);
  SquadLeaderComponent* leader = lead(unit);
  CountingOrder* order = CountingOrder::make();
  leader->setOrder(order);
  // Here each task runs the leader's own order at most once, and 15 of the 20 get through.
  for (int i = 0; i < 20; ++i) unit->scheduleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
  EXPECT_EQ(order->runsOf(unit), 15);

  // The new turn lifts the limit, so the count staying at 15 below comes from being carried and
  // not from a spent allowance. It also shows that the squad step did not run the leader's own
  // order.
  newTurn();
  unit->scheduleTask(TaskData(TASK_SQUAD_AI_STEP, TaskData::floatToParam(0.0f), 0));
  Unit* truck = spawn(kTruck, 1, 5, 5, 9);
  load(truck, unit);
  unit->scheduleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
  EXPECT_EQ(order->runsOf(unit), 15);
}

TEST_F(SquadLeaderTest, ASquadStepKeepsTheLeadersCamouflageCountWithTheComputersRules) {
  constexpr int kOasis = 4;  // camouflage allowed
  std::vector<std::vector<int>> rows(7, std::vector<int>(9, 0));
  // The three members stand on this row, where camouflage is possible; the leader is on row 6,
  // outside it.
  rows[2] = std::vector<int>(9, kOasis);
  useMap(rows);
  AiPlayer::setSeedSource([] { return 7ul; });
  Unit* unit = spawn(kInfantry, 1, 8, 6, 9);
  SquadLeaderComponent* leader = lead(unit);
  std::vector<Unit*> members = {spawn(kInfantry, 1, 1, 2, 2), spawn(kInfantry, 1, 4, 2, 2),
                                spawn(kInfantry, 1, 7, 2, 2)};
  for (Unit* member : members) leader->getSquad().addSquadMember(member);
  leader->getSquad().setCamouflageCount(2);
  unit->scheduleTask(TaskData(TASK_SQUAD_AI_STEP, TaskData::floatToParam(0.0f), 0));
  stepSeconds(0.5f);
  // All three members could hide, so exactly two shows that the count of 2 is a limit as well as a
  // goal.
  EXPECT_EQ(std::count_if(members.begin(), members.end(), [](const Unit* m) { return m->isCamouflaged(); }), 2);
}

}  // namespace
