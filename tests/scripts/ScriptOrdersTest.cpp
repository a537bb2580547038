/*
 * Calls the ScriptManager's order functions from Lua and checks what they did to the computer
 * player's squad, its orders and the attack priorities. SetUp starts the match and looks up that
 * player and its squad 0, which the tests then read directly. A call whose answer matters goes
 * through number(), the others through run(). The priorities are static in AttackOrder and would
 * outlive a match, so they are cleared before and after each test.
 */
#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"

// The order functions of the mission scripts on level 90001, whose computer side (player 1)
// starts with squad 0 of four members (its headquarters and the armoured spearhead).

namespace {

class ScriptOrders : public ScriptMatch {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startMatch("empty_mission.lua"));
    ASSERT_TRUE(hostReady());
    computer_ = dynamic_cast<AiPlayer*>(run_->match()->getPlayerList()->getPlayer(1));
    ASSERT_NE(computer_, nullptr);
    squad_ = computer_->getAiData()->getSquadData(0);
    ASSERT_NE(squad_, nullptr);
    // The member list test relies on this count, so a changed level fails here first.
    ASSERT_EQ(squad_->getSquadMembers().size(), 4u);
    AttackOrder::clearPriorities();
  }
  void TearDown() override {
    AttackOrder::clearPriorities();
    ScriptMatch::TearDown();
  }

  // The script's answer to an order call, kept in `result`.
  int number(const std::string& call) {
    // start() tells only whether the coroutine ran, so the answer travels through the global
    // `result` and a second call fetches it. The -9999 keeps a Lua error apart from the -1 that
    // the order functions answer for a refusal.
    if (!start("result = ScriptManager:" + call)) return -9999;
    return lua("return result");
  }
  // True means that the call raised no error, not that it changed anything: removing an unknown
  // order is true as well. The effect has to be checked separately.
  bool run(const std::string& call) { return start("ScriptManager:" + call); }
  Order* order(int id) const { return Order::getOrderById(id); }

  // Both pointers belong to the match and are not retained, so they end with it in TearDown.
  AiPlayer* computer_ = nullptr;
  SquadData* squad_ = nullptr;
};

