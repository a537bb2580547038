/*
 * Checks orders from creation to a saved record and back: flag rules, parent and child links, ids,
 * and targets that get destroyed. Most cases obtain orders through make(), which keeps a reference
 * in held_ so that the pointers stay usable until TearDown. The order list and the id counter are
 * static, so the fixtures reset them around the cases, and the checks on exact ids depend on that.
 * The second fixture adds a map and a real unit, because losing a target involves the tile it
 * stood on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "GroundUnit.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/ai/SerializableOrder.h"
#include "gameobjects/units/Unit.h"

namespace {

// Orders are created autoreleased; the tests hold them for the case's length.
class OrderTest : public ::testing::Test {
 protected:
  void SetUp() override { Order::resetOrders(); }
  void TearDown() override {
    // Each entry in held_ stands for exactly one retain, so code that pushes an order here must
    // retain it first.
    for (Order* order : held_) order->release();
    held_.clear();
    Order::resetOrders();
    OrderEventHandler::purgeInstance();
    OrderScheduler::purgeInstance();
  }
  // A refused type comes back as null and is not put in held_, so callers can compare the result
  // with nullptr.
  Order* make(int type, bool single = false, HexTile* tile = nullptr, int targetUnitId = -1) {
    Order* order = Order::createOrder(tile, targetUnitId, 0, single, type);
    if (order) {
      order->retain();
      held_.push_back(order);
    }
    return order;
  }

  std::vector<Order*> held_;
};

// Enabling 10 or 11 switches the other off, so the last call wins: 11 then 10 leaves only 10.
// Disabling does not bring the other back, which is why the third row ends with both off.
TEST_F(OrderTest, FlagTenAndElevenExcludeEachOther) {
  struct Case {
    std::vector<int> enable;
    std::vector<int> disable;
    bool ten, eleven;
  };
  const Case cases[] = {
      {{11, 10}, {}, true, false},
      {{10, 11}, {}, false, true},
      {{11, 10}, {10}, false, false},
      {{10}, {11}, true, false},
  };
  for (const Case& c : cases) {
    Order* order = make(Order::ORDER_TYPE_MOVE);
    for (int flag : c.enable) order->enableFlag(flag);
    for (int flag : c.disable) order->disableFlag(flag);
    EXPECT_EQ(order->isFlagEnabled(10), c.ten);
    EXPECT_EQ(order->isFlagEnabled(11), c.eleven);
  }
}

// Flag 0 works in reverse: enabling it turns getHoldFire() from true to false. An attack order
// starts with flag 2 on, so after the calls with 17, -1 and 99 the loop still expects 2 alone
// among 1 to 16.
TEST_F(OrderTest, FlagZeroIsHoldFireAndOutOfRangeFlagsChangeNothing) {
  Order* order = make(Order::ORDER_TYPE_ATTACK);
  EXPECT_TRUE(order->getHoldFire());
  EXPECT_TRUE(order->isFlagEnabled(2));
  order->enableFlag(0);
  EXPECT_FALSE(order->getHoldFire());
  order->enableFlag(17);
  order->enableFlag(-1);
  order->disableFlag(99);
  for (int flag = 1; flag <= 16; ++flag) EXPECT_EQ(order->isFlagEnabled(flag), flag == 2) << flag;
}

TEST_F(OrderTest, FlagEightKeepsTheOrderAndItsChildrenOpen) {
  Order* parent = make(Order::ORDER_TYPE_DEFEND);
  Order* child = make(Order::ORDER_TYPE_MOVE);
  parent->addToChildOrders(child);
  EXPECT_EQ(child->getParentOrder(), parent);

  // While the parent has flag 8, setOrderCompleted() changes neither order. Once it is cleared,
  // the same call completes the parent and passes the completion on to the child.
  parent->enableFlag(8);
  parent->setOrderCompleted();
  EXPECT_FALSE(parent->IsCompleted());
  EXPECT_FALSE(child->IsCompleted());

  parent->disableFlag(8);
  parent->setOrderCompleted();
  EXPECT_TRUE(parent->IsCompleted());
  EXPECT_TRUE(child->IsCompleted());
}

TEST_F(OrderTest, DestroyingAParentFreesItsChildren) {
  // Created without make(), because this case releases its own reference and TearDown must not
  // release it again.
  Order* parent = Order::createOrder(nullptr, -1, 0, false, Order::ORDER_TYPE_DEFEND);
  parent->retain();
  Order* child = make(Order::ORDER_TYPE_MOVE);
  parent->addToChildOrders(child);
  parent->release();  // the autorelease pool still holds one
  parent->removeFromChildOrders(child);
  EXPECT_FALSE(child->hasParent());
  EXPECT_EQ(child->getReferenceCount(), 2u);  // held_ and the pool
}

TEST_F(OrderTest, FactoryRefusesUnknownTypesAndRegistersTheRest) {
  EXPECT_EQ(make(3), nullptr);
  EXPECT_EQ(make(-1), nullptr);
  Order* move = make(Order::ORDER_TYPE_MOVE);
  Order* defend = make(Order::ORDER_TYPE_DEFEND);
  Order* attack = make(Order::ORDER_TYPE_ATTACK);
  // The list keeps creation order, and the two refused types used up no id: the first real order
  // still gets 0.
  EXPECT_EQ(Order::getOrderList(), (std::vector<Order*>{move, defend, attack}));
  EXPECT_EQ(move->getID(), 0);
  EXPECT_EQ(attack->getID(), 2);
  EXPECT_EQ(Order::getOrderById(1), defend);
  EXPECT_EQ(Order::getOrderById(7), nullptr);
  EXPECT_EQ(defend->getPositioningType(), 1);
}

TEST_F(OrderTest, LoadedIdsContinueAboveTheSavedCounterAndANewMatchRestarts) {
  for (int id : {4, 7, 9}) {
    SerializableOrder record;
    record.id = id;
    record.orderType = Order::ORDER_TYPE_MOVE;
    record.singleOrder = 1;
    Order* order = Order::createOrderFromSerializable(record);
    ASSERT_NE(order, nullptr);
    order->retain();
    held_.push_back(order);
  }
  // A loaded order keeps the id in its record. Setting the counter to 12, above the highest loaded
  // id of 9, gives the next new order 12 and avoids a clash.
  Order::setNextOrderId(12);
  EXPECT_EQ(Order::getOrderById(7), held_[1]);
  EXPECT_TRUE(held_[0]->isSingleOrder());
  EXPECT_EQ(make(Order::ORDER_TYPE_ATTACK)->getID(), 12);

  // The reset empties the list and restarts the ids at 0, but the loaded orders live on through
  // held_ until TearDown.
  Order::resetOrders();
  EXPECT_TRUE(Order::getOrderList().empty());
  EXPECT_EQ(make(Order::ORDER_TYPE_ATTACK)->getID(), 0);
}

TEST_F(OrderTest, RecordKeepsFlagsAndTheDefendersThroughALoad) {
  Order* original = make(Order::ORDER_TYPE_DEFEND);
  auto* defend = static_cast<DefendOrder*>(original);
  defend->setCountUnitsToMoveOn(3);
  defend->setDefendUnitIdSequence({5, 2, 8});
  // Flag 10 is absent from this list because 10 and 11 cannot both be on.
  for (int flag : {0, 1, 6, 9, 11, 15}) original->enableFlag(flag);
  original->disableFlag(2);
  original->setMoveRadius(4);
  original->setUseSuppressionPerc(0.25f);
  original->setExecuteAtLeastOnce(true);
  original->getTmpData() = {1, 2};

  // Both orders are alive with the same id from here on, so the checks go through the pointers and
  // not through a lookup by id.
  Order* loaded = Order::createOrderFromSerializable(original->getSerializableOrder());
  ASSERT_NE(loaded, nullptr);
  loaded->retain();
  held_.push_back(loaded);
  auto* loadedDefend = static_cast<DefendOrder*>(loaded);
  EXPECT_EQ(loaded->getID(), original->getID());
  EXPECT_FALSE(loaded->getHoldFire());
  for (int flag = 1; flag <= 16; ++flag) {
    if (flag == 5) continue;  // not saved
    EXPECT_EQ(loaded->isFlagEnabled(flag), original->isFlagEnabled(flag)) << flag;
  }
  EXPECT_EQ(loaded->getMoveRadius(), 4);
  EXPECT_FLOAT_EQ(loaded->getUseSuppressionPerc(), 0.25f);
  EXPECT_TRUE(loaded->getExecuteAtLeastOnce());
  EXPECT_EQ(loaded->getTmpData(), (std::vector<int>{1, 2}));
  EXPECT_EQ(loadedDefend->getCountUnitsToMoveOn(), 3);
  EXPECT_EQ(loadedDefend->getDefendUnitSequence(), (std::vector<int>{5, 2, 8}));
}

class OrderTargetTest : public battlefield::MapFixture {
 protected:
  void TearDown() override {
    Unit::resetUnitList();
    Order::resetOrders();
    OrderEventHandler::purgeInstance();
    MapFixture::TearDown();
  }
};

TEST_F(OrderTargetTest, ADestroyedTargetLeavesItsTileAsTheTarget) {
  ASSERT_NE(buildTinyMap(4, 4), nullptr);
  auto* owner = battlefield::TestPlayer::create(0, 0, false);
  Unit* target = battlefield::makeGroundUnit(map(), 1, owner, 2, 1);
  // The order below is given only the number 5, so the unit has to be registered under that id to
  // be found.
  Unit::addUnitToUnitList(target, 5);
  target->setID(5);

  Order* order = Order::createOrder(nullptr, 5, 0, false, Order::ORDER_TYPE_ATTACK);
  order->retain();
  order->execute(nullptr);
  ASSERT_EQ(order->getTargetUnit(), target);
  EXPECT_FALSE(order->getTargetTileWasSet());

  // Losing the target clears the unit pointer but keeps id 5, and the unit's last tile (2, 1)
  // becomes the target. The record then carries those coordinates, so the aim survives a save.
  OrderEventHandler::sharedInstance()->handleEvent(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, target));
  EXPECT_EQ(order->getTargetUnit(), nullptr);
  EXPECT_EQ(order->getTargetUnitId(), 5);
  EXPECT_EQ(order->getTargetTile(), map()->getTile(2, 1));
  EXPECT_TRUE(order->getTargetTileWasSet());
  const SerializableOrder record = order->getSerializableOrder();
  EXPECT_EQ(record.tileX, 2);
  EXPECT_EQ(record.tileY, 1);
  order->release();
}

}  // namespace
