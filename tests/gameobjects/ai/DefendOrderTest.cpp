/*
 * Tests how a defend order guards a place: who counts as a defender, when the squad moves to
 * better positions, when it engages and when it calls for help. Most tests place units on a small
 * map, give the squad an order through defend and call execute by hand, then read the order's
 * state and the reports it sent. postOrderExecutionCalculation stands for the end of a squad turn
 * and frees what is limited to one per turn. Flag 12 keeps the order from moving, so a test can
 * look at engaging alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MoveOrderWorld.h"
#include "RecordingReceiver.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/Message.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kSquad = 2;

class DefendOrderTest : public MoveOrderWorld {
 protected:
  // An engaging step writes to the static table of priority marks, so it is emptied for the next
  // test. Only one test registers the receiver, but it is unregistered after each.
  void TearDown() override {
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&events_);
    AttackOrder::clearPrioritiesOrder();
    MoveOrderWorld::TearDown();
  }
  // Adds the order to the squad and has its reports recorded, so each execute can be checked by
  // the growth of reports_.
  DefendOrder* defend(int x, int y, int radius, int squadId = kSquad) {
    auto* order = dynamic_cast<DefendOrder*>(
        Order::createOrder(map()->getTile(x, y), -1, radius, false, Order::ORDER_TYPE_DEFEND));
    EXPECT_NE(order, nullptr);
    EXPECT_TRUE(squad(squadId)->addMainOrder(order));
    recordReports(order);
    return order;
  }
  // The guarded base on (4, 3) and the ids of the units on its six neighbours, in the map's order.
  std::vector<HexTile*> ringAroundBase() { return map()->getTilesInRadius(map()->getTile(4, 3), 1, false); }
  // Sorted, so two groups compare equal whatever order their units were found in.
  static std::vector<int> idsOf(std::vector<Unit*> units) {
    std::vector<int> ids;
    for (Unit* unit : units) ids.push_back(unit->getID());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  int attackChildren(const Order* order) const {
    const auto& children = order->getChildOrders();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const Order* child) {
      return child->getType() == Order::ORDER_TYPE_ATTACK;
    }));
  }

  // Stands before events_, which writes into it: members are built in this order and destroyed in
  // reverse.
  std::vector<std::string> log_;
  eventtest::RecordingReceiver events_{"defend", log_};
};

TEST_F(DefendOrderTest, DefendersAreTheNamedUnitsNextToTheGuardedOneMadeUpByTheSide) {
  const std::vector<HexTile*> ring = ringAroundBase();
  ASSERT_EQ(ring.size(), 6u);
  auto at = [&](size_t i, int squadId) {
    return spawn(kInfantry, 1, ring[i]->getMapPositionX(), ring[i]->getMapPositionY(), squadId);
  };
  Unit* base = spawn(kHq, 1, 4, 3, 8);
  Unit* a = at(0, kSquad);
  Unit* b = at(1, kSquad);
  Unit* other = at(2, 9);  // the side's, of another squad
  spawn(kInfantry, 1, 0, 0, kSquad);
  spawn(kEnemyInfantry, 0, ring[3]->getMapPositionX(), ring[3]->getMapPositionY());
  // Without a sequence the count plays no part, and both squad members next to the base defend
  // although only 1 is wanted. With one named unit and 2 wanted, all units of the side next to the
  // base join, which makes three. With two named and 1 wanted, the list is cut after the first.
  // The member on (0, 0) and the enemy on the ring appear in no result.
  const struct {
    const char* name;
    std::vector<int> sequence;
    int count;
    std::vector<int> defenders;
  } cases[] = {
      {"no sequence: the squad next to it", {}, 1, idsOf({a, b})},
      {"one named of two wanted: any unit of the side joins", {a->getID()}, 2, idsOf({a, b, other})},
      {"two named of one wanted: only the first", {a->getID(), b->getID()}, 1, idsOf({a})},
  };
  DefendOrder* order = defend(4, 3, 2);
  order->setUnitToDefend(base);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    order->setDefendUnitIdSequence(c.sequence);
    order->setCountUnitsToMoveOn(c.count);
    EXPECT_EQ(idsOf(order->getDefUnitsOnTargetFromSquad(a)), c.defenders);
  }
}

TEST_F(DefendOrderTest, DefendersAreLockedInPlaceOnlyOnce) {
  const std::vector<HexTile*> ring = ringAroundBase();
  Unit* base = spawn(kHq, 1, 4, 3, 8);
  Unit* a = spawn(kInfantry, 1, ring[0]->getMapPositionX(), ring[0]->getMapPositionY(), kSquad);
  Unit* away = spawn(kInfantry, 1, 0, 0, kSquad);
  DefendOrder* order = defend(4, 3, 2);
  order->enableFlag(12);  // never move: the step engages and reports
  // No unit to defend was set, so the order finds the base by itself during this step. It then
  // forbids moving to the member next to the base, while the one on (0, 0) stays free.
  order->execute(a);
  EXPECT_EQ(order->getUnitToDefend(), base) << "its own capturable base in the area";
  EXPECT_TRUE(order->getDefendersLocked());
  EXPECT_FALSE(a->getSquadMemberComp()->isAllowedToMove());
  EXPECT_TRUE(away->getSquadMemberComp()->isAllowedToMove());
  ASSERT_EQ(reports_.size(), 1u);

  // Undoes the lock by hand. If the next step locked the defenders again, the member would be held
  // once more; the order remembers that it has done so, even across the end of the squad turn.
  a->getSquadMemberComp()->setIsAllowedToMove(true);
  order->postOrderExecutionCalculation();
  order->execute(a);
  EXPECT_TRUE(a->getSquadMemberComp()->isAllowedToMove());
  EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(DefendOrderTest, WithoutRoomForTheSquadTheOrderEngagesInsteadOfMoving) {
  for (bool crowded : {false, true}) {
    SCOPED_TRACE(crowded ? "no free tile for the outsider" : "room for everyone");
    usePlainMap(9, 7);
    const std::vector<HexTile*> ring = ringAroundBase();
    Unit* inside = spawn(kInfantry, 1, 4, 3, kSquad);
    spawn(kInfantry, 1, ring[0]->getMapPositionX(), ring[0]->getMapPositionY(), kSquad);
    spawn(kInfantry, 1, 0, 6, kSquad);
    if (crowded) {
      // Radius 1 covers seven tiles. The squad holds the centre and ring tile 0, and these five
      // units of squad 9 take the rest, so nothing is left for the member on (0, 6).
      for (size_t i = 1; i < ring.size(); ++i)
        spawn(kInfantry, 1, ring[i]->getMapPositionX(), ring[i]->getMapPositionY(), 9);
    }
    spawn(kEnemyInfantry, 0, 7, 3);
    DefendOrder* order = defend(4, 3, 1);
    order->setOrigin(0, 0);
    order->execute(inside);
    Order* move = order->getMoveBestPosOrder();
    if (crowded) {
      EXPECT_EQ(move, nullptr);
      EXPECT_EQ(attackChildren(order), 1) << "it engages the enemy in reach";
    } else {
      ASSERT_NE(move, nullptr);
      EXPECT_EQ(move->getType(), Order::ORDER_TYPE_MOVE);
      // The move is a child of the defend order but is also put in front of it in the squad's
      // list, so the squad carries it out first.
      EXPECT_EQ(move->getParentOrder(), order);
      EXPECT_EQ(move->getPositioningType(), 1);
      EXPECT_FALSE(move->isFlagEnabled(2));
      EXPECT_EQ(squad(kSquad)->getMainOrders().front(), move);
      EXPECT_EQ(attackChildren(order), 0);
    }
    // Lets a started move or attack play on before the next round replaces the map, and the
    // reports are emptied so that none carry over.
    stepSeconds(1.0f);
    reports_.clear();
  }
}

TEST_F(DefendOrderTest, TheLastAttackerOfTheGuardedUnitGainsTwoAtEachEngagingStepWhileItLives) {
  Unit* base = spawn(kHq, 1, 1, 1, 8);
  Unit* member = spawn(kInfantry, 1, 2, 1, kSquad);
  Unit* attacker = spawn(kEnemyInfantry, 0, 8, 6);
  DefendOrder* order = defend(1, 1, 1);
  order->enableFlag(12);
  order->setUnitToDefend(base);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  // The order learns of its last attacker through these events: the attack on the guarded base
  // starts and its combat ends, with the enemy as the acting unit in both.
  dispatcher->sendMessage(UnitInteractionMessage(EVENT_ATTACK_STARTED, attacker, base, 0));
  dispatcher->sendMessage(UnitInteractionMessage(EVENT_COMBAT_FINISHED, attacker, base, 0));
  ASSERT_EQ(order->getLastAttacker(), attacker);
  for (int step = 1; step <= 2; ++step) {
    order->execute(member);
    order->postOrderExecutionCalculation();
    // The mark adds up and is not set anew: 2 after the first step, 4 after the second.
    EXPECT_EQ(AttackOrder::getPriorityOrder(attacker->getID()), 2 * step);
  }
  attacker->setCurrentHealth(0, false);
  // The dead attacker is forgotten in this step and gains nothing more, so the mark stays at 4.
  // The step still reports, which makes three reports for three steps.
  order->execute(member);
  EXPECT_EQ(order->getLastAttacker(), nullptr);
  EXPECT_EQ(AttackOrder::getPriorityOrder(attacker->getID()), 4);
  EXPECT_EQ(reports_.size(), 3u);
}

TEST_F(DefendOrderTest, OneAttackOrderPerSquadTurnAtMost) {
  Unit* member = spawn(kInfantry, 1, 3, 3, kSquad);
  spawn(kEnemyInfantry, 0, 5, 3);
  // Brings the strategic map up to date with the units just placed, before the order is carried
  // out.
  ai()->updateStrategicMap();
  DefendOrder* order = defend(4, 3, 1);
  order->enableFlag(12);
  order->execute(member);
  EXPECT_EQ(attackChildren(order), 1);
  EXPECT_FALSE(order->getAttackOrderAllowed());
  const Order* attack = order->getChildOrders().back();
  // The test sets only flag 12 on the defend order; flag 7 is added by the order itself when it
  // creates the attack.
  EXPECT_TRUE(attack->isFlagEnabled(7));
  EXPECT_TRUE(attack->isFlagEnabled(12));
  stepSeconds(1.0f);
  // The first attack has had a second to play, yet no other is created, because the permission
  // comes back only with postOrderExecutionCalculation.
  order->execute(member);
  EXPECT_EQ(attackChildren(order), 1) << "a second engaging step of the same squad turn";
  order->postOrderExecutionCalculation();
  EXPECT_TRUE(order->getAttackOrderAllowed());
}

TEST_F(DefendOrderTest, HelpIsAskedOnceWhenTheEnemyNearTheAreaIsTwiceAsStrong) {
  struct Enemy {
    int x, y, health;
  };
  // Measured by health, one enemy of 100 against 40 is 2.5 times as strong and calls for help,
  // while 70 against 40 is 1.75 and does not. Two full enemies against 100 are exactly twice as
  // strong, which is enough. An enemy in column 0 or row 0 is not counted, so those pairs weigh
  // only 100 against 100.
  const struct {
    const char* name;
    std::vector<Enemy> enemies;
    int ownHealth;
    bool help;
  } cases[] = {
      {"no enemy, a damaged squad", {}, 50, false},
      {"one enemy against a squad at 40 percent", {{3, 3, 100}}, 40, true},
      {"one enemy against a healthy squad", {{3, 3, 100}}, 100, false},
      {"one damaged enemy against a squad at 40 percent", {{3, 3, 70}}, 40, false},
      {"two enemies against a healthy squad", {{3, 3, 100}, {4, 3, 100}}, 100, true},
      {"one of the two in column 0", {{0, 3, 100}, {4, 3, 100}}, 100, false},
      {"one of the two in row 0", {{2, 0, 100}, {4, 3, 100}}, 100, false},
  };
  GameEventDispatcher::sharedInstance()->registerEventReceiver(&events_, EVENT_ORDER_DEFEND_HELP, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    usePlainMap(15, 7);
    // Far from the area, so the squad sees nothing to fight there.
    Unit* member = spawn(kInfantry, 1, 14, 3, kSquad);
    member->setCurrentHealth(c.ownHealth, false);
    // As the strategic map last saw them.
    for (const Enemy& e : c.enemies) {
      Unit* enemy = spawn(kEnemyInfantry, 0, e.x, e.y);
      enemy->setCurrentHealth(e.health, false);
      // Written into the strategic map directly, because the order judges the enemy's strength
      // from there and the member is too far away to see these units.
      ai()->getAiData()->setUnit(e.x, e.y, enemy);
    }
    DefendOrder* order = defend(2, 3, 1);
    order->enableFlag(12);
    log_.clear();
    // The reaction refers to this round's order, so it is taken off again before the next round
    // creates another.
    events_.reaction = [&](const Message& m) {
      EXPECT_EQ(m.getArg1(), kSquad);
      EXPECT_EQ(m.getArg2(), order->getID());
    };
    order->execute(member);
    EXPECT_EQ(order->getHelpRequested(), c.help);
    EXPECT_EQ(log_.size(), c.help ? 1u : 0u);
    order->execute(member);
    EXPECT_EQ(log_.size(), c.help ? 1u : 0u) << "at most once per order";
    events_.reaction = nullptr;
    reports_.clear();
  }
}

TEST_F(DefendOrderTest, ASavedDefendOrderKeepsItsDefendersAndTheirCount) {
  Unit* member = spawn(kInfantry, 1, 3, 3, kSquad);
  DefendOrder* order = defend(4, 3, 2);
  // 77 belongs to no unit. It has to survive saving and loading, and is dropped only when the
  // loaded order prepares its step.
  order->setDefendUnitIdSequence({member->getID(), 77});
  order->setCountUnitsToMoveOn(2);
  DataOutputStream* out = DataOutputStream::createInMemory();
  ai()->writOrderData(*out, 4);
  // The length is passed along with the data, so zero bytes within it do not cut it short.
  const std::string bytes = out->getBytes();
  // Removes the original, so the single order found after reading can only come from the saved
  // bytes.
  squad(kSquad)->clearMainOrders();
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  ASSERT_TRUE(ai()->readOrderData(*in, 4));
  ASSERT_EQ(squad(kSquad)->getMainOrders().size(), 1u);
  auto* loaded = dynamic_cast<DefendOrder*>(squad(kSquad)->getMainOrders().front());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->getDefendUnitSequence(), (std::vector<int>{member->getID(), 77}));
  EXPECT_EQ(loaded->getCountUnitsToMoveOn(), 2);
  loaded->preOrderExecutionCalculation(member);
  EXPECT_EQ(loaded->getDefendUnitSequence(), (std::vector<int>{member->getID()})) << "77 names no unit";
}

TEST_F(DefendOrderTest, ABlockedBestPositionMoveIsNotRepeatedUntilTheNextTurn) {
  const std::vector<HexTile*> ring = ringAroundBase();
  Unit* inside = spawn(kInfantry, 1, 4, 3, kSquad);
  spawn(kInfantry, 1, ring[0]->getMapPositionX(), ring[0]->getMapPositionY(), kSquad);
  spawn(kInfantry, 1, 0, 6, kSquad);
  DefendOrder* order = defend(4, 3, 1);
  order->execute(inside);
  Order* move = order->getMoveBestPosOrder();
  ASSERT_NE(move, nullptr);
  // Taken from the move while it is at hand. The test can then call it directly with made-up
  // reports instead of having to bring about each failure on the map.
  const Order::CompletionCallback bestPosition = move->getCompletionCallback();
  stepSeconds(1.0f);
  const struct {
    int error;  // -1: none
    bool blocked;
  } cases[] = {{-1, false},
               {MoveOrder::kErrorNoUnloadTile, false},
               {MoveOrder::kErrorCannotMove, true},
               {MoveOrder::kErrorNothingToWalk, true},
               {MoveOrder::kErrorNoPath, true},
               {MoveOrder::kErrorAllOnPosition, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    reports_.clear();
    Order* report = MoveOrder::createMoveOrder(nullptr, -1, 0, false);
    if (c.error >= 0) report->addError(c.error);
    bestPosition(false, inside, report);
    EXPECT_EQ(order->getMoveBlocked(), c.blocked);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].order, report) << "the squad goes on with the move";
  }
  // The end of a squad turn does not lift the block. The next step therefore keeps the old move
  // and just reports; only the turn start event further down clears it.
  order->postOrderExecutionCalculation();
  Order* before = order->getMoveBestPosOrder();
  reports_.clear();
  order->execute(inside);
  EXPECT_EQ(order->getMoveBestPosOrder(), before) << "no second move while blocked";
  EXPECT_EQ(reports_.size(), 1u);
  OrderEventHandler::sharedInstance()->handleEvent(Message(EVENT_TURN_STARTED, 0, 0));
  EXPECT_FALSE(order->getMoveBlocked());
}

TEST_F(DefendOrderTest, AHeldBestPositionMoveThatFindsNoPathForHalfTheSquadMayFire) {
  const struct {
    int squadSize;
    int noPathErrors;
    bool fires;
  } cases[] = {{2, 0, false}, {2, 1, true}, {3, 1, true}, {4, 1, false}, {4, 2, true}};
  int squadId = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.squadSize << " members, " << c.noPathErrors << " errors");
    // Units of earlier rounds stay on the map, so each round uses a squad of its own, starting at
    // 11, to keep the head count right.
    ++squadId;
    Unit* first = nullptr;
    for (int i = 0; i < c.squadSize; ++i) {
      // In the far corner, where the member may not move: the order holds.
      Unit* member = spawn(kInfantry, 1, 8 - i, 6, squadId);
      member->getSquadMemberComp()->setIsAllowedToMove(false);
      if (!first) first = member;
    }
    DefendOrder* order = defend(2, 1, 1, squadId);
    Order* move = MoveOrder::createMoveOrder(nullptr, -1, 0, false);
    for (int i = 0; i < c.noPathErrors; ++i) move->addError(MoveOrder::kErrorNoPath);
    // Puts a prepared move in place of one the order would create, so the number of path errors is
    // known exactly.
    order->setMoveBestPosOrder(move);
    reports_.clear();
    order->execute(first);
    // Holding fire is the normal state of such a move; it ends once enough members have found no
    // path. The step reports the defend order itself and not the move.
    EXPECT_EQ(move->getHoldFire(), !c.fires);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].order, order);
  }
}

}  // namespace