TEST_F(ScriptOrders, AddOrderBuildsTheOrderTheSquadTakes) {
  struct Case {
    const char* call;
    int type;  // -1: no order
    int tileX;  // -1: no tile
    int tileY;
    int targetUnit;
    int radius;
  };
  // The arguments are squad, tile x, tile y, target unit, radius and kind, where kind 0 attacks, 1
  // defends and 2 moves. Fractions are cut off: x 3.9 becomes 3 and radius 2.5 becomes 2.
  const Case cases[] = {
      {"addOrder(0, 12, 6, 8, 3, 0)", Order::ORDER_TYPE_ATTACK, 12, 6, 8, 3},
      {"addOrder(0, 3, 7, 4, 2, 1)", Order::ORDER_TYPE_DEFEND, 3, 7, 4, 2},
      {"addOrder(0, 3.9, 7, -1, 2.5, 2)", Order::ORDER_TYPE_MOVE, 3, 7, -1, 2},
      // A 0 in either coordinate gives no tile.
      {"addOrder(0, 0, 5, -1, 2, 0)", Order::ORDER_TYPE_ATTACK, -1, -1, -1, 2},
      {"addOrder(0, 5, 0, -1, 2, 0)", Order::ORDER_TYPE_ATTACK, -1, -1, -1, 2},
      // No such type, no such squad.
      {"addOrder(0, 12, 6, 8, 3, 3)", -1, -1, -1, -1, -1},
      {"addOrder(0, 12, 6, 8, 3, -1)", -1, -1, -1, -1, -1},
      {"addOrder(9, 12, 6, 8, 3, 0)", -1, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Read anew for each case, because the orders of earlier cases stay in the squad.
    const size_t orders = squad_->getMainOrders().size();
    const int nextId = Order::getNextOrderId();
    const int id = number(c.call);
    if (c.type < 0) {
      EXPECT_EQ(id, -1);
      // A refused call must not use up an order id either.
      EXPECT_EQ(Order::getNextOrderId(), nextId);
      EXPECT_EQ(squad_->getMainOrders().size(), orders);
      continue;
    }
    Order* made = order(id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getType(), c.type);
    EXPECT_EQ(made->getTargetTile(), c.tileX < 0 ? nullptr : run_->match()->getMap()->getTile(c.tileX, c.tileY));
    EXPECT_EQ(made->getTargetUnitId(), c.targetUnit);
    EXPECT_EQ(made->getTargetRadius(), c.radius);
    EXPECT_FALSE(made->isSingleOrder());
    EXPECT_EQ(made->getSquadId(), 0);
    ASSERT_EQ(squad_->getMainOrders().size(), orders + 1);
    // New orders go to the end of the list, so the front one is the oldest.
    EXPECT_EQ(squad_->getMainOrders().back(), made);
    EXPECT_EQ(number("getSquadOrderCount(0)"), static_cast<int>(orders + 1));
  }
  EXPECT_EQ(number("getSquadOrderCount(9)"), -1);

  // removeOrder takes the named order out, removeAllOrders the rest.
  Order* first = squad_->getMainOrders().front();
  // The squad may hold the last reference, so without this the order could be gone before its
  // squad id is read below.
  first->retain();
  EXPECT_TRUE(run("removeOrder(0, " + std::to_string(first->getID()) + ")"));
  EXPECT_EQ(first->getSquadId(), -1);
  // Five of the cases above made an order; one is taken out, which leaves 4.
  EXPECT_EQ(number("getSquadOrderCount(0)"), 4);
  first->release();
  EXPECT_TRUE(run("removeOrder(0, 9999)"));
  EXPECT_EQ(number("getSquadOrderCount(0)"), 4);
  // Merging with squad 2 leaves squad 0 its orders.
  EXPECT_TRUE(run("mergeSquads(0, 2)"));
  EXPECT_EQ(number("getSquadOrderCount(0)"), 4);
  EXPECT_TRUE(run("removeAllOrders(0)"));
  EXPECT_EQ(number("getSquadOrderCount(0)"), 0);
}

TEST_F(ScriptOrders, ASquadWithoutMembersLeavesTheOrderToDie) {
  // The squad has to exist: for an unknown one, such as 9 above, addOrder answers -1, whereas this
  // empty one yields a valid id for an order that the squad does not keep.
  SquadData* empty = computer_->getAiData()->getOrCreateSquadData(5);
  const int id = number("addOrder(5, 12, 6, 8, 3, 0)");
  ASSERT_GE(id, 0);
  EXPECT_EQ(number("getSquadOrderCount(5)"), 0);
  EXPECT_TRUE(empty->getMainOrders().empty());
  // The order stands until the frame's end, then no id finds it.
  EXPECT_NE(order(id), nullptr);
  step(2);
  EXPECT_EQ(order(id), nullptr);
  // An id whose order is gone raises no Lua error.
  EXPECT_TRUE(run("enableOrderFlag(" + std::to_string(id) + ", 4)"));
}

TEST_F(ScriptOrders, FlagsAreSetAndClearedAsPairsAndInverted) {
  const int id = number("addOrder(0, 12, 6, 8, 3, 0)");
  Order* made = order(id);
  ASSERT_NE(made, nullptr);
  const std::string ids = std::to_string(id) + ", ";
  // Flags 1 to 16 land at indexes 0 to 15, so flag 2 is element 1. Flag 0 is the hold-fire state
  // and is read through getHoldFire() instead.
  auto flags = [made] {
    std::vector<bool> set;
    for (int flag = 1; flag < 17; ++flag) set.push_back(made->isFlagEnabled(flag));
    return set;
  };
  // A new order holds fire and stacks together; nothing else is set.
  EXPECT_TRUE(made->getHoldFire());
  std::vector<bool> expected(16, false);
  expected[1] = true;
  EXPECT_EQ(flags(), expected);

  // The three values are the whole expected state after the step, and each step starts from the
  // state the one before it left.
  struct Step {
    const char* function;
    int flag;
    bool holdFire;
    bool flag10;
    bool flag11;
  };
  // Flag 0 works inverted: enabling it ends hold fire and disabling it brings that back. Flags 10
  // and 11 exclude each other: enabling 11 clears 10, disabling 11 does not bring 10 back, and
  // disabling 10 while 11 is set leaves 11 alone.
  const Step steps[] = {
      {"enableOrderFlag", 0, false, false, false},  {"disableOrderFlag", 0, true, false, false},
      {"enableOrderFlag", 10, true, true, false},   {"enableOrderFlag", 11, true, false, true},
      {"disableOrderFlag", 11, true, false, false}, {"enableOrderFlag", 11, true, false, true},
      {"disableOrderFlag", 10, true, false, true},
  };
  for (const Step& s : steps) {
    const std::string call = std::string(s.function) + "(" + ids + std::to_string(s.flag) + ")";
    SCOPED_TRACE(call);
    ASSERT_TRUE(run(call));
    EXPECT_EQ(made->getHoldFire(), s.holdFire);
    EXPECT_EQ(made->isFlagEnabled(10), s.flag10);
    EXPECT_EQ(made->isFlagEnabled(11), s.flag11);
  }
  // Values outside 0 to 16 and ids of no order change nothing.
  const std::vector<bool> before = flags();
  EXPECT_TRUE(run("enableOrderFlag(" + ids + "-1)"));
  EXPECT_TRUE(run("enableOrderFlag(" + ids + "17)"));
  EXPECT_TRUE(run("disableOrderFlag(" + ids + "2)"));
  EXPECT_TRUE(run("enableOrderFlag(9999, 4)"));
  // Of the four calls only the disabling of flag 2 is valid, so the expected state differs from
  // the earlier one in element 1 alone.
  std::vector<bool> after = before;
  after[1] = false;
  EXPECT_EQ(flags(), after);
}

TEST_F(ScriptOrders, TheSuppressionChanceDecidesForAFlaggedOrder) {
  // The computer's machine-gun infantry (unit 9) against the human side's cruiser tank (unit 5)
  // and machine-gun infantry (unit 3).
  Unit* gunner = Unit::getUnitByID(9);
  Unit* tank = Unit::getUnitByID(5);
  Unit* infantry = Unit::getUnitByID(3);
  // The decisions below are about suppression, so the gunner must have the component for it.
  ASSERT_NE(gunner->getSuppressComp(), nullptr);
  const int id = number("addOrder(0, 12, 6, 8, 3, 0)");
  auto* attack = dynamic_cast<AttackOrder*>(order(id));
  ASSERT_NE(attack, nullptr);
  const std::string ids = std::to_string(id);

  struct Case {
    const char* value;
    bool flag14;
    Unit* target;
    int targetHealth;  // 0: as it is
    // Of 40 decisions.
    int suppressedAtLeast;
    int suppressedAtMost;
  };
  // With flag 14 set, the values 0, -0.5 and 1 suppress in all 40 decisions. At 0.25 the outcome
  // is drawn, so the case accepts a wide band around the 10 that a quarter would average. Without
  // the flag the value has no say and nothing is suppressed.
  const Case cases[] = {
      {"0", true, tank, 0, 40, 40},   {"-0.5", true, tank, 0, 40, 40}, {"1", true, tank, 0, 40, 40},
      {"0.25", true, tank, 0, 1, 30}, {"0", false, tank, 0, 0, 0},     {"0", true, infantry, 0, 40, 40},
      // An attack that destroys the target is never turned into suppression.
      {"0", true, infantry, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.flag14 ? " flagged, unit " : " unflagged, unit ") +
                 std::to_string(c.target->getID()));
    const int health = c.target->getCurrentHealth();
    // At 1 health the attack would destroy the infantry, which is what the last case needs.
    if (c.targetHealth > 0) c.target->setCurrentHealth(c.targetHealth, false);
    const AttackTarget target{0, -1, 0, c.target};
    ASSERT_TRUE(run((c.flag14 ? "enableOrderFlag(" : "disableOrderFlag(") + ids + ", 14)"));
    ASSERT_TRUE(run("setSuppressionUsePerc(" + ids + ", " + c.value + ")"));
    int suppressed = 0;
    for (int i = 0; i < 40; ++i) suppressed += attack->checkUseSuppression(gunner, target) ? 1 : 0;
    // Puts the health back for the next case, since several cases share a target.
    c.target->setCurrentHealth(health, false);
    EXPECT_GE(suppressed, c.suppressedAtLeast);
    EXPECT_LE(suppressed, c.suppressedAtMost);
  }
  // The value keeps its fraction.
  EXPECT_FLOAT_EQ(attack->getUseSuppressionPerc(), 0.0f);
  // The 0.0 just read is what the last case set. A value of 0.75 then shows that this argument is
  // not cut to a whole number, unlike addOrder's tile and radius.
  ASSERT_TRUE(run("setSuppressionUsePerc(" + ids + ", 0.75)"));
  EXPECT_FLOAT_EQ(attack->getUseSuppressionPerc(), 0.75f);
}

