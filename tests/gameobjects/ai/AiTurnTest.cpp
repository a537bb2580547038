/*
 * Drives a computer player's turn frame by frame on a 6 by 6 map and compares the orders it ran
 * and the events it sent with expected lists. A test forms squads by creating units through
 * member(), hands them StubOrders, sends the event that starts the calculation and then steps the
 * scheduler by hand, so scheduled work moves on only inside frames(). Two logs carry the results:
 * journal_ takes one entry per order execution, and log_ takes the watched events as "ai:" plus a
 * number. The unit list, the order list and two singletons outlive a test, so teardown resets
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "GroundUnit.h"
#include "MapFixture.h"
#include "RecordingReceiver.h"
#include "TestPlayer.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

// Journals "name:unit id" for each execution, reports back at once, and completes once the
// given number of executions has run.
class StubOrder : public Order {
 public:
  // The order is autoreleased, so it lasts only if a squad takes it before the pool is next
  // cleared. With the default of -1 it does not complete by itself, because the run count starts
  // at 0 and only rises.
  static StubOrder* make(const std::string& name, std::vector<std::string>& journal, int completeAfter = -1) {
    auto* order = new StubOrder(name, journal, completeAfter);
    order->autorelease();
    return order;
  }
  int getType() const override { return ORDER_TYPE_MOVE; }
  std::function<void()> onExecute;  // runs once, at the first execution
  void execute(Unit* unit) override {
    Order::execute(unit);
    journal_.push_back(name_ + ":" + std::to_string(unit->getID()));
    // The hook is copied and the member cleared before the call, so the hook may set a new one,
    // and an execution started from inside it does not run it a second time.
    if (auto hook = onExecute) {
      onExecute = nullptr;
      hook();
    }
    // Completion is set before the report goes out, so the receiver of the report already finds
    // the order completed. With completeAfter 2 the first run leaves the order open and the second
    // closes it.
    if (++runs_ == completeAfter_) setOrderCompleted();
    callCompletion(unit);
  }

 private:
  StubOrder(std::string name, std::vector<std::string>& journal, int completeAfter)
      : name_(std::move(name)), journal_(journal), completeAfter_(completeAfter) {}
  std::string name_;
  // Refers to the caller's vector, which has to outlive the order.
  std::vector<std::string>& journal_;
  int completeAfter_;
  int runs_ = 0;
};

class AiTurnTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_NE(buildTinyMap(6, 6), nullptr);
    ai_ = Player::createWithFraction<AiPlayer>(1, 1, 0, 0, 0, false);
    ASSERT_NE(ai_, nullptr);
    // The fixture holds its own reference to the player until the end of TearDown.
    ai_->retain();
    setActivePlayer(ai_);
    ai_->onEnter();  // the player node is not in the scene; game start activates it
    GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
    for (GameEvent event :
         {EVENT_AI_CALCULATION_FINISHED, EVENT_END_TURN_REQUESTED, EVENT_SQUAD_DESTROYED, EVENT_AI_ORDERS_START}) {
      dispatcher->registerEventReceiver(&events_, event, 1000);
    }
  }
  void TearDown() override {
    // The receiver is a member of the fixture, so the dispatcher has to forget it before the
    // fixture is destroyed. Doing it first also keeps the events of the teardown out of log_.
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&events_);
    if (ai_->isRunning()) ai_->onExit();
    for (Unit* unit : units_) {
      // Takes the unit out of its squad chain before the reference from member() is given back.
      unit->setSquadMemberComp(nullptr);
      unit->release();
    }
    ai_->release();
    Unit::resetUnitList();
    Order::resetOrders();
    OrderEventHandler::purgeInstance();
    OrderScheduler::purgeInstance();
    MapFixture::TearDown();
  }

  // The ids have to be set before the created event is sent: the event carries nothing but the
  // unit, and the player files it under the squad id it finds there. A squad id not used before
  // brings a new squad into being.
  Unit* member(int id, int squadId, int x, int y) {
    Unit* unit = battlefield::makeGroundUnit(map(), 1, ai_, x, y);
    unit->retain();
    unit->setID(id);
    unit->setSquadId(squadId);
    Unit::addUnitToUnitList(unit, id);
    units_.push_back(unit);
    ai_->handleEvent(UnitMessage(EVENT_UNIT_CREATED, 0, 0, unit));
    return unit;
  }
  // Only starts the turn. The squads' orders run in later frames, which leaves a test room to send
  // another event in between.
  void startTurn() { ai_->handleEvent(PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, ai_)); }
  static void frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) cocos2d::Director::getInstance()->getScheduler()->update(seconds);
  }
  // Steps frames until the event arrives (at most a second); false when it never does.
  bool framesUntil(const std::string& event) {
    for (int i = 0; i < 60; ++i) {
      if (std::find(log_.begin(), log_.end(), event) != log_.end()) return true;
      frames(1);
    }
    // Catches an event that arrives in the sixtieth frame, after the loop's last look at the log.
    return std::find(log_.begin(), log_.end(), event) != log_.end();
  }
  std::vector<std::string> eventsWithout(int id) const {
    std::vector<std::string> kept;
    for (const std::string& e : log_) {
      if (e != "ai:" + std::to_string(id)) kept.push_back(e);
    }
    return kept;
  }

  AiPlayer* ai_ = nullptr;
  std::vector<Unit*> units_;
  std::vector<std::string> log_;
  // Writes into log_, which is declared above it and is therefore built before it and destroyed
  // after it.
  eventtest::RecordingReceiver events_{"ai", log_};
  std::vector<std::string> journal_;
};

TEST_F(AiTurnTest, WithoutSquadsTheTurnEndsAndAskedAQuarterSecondLater) {
  startTurn();
  ASSERT_TRUE(framesUntil("ai:8"));
  EXPECT_EQ(log_, (std::vector<std::string>{"ai:8"}));
  frames(12);  // 0.2 s
  EXPECT_EQ(log_.size(), 1u);
  // Makes 18 frames, or 0.3 s, since the first event. The quarter second falls between this check
  // and the one at 0.2 s.
  frames(6);
  EXPECT_EQ(log_, (std::vector<std::string>{"ai:8", "ai:9"}));
}

// Squad 5 is formed first, yet squad 2 runs first. "first" completes at its second execution, once
// both members of squad 2 have run it, so "second" follows for the same members in the same turn
// before squad 5 gets its go.
TEST_F(AiTurnTest, SquadsRunByIdMembersInOrderAndACompletedOrderGivesWayAtOnce) {
  member(11, 5, 4, 4);
  member(21, 2, 1, 1);
  member(22, 2, 2, 1);
  AiData* data = ai_->getAiData();
  ASSERT_TRUE(data->getSquadData(2)->addMainOrder(StubOrder::make("first", journal_, 2)));
  ASSERT_TRUE(data->getSquadData(2)->addMainOrder(StubOrder::make("second", journal_)));
  ASSERT_TRUE(data->getSquadData(5)->addMainOrder(StubOrder::make("other", journal_)));
  // The order was made without a squad id and takes on that of the squad it is added to.
  EXPECT_EQ(data->getSquadData(2)->getMainOrders()[0]->getSquadId(), 2);

  startTurn();
  frames(6);
  EXPECT_EQ(journal_, (std::vector<std::string>{"first:21", "first:22", "second:21", "second:22", "other:11"}));
  EXPECT_EQ(data->getSquadData(2)->getMainOrders().size(), 1u) << "the completed order left its squad";
  // Event 139 is filtered out here, which leaves the check to show that 8 was logged exactly once.
  EXPECT_EQ(eventsWithout(139), (std::vector<std::string>{"ai:8"}));
  EXPECT_EQ(ai_->getCurrentExecutor(), nullptr);
}

// While squad 4 is running, the hook forms squads 2 and 7 with units 32 and 37. The turn has
// already gone past 2, so only squad 7 still gets its go.
TEST_F(AiTurnTest, ASquadFormedMidTurnRunsNowOnlyWhenItsIdIsAboveTheCurrentOne) {
  member(21, 4, 1, 1);
  StubOrder* order = StubOrder::make("four", journal_);
  ai_->getAiData()->getSquadData(4)->addMainOrder(order);
  order->onExecute = [&] {
    for (const auto& [id, x] : {std::pair<int, int>{2, 2}, std::pair<int, int>{7, 3}}) {
      member(30 + id, id, x, 4);
      ai_->getAiData()->getSquadData(id)->addMainOrder(StubOrder::make("squad" + std::to_string(id), journal_));
    }
  };
  startTurn();
  ASSERT_TRUE(framesUntil("ai:8"));
  EXPECT_EQ(journal_, (std::vector<std::string>{"four:21", "squad7:37"}));
}

TEST_F(AiTurnTest, OrderSummariesRunFromTheLastMainOrderToTheFirst) {
  member(21, 2, 1, 1);
  SquadData* squad = ai_->getAiData()->getSquadData(2);
  std::vector<Order*> orders;
  for (const char* name : {"a", "b", "c"}) {
    orders.push_back(StubOrder::make(name, journal_));
    squad->addMainOrder(orders.back());
  }
  // The error sits on the middle order, which has index 1 whether the list is read forwards or
  // backwards.
  orders[1]->addError(5);
  std::vector<int> ids;
  int firstId = -1;
  events_.reaction = [&](const Message& message) {
    const auto* m = dynamic_cast<const AiCallbackMessage*>(&message);
    // The reaction is called for the other watched events too, and those carry no order data.
    if (!m) return;
    EXPECT_EQ(m->getSquadId(), 2);
    firstId = m->getMainOrderData()->getOrderId();
    for (OrderMessageData* data : m->getMainOrdersData()) ids.push_back(data->getOrderId());
    EXPECT_EQ(m->getMainOrdersData()[1]->getError(0), 5);
  };
  startTurn();
  ASSERT_TRUE(framesUntil("ai:139"));
  EXPECT_EQ(firstId, orders[0]->getID());
  EXPECT_EQ(ids, (std::vector<int>{orders[2]->getID(), orders[1]->getID(), orders[0]->getID()}));
  // The reaction refers to locals of this test and must not outlive them.
  events_.reaction = nullptr;
}

// A unit in the middle of an attack stays listed in its squad after its destroyed event, and no
// squad event goes out yet. The end of the combat removes it, and as it was the last member, the
// squad's event follows at once.
TEST_F(AiTurnTest, AMemberDyingMidAttackLeavesItsSquadWhenTheAttackEnds) {
  Unit* only = member(21, 2, 1, 1);
  Unit* enemy = battlefield::makeGroundUnit(map(), 1, nullptr, 3, 3);
  ai_->handleEvent(UnitInteractionMessage(EVENT_ATTACK_STARTED, only, enemy, 0));
  ai_->handleEvent(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, only));
  EXPECT_EQ(ai_->getAiData()->getSquadData(2)->getSquadMembers().size(), 1u);
  EXPECT_TRUE(log_.empty());

  ai_->handleEvent(UnitInteractionMessage(EVENT_COMBAT_FINISHED, only, enemy, 0));
  EXPECT_TRUE(ai_->getAiData()->getSquadData(2)->getSquadMembers().empty());
  EXPECT_EQ(log_, (std::vector<std::string>{"ai:151"}));

  // The empty squad is erased once the turn has passed it.
  startTurn();
  frames(4);
  EXPECT_EQ(ai_->getAiData()->getSquadData(2), nullptr);
}

// Members form a singly linked chain: 21 points to 22 and 22 to 23. When 22 is removed, 21 has to
// point to 23, or the rest of the chain would be lost.
TEST_F(AiTurnTest, ANewMemberJoinsTheChainBehindTheFirstFreeLiveMember) {
  Unit* first = member(21, 2, 1, 1);
  Unit* second = member(22, 2, 2, 1);
  EXPECT_EQ(first->getSquadMemberComp()->nextMember, second);
  Unit* third = member(23, 2, 3, 1);
  EXPECT_EQ(second->getSquadMemberComp()->nextMember, third);
  // A member leaving hands its link to its predecessor.
  ai_->handleEvent(UnitMessage(EVENT_UNIT_REMOVED, 0, 0, second));
  EXPECT_EQ(first->getSquadMemberComp()->nextMember, third);
}

TEST_F(AiTurnTest, AfterGameOverNoPendingStepRuns) {
  member(21, 2, 1, 1);
  ai_->getAiData()->getSquadData(2)->addMainOrder(StubOrder::make("a", journal_));
  startTurn();
  ai_->handleEvent(Message(EVENT_GAME_OVER, 0, 0));
  // Two thirds of a second, longer than the quarter second after which an end of turn would be
  // requested.
  frames(40);
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(log_.empty());

  // Stopped: a new turn start is ignored.
  startTurn();
  frames(5);
  EXPECT_TRUE(log_.empty());
}

TEST_F(AiTurnTest, GameOverAfterTheTurnEndedCancelsTheEndTurnRequest) {
  startTurn();
  ASSERT_TRUE(framesUntil("ai:8"));
  ai_->handleEvent(Message(EVENT_GAME_OVER, 0, 0));
  // Half a second, twice the delay of the request that has to stay away.
  frames(30);
  EXPECT_EQ(log_, (std::vector<std::string>{"ai:8"}));
}

TEST_F(AiTurnTest, FoggedUnitsStayWhereTheyWereLastSeen) {
  auto* enemyPlayer = battlefield::TestPlayer::create(0, 0, false);
  enemyPlayer->retain();
  Unit* enemy = battlefield::makeGroundUnit(map(), 1, enemyPlayer, 2, 2);
  enemy->setID(40);
  Unit::addUnitToUnitList(enemy, 40);
  // The start of the game gives the strategic map its size, which the tile lookups below depend
  // on.
  ai_->handleEvent(Message(EVENT_GAME_STARTED, 0, 0));
  ASSERT_EQ(ai_->getAiData()->getWidth(), 6);
  HexTile* seen = map()->getTile(2, 2);
  seen->setHasFogOfWar(ai_, false, false);

  ai_->updateStrategicMap();
  EXPECT_EQ(ai_->getAiData()->getUnit(2, 2), enemy);

  seen->setHasFogOfWar(ai_, true, false);
  // The unit's own position changes, but the strategic map goes by what the player can see: tile
  // (2, 2) keeps its old entry and the fogged tile (4, 4) gets none.
  enemy->setMapPosition(4, 4);  // moves on under the fog
  ai_->updateStrategicMap();
  EXPECT_EQ(ai_->getAiData()->getUnit(2, 2), enemy) << "last seen here";
  EXPECT_EQ(ai_->getAiData()->getUnit(4, 4), nullptr);

  seen->setHasFogOfWar(ai_, false, false);  // the tile is seen empty
  ai_->updateStrategicMap();
  EXPECT_EQ(ai_->getAiData()->getUnit(2, 2), nullptr);

  // Removal clears every trace of the unit, attacker entries included.
  map()->getTile(4, 4)->setHasFogOfWar(ai_, false, false);
  ai_->updateStrategicMap();
  ASSERT_EQ(ai_->getAiData()->getUnit(4, 4), enemy);
  ai_->getAiData()->removeUnitFromMap(enemy);
  EXPECT_EQ(ai_->getAiData()->getUnit(4, 4), nullptr);
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) EXPECT_TRUE(ai_->getAiData()->getAttackers(x, y).empty());
  }
  Unit::nullUnitInUnitList(40);
  enemyPlayer->release();
}

}  // namespace
