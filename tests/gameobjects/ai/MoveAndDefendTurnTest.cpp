/*
 * Plays whole computer turns to check what a squad's move or defend order leaves behind. Each case
 * spawns a squad, uses onOrdersStart to arm a one-time reaction that creates the order, then calls
 * runTurn, which starts the turn and steps frames. The recording receiver ties these together: it
 * writes the turn's events to log_ and fires the reaction. The reaction must therefore be armed
 * before the turn starts; afterwards the cases inspect the order through held().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "MoveOrderWorld.h"
#include "RecordingReceiver.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

constexpr int kSquad = 2;

// Orders are given as a mission script gives them: when the computer's turn announces its squads.
class MoveAndDefendTurnTest : public MoveOrderWorld {
 protected:
  void SetUp() override {
    MoveOrderWorld::SetUp();
    // A fatal assertion in the base only ends the base's own function, so this check keeps the
    // setup from going on without a world.
    if (HasFatalFailure()) return;
    GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
    for (GameEvent event : {EVENT_AI_ORDERS_START, EVENT_AI_CALCULATION_FINISHED, EVENT_END_TURN_REQUESTED}) {
      dispatcher->registerEventReceiver(&events_, event, 1000);
    }
  }
  void TearDown() override {
    // The dispatcher was given a pointer to a member of this fixture, so it has to drop it before
    // the fixture is destroyed.
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&events_);
    MoveOrderWorld::TearDown();
  }
  // Gives the squad the order the factory makes when its orders are announced.
  void onOrdersStart(const std::function<Order*()>& make) {
    events_.reaction = [this, make](const Message& m) {
      const auto* announced = dynamic_cast<const AiCallbackMessage*>(&m);
      if (!announced || announced->getSquadId() != kSquad) return;
      Order* order = make();
      // Held before the squad gets it: the squad drops a finished order, yet the cases still read
      // it after the turn.
      hold(order);
      EXPECT_TRUE(squad(kSquad)->addMainOrder(order));
      // Only the first matching announcement makes an order, which is why the cases find exactly
      // one in held().
      events_.reaction = nullptr;
    };
  }
  // Runs the computer's turn until it asks for the end of the turn.
  bool runTurn() {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, ai()));
    // Gives up after 200 frames, so a stuck turn fails the case instead of hanging it. The log is
    // not cleared, so a second call would return true at once.
    for (int i = 0; i < 200 && !seen("turn:9"); ++i) stepSeconds(kFrameSeconds);
    return seen("turn:9");
  }
  bool seen(const std::string& entry) const { return std::find(log_.begin(), log_.end(), entry) != log_.end(); }

  // events_ is built from log_, so log_ has to be declared first.
  std::vector<std::string> log_;
  eventtest::RecordingReceiver events_{"turn", log_};
};

TEST_F(MoveAndDefendTurnTest, ASquadMoveOrderBringsEveryMemberIntoTheAreaAndLeavesTheSquad) {
  std::vector<Unit*> members = {spawn(kInfantry, 1, 2, 2, kSquad), spawn(kInfantry, 1, 2, 4, kSquad)};
  onOrdersStart([this] { return Order::createOrder(map()->getTile(5, 3), -1, 1, false, Order::ORDER_TYPE_MOVE); });
  ASSERT_TRUE(runTurn());
  ASSERT_EQ(held().size(), 1u);
  EXPECT_TRUE(held()[0]->IsCompleted());
  EXPECT_TRUE(squad(kSquad)->getMainOrders().empty());
  for (Unit* member : members) EXPECT_LE(distance(member, 5, 3), 1) << member->getID();
  // find gives end() for an entry that was never logged, so this also fails when turn:8 is
  // missing.
  EXPECT_LT(std::find(log_.begin(), log_.end(), "turn:8"), std::find(log_.begin(), log_.end(), "turn:9"));
}

TEST_F(MoveAndDefendTurnTest, ADefendOrderPlacesItsSquadInTheAreaAndStaysTheSquadsOrder) {
  std::vector<Unit*> members = {spawn(kInfantry, 1, 1, 2, kSquad), spawn(kInfantry, 1, 1, 3, kSquad),
                                spawn(kInfantry, 1, 1, 4, kSquad)};
  onOrdersStart([this] { return Order::createOrder(map()->getTile(4, 3), -1, 1, false, Order::ORDER_TYPE_DEFEND); });
  ASSERT_TRUE(runTurn());
  ASSERT_EQ(held().size(), 1u);
  auto* defend = dynamic_cast<DefendOrder*>(held()[0]);
  ASSERT_NE(defend, nullptr);
  EXPECT_FALSE(defend->IsCompleted());
  ASSERT_FALSE(squad(kSquad)->getMainOrders().empty());
  EXPECT_EQ(squad(kSquad)->getMainOrders().front(), defend) << "the best-position move is done and gone";
  for (Unit* member : members) EXPECT_LE(distance(member, 4, 3), 1) << member->getID();
}

TEST_F(MoveAndDefendTurnTest, ASquadThatMayFireAttacksAsOneStackAfterItsMove) {
  std::vector<Unit*> members = {spawn(kInfantry, 1, 2, 2, kSquad), spawn(kInfantry, 1, 2, 4, kSquad)};
  spawn(kEnemyInfantry, 0, 7, 3);
  onOrdersStart([this] {
    Order* move = Order::createOrder(map()->getTile(5, 3), -1, 1, false, Order::ORDER_TYPE_MOVE);
    move->enableFlag(0);
    return move;
  });
  ASSERT_TRUE(runTurn());
  ASSERT_EQ(held().size(), 1u);
  const std::vector<Order*>& children = held()[0]->getChildOrders();
  // Two members still give one child: the attack is made for the whole squad, hence not a single
  // order.
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0]->getType(), Order::ORDER_TYPE_ATTACK);
  EXPECT_TRUE(children[0]->isFlagEnabled(16));
  EXPECT_FALSE(children[0]->isSingleOrder());
}

}  // namespace