TEST_F(ScriptOrders, DefendOrdersTakeTheirUnitSequenceAndCount) {
  const int defend = number("addOrder(0, 3, 7, 4, 2, 1)");
  const int attack = number("addOrder(0, 3, 7, 4, 2, 0)");
  // The local variable hides the method of the same name, hence the explicit this.
  auto* order = dynamic_cast<DefendOrder*>(this->order(defend));
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->getCountUnitsToMoveOn(), 1);
  struct Case {
    std::string args;
    std::vector<int> sequence;
  };
  const std::string d = std::to_string(defend);
  // The list ends at the first argument that is not a number: 3, 4, 'x', 5 keeps 3 and 4 and drops
  // the 5. Each call replaces the earlier sequence, and 7.8 is cut to 7.
  const Case cases[] = {
      {d + ", 3, 4, 'x', 5", {3, 4}},
      {d + ", 7.8", {7}},
      {d + ", 9, 10, 11, {}", {9, 10, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_TRUE(run("setOrderPreventCaptureUnitIds(" + c.args + ")"));
    EXPECT_EQ(order->getDefendUnitSequence(), c.sequence);
  }
  EXPECT_TRUE(run("setPreventCaptureUnitCount(" + d + ", 2)"));
  EXPECT_EQ(order->getCountUnitsToMoveOn(), 2);
  // Orders of other kinds and ids of none keep nothing.
  EXPECT_TRUE(run("setOrderPreventCaptureUnitIds(" + std::to_string(attack) + ", 1, 2)"));
  EXPECT_TRUE(run("setPreventCaptureUnitCount(" + std::to_string(attack) + ", 4)"));
  EXPECT_TRUE(run("setOrderPreventCaptureUnitIds(9999, 1, 2)"));
  // The defend order still has the values of its own last calls, so none of the three calls above
  // reached it by mistake.
  EXPECT_EQ(order->getDefendUnitSequence(), (std::vector<int>{9, 10, 11}));
  EXPECT_EQ(order->getCountUnitsToMoveOn(), 2);
}

TEST_F(ScriptOrders, PrioritiesByTemplateAndByUnitAreKeptApart) {
  struct Step {
    const char* set;
    int byTemplate;
    int byUnit;
  };
  // The last argument picks the table: true stores by template id, false by unit id. The number 5
  // is used for both, so a mix-up would show. The steps build on each other: -3 for the unit
  // leaves the template's 10, and 20 then replaces that 10 alone.
  const Step steps[] = {
      {"", 0, 0},
      {"setAiAttackPriority(5, 10, true)", 10, 0},
      {"setAiAttackPriority(5, -3, false)", 10, -3},
      {"setAiAttackPriority(5, 20, true)", 20, -3},
      {"clearAiAttackPriorities()", 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set);
    // The first step sets nothing and checks that both priorities start at 0.
    if (*s.set != '\0') {
      ASSERT_TRUE(run(s.set));
    }
    EXPECT_EQ(number("getAiAttackPriorityTemplateId(5)"), s.byTemplate);
    EXPECT_EQ(number("getAiAttackPriorityUnitId(5)"), s.byUnit);
    EXPECT_EQ(AttackOrder::getPriorityTemplateId(5), s.byTemplate);
  }
}

TEST_F(ScriptOrders, SquadCountsAndMembers) {
  EXPECT_TRUE(run("setSquadCamouCount(0, 2)"));
  EXPECT_EQ(squad_->getCamouflageCount(), 2);
  // A count that was never set reads -1, so setting one of the two must not touch the other.
  EXPECT_EQ(squad_->getFortifyCount(), -1);
  EXPECT_TRUE(run("setSquadFortifyCount(0, 3)"));
  EXPECT_EQ(squad_->getFortifyCount(), 3);
  EXPECT_EQ(squad_->getCamouflageCount(), 2);
  // Squad 9 does not exist; the call still ends without an error.
  EXPECT_TRUE(run("setSquadFortifyCount(9, 1)"));

  // The members in squad order, in a list that outlives the frame it was made in.
  ASSERT_TRUE(start("members = ScriptManager:getSquadUnits(0) none = ScriptManager:getSquadUnits(9)"));
  // Frames have to pass here: a list held by nothing but the autorelease pool would be freed by
  // now.
  step(3);
  auto* members = static_cast<cocos2d::__Array*>(globalObject("members"));
  ASSERT_NE(members, nullptr);
  ASSERT_EQ(members->count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(members->getObjectAtIndex(i), squad_->getSquadMembers()[i]) << i;
  // An unknown squad gives an empty list, not nil, so a script can call count() on it.
  EXPECT_TRUE(holds("members:count() == 4 and none:count() == 0"));
  // Once the script lets go of the list and Lua has collected it, its hold is released.
  members->retain();
  // The count includes the test's own hold, which keeps the list readable after Lua drops it.
  // Exactly one less below means that the script's hold went and no other.
  const unsigned int held = members->getReferenceCount();
  ASSERT_TRUE(start("members = nil none = nil"));
  // A finalised value leaves the weak table one cycle later, and its hold goes in the next.
  lua("for i = 1, 4 do collectgarbage('collect') end");
  EXPECT_EQ(members->getReferenceCount(), held - 1);
  members->release();
}

TEST_F(ScriptOrders, VisibleTargetsInAnAreaNeedAMemberThatSeesThem) {
  struct Case {
    const char* args;
    bool visible;
  };
  // The arguments are squad, x, y and radius. The first case finds a target around (3, 6), so the
  // ones that repeat this place with radius 0, radius -2 or squad 9 fail because of that one
  // changed argument.
  const Case cases[] = {
      // The human side's infantry and tanks around (3, 6).
      {"0, 3, 6, 2", true},
      // No unit within 1 of (10, 10).
      {"0, 10, 10, 1", false},
      {"0, 3, 6, 0", false},
      {"0, 3, 6, -2", false},
      {"9, 3, 6, 2", false},
      {"0, 40, 6, 2", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(holds(std::string("ScriptManager:isVisibleTargetToAttackInArea(") + c.args + ")"), c.visible) << c.args;
  }
}

}  // namespace
