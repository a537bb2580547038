/*
 * Holds the state and lifetime rules shared by all orders: creation by type, ids, flags, target
 * tracking, parent and child links, and conversion to and from a flat record. Ownership is by
 * reference count, with differences that matter: the registry of orders doesn't hold its entries,
 * the replay list does, and a parent holds its children while they point back plainly. The target
 * unit is looked up when the order is executed and let go when an event reports it destroyed or
 * removed. Completion runs down from parent to children, while the completion callback passes
 * control outwards.
 */
#include "gameobjects/components/ai/Orders/Order.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/ai/SerializableOrder.h"
#include "gameobjects/units/Unit.h"

std::vector<Order*> Order::orders_;
int Order::nextId_ = 0;
std::vector<Order*> Order::replayOrders_;

namespace {

// Records store true as 1 and false as -1. Loading tests for 1, so any other value reads as false.
int asRecordBool(bool value) { return value ? 1 : -1; }

// Every order alive: a parent is linked by a plain pointer (only the parent holds its children),
// so a parent that goes first must clear the links of orders it never listed as children.
std::vector<Order*>& liveOrders() {
  static std::vector<Order*> live;
  return live;
}

}  // namespace

Order::Order() {
  liveOrders().push_back(this);
  OrderEventHandler* handler = OrderEventHandler::sharedInstance();
  handler->registerOrder(EVENT_UNIT_DESTROYED, this);
  handler->registerOrder(EVENT_UNIT_REMOVED, this);
}

// Undoes each link that could still lead to this order: registry, children, parent, event handler
// and scheduler. The registry holds plain pointers, so an entry left behind would dangle.
Order::~Order() {
  auto self = std::find(orders_.begin(), orders_.end(), this);
  if (self != orders_.end()) orders_.erase(self);
  // Works on a copy, because removeFromChildOrders erases from the list being walked.
  const std::vector<Order*> children = childOrders_;
  for (Order* child : children) removeFromChildOrders(child);
  if (parentOrder_) parentOrder_->removeFromChildOrders(this);
  std::vector<Order*>& live = liveOrders();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // Catches orders linked through setParentOrder alone, which never appear among the children.
  for (Order* other : live) {
    if (other->parentOrder_ == this) other->parentOrder_ = nullptr;
  }
  setTargetTile(nullptr);
  if (targetUnit_) targetUnit_->release();
  targetUnit_ = nullptr;
  if (OrderEventHandler* handler = OrderEventHandler::existingInstance()) handler->unregisterOrder(this);
  if (OrderScheduler* scheduler = OrderScheduler::existingInstance()) scheduler->unscheduleOrder(this);
}

Order* Order::createOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder, int type) {
  Order* order = nullptr;
  switch (type) {
    case ORDER_TYPE_MOVE:
      order = MoveOrder::createMoveOrder(tile, targetUnitId, targetRadius, singleOrder);
      break;
    case ORDER_TYPE_DEFEND:
      order = DefendOrder::createDefendOrder(tile, targetUnitId, targetRadius, singleOrder);
      break;
    case ORDER_TYPE_ATTACK:
      order = AttackOrder::createAttackOrder(tile, targetUnitId, targetRadius, singleOrder);
      break;
    default:
      cocos2d::log("Order: no order of type %d", type);
      return nullptr;
  }
  // Only orders made here join the registry, so getOrderById can't find one that was built by
  // calling a concrete class directly.
  if (order) orders_.push_back(order);
  return order;
}

Order* Order::createOrderFromSerializable(const SerializableOrder& record) {
  HexTile* tile = nullptr;
  // Only the pair (-1, -1) stands for no tile. Without a current map the order is also made
  // without one.
  if ((record.tileX != -1 || record.tileY != -1) && HexMap::currentMap) {
    tile = HexMap::currentMap->getTile(record.tileX, record.tileY);
  }
  Order* order = createOrder(tile, record.targetUnitId, record.targetRadius, record.singleOrder == 1, record.orderType);
  if (!order) return nullptr;
  // The recorded id replaces the one given at creation, so that references by id still find the
  // order.
  order->setOrderId(record.id);
  order->holdFire_ = record.holdFire == 1;
  const std::pair<int, int> flags[] = {
      {1, record.flag1},   {2, record.flag2},   {3, record.flag3},   {4, record.flag4},   {16, record.flag16},
      {6, record.flag6},   {7, record.flag7},   {8, record.flag8},   {9, record.flag9},   {10, record.flag10},
      {11, record.flag11}, {12, record.flag12}, {13, record.flag13}, {14, record.flag14}, {15, record.flag15}};
  // Set directly: going through enableFlag would let 10 and 11 clear each other.
  for (const auto& [index, value] : flags) order->flags_[static_cast<size_t>(index)] = value == 1;
  order->executeAtLeastOnce_ = record.executeAtLeastOnce == 1;
  order->moveRadius_ = record.moveRadius;
  order->suppressionPerc_ = record.suppressionPerc;
  order->tmpData_ = record.tmpData;
  // Runs last, so a derived order sees the shared fields already filled in.
  order->childLoad(record);
  return order;
}

Order* Order::getOrderById(int id) {
  for (Order* order : orders_) {
    if (order->getID() == id) return order;
  }
  return nullptr;
}

void Order::resetOrders() {
  orders_.clear();
  nextId_ = 0;
}

void Order::addReplayOrder(Order* order) {
  if (!order) return;
  order->retain();
  replayOrders_.push_back(order);
}

void Order::removeReplayOrder(Order* order) {
  auto found = std::find(replayOrders_.begin(), replayOrders_.end(), order);
  // Releases only what the list actually held. An order added twice was retained twice and needs
  // two removals.
  if (found == replayOrders_.end()) return;
  replayOrders_.erase(found);
  order->release();
}

void Order::resetReplayOrders() {
  // The list is emptied before the releases, so a destructor set off by one of them doesn't meet a
  // half-released list.
  std::vector<Order*> held;
  held.swap(replayOrders_);
  for (Order* order : held) order->release();
}

void Order::setTargetTile(HexTile* tile) {
  // Retaining first keeps the tile alive when the old and the new one are the same. The old tile
  // is released only if this order held it, which targetTileWasSet_ records.
  if (tile) tile->retain();
  if (targetTile_ && targetTileWasSet_) targetTile_->release();
  targetTile_ = tile;
  targetTileWasSet_ = tile != nullptr;
}

// Sets the order up afresh: it takes the next id and drops any children. A null tile leaves the
// present target tile as it is.
bool Order::initOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder) {
  if (tile) setTargetTile(tile);
  targetUnitId_ = targetUnitId;
  targetRadius_ = targetRadius;
  singleOrder_ = singleOrder;
  const std::vector<Order*> children = childOrders_;
  for (Order* child : children) removeFromChildOrders(child);
  id_ = nextId_++;
  return true;
}

void Order::execute(Unit* unit) {
  lookUpTargetUnit();
  executor_ = unit;
}

void Order::handleEvent(const Message& message) {
  if (message.getEventID() != EVENT_UNIT_DESTROYED && message.getEventID() != EVENT_UNIT_REMOVED) return;
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  if (!targetUnit_ || !unitMessage || unitMessage->getUnit() != targetUnit_) return;
  // An order that only followed a unit takes over that unit's last tile, so it still has a place
  // to go to once the unit is gone. This must happen before the unit is released.
  if (!targetTileWasSet_) {
    if (HexTile* tile = targetUnit_->getCurrentTile()) setTargetTile(tile);
  }
  targetUnit_->release();
  targetUnit_ = nullptr;
}

void Order::enableFlag(int flag) {
  if (flag < 0 || flag >= kFlagCount) return;
  if (flag == 0) {
    holdFire_ = false;
    return;
  }
  flags_[static_cast<size_t>(flag)] = true;
  if (flag == 10) flags_[11] = false;
  if (flag == 11) flags_[10] = false;
}

void Order::disableFlag(int flag) {
  if (flag < 0 || flag >= kFlagCount) return;
  if (flag == 0) {
    holdFire_ = true;
    return;
  }
  flags_[static_cast<size_t>(flag)] = false;
}

// Errors are collected per calculation, so codes from an earlier one don't count towards hasError
// or countError.
void Order::preOrderExecutionCalculation(Unit* /*unit*/) { errorCodes_.clear(); }

void Order::setOrderCompleted() {
  // With flag 8 set nothing happens at all: neither the hook nor the children are reached. A child
  // with its own flag 8 likewise stays open, together with its children.
  if (flag(8)) return;
  completed_ = true;
  gotSetCompleted();
  // A copy, since completing a child may change the list.
  const std::vector<Order*> children = childOrders_;
  for (Order* child : children) child->setOrderCompleted();
}

// Retains the child, which removeFromChildOrders balances with one release. Adding a child twice
// lists and holds it twice.
void Order::addToChildOrders(Order* child) {
  if (!child) return;
  child->retain();
  childOrders_.push_back(child);
  child->parentOrder_ = this;
}

void Order::removeFromChildOrders(Order* child) {
  auto found = std::find(childOrders_.begin(), childOrders_.end(), child);
  if (found == childOrders_.end()) return;
  childOrders_.erase(found);
  // The link is cleared before the release, which may destroy the child.
  child->parentOrder_ = nullptr;
  child->release();
}

bool Order::hasError(int code) const {
  return std::find(errorCodes_.begin(), errorCodes_.end(), code) != errorCodes_.end();
}

int Order::countError(int code) const {
  return static_cast<int>(std::count(errorCodes_.begin(), errorCodes_.end(), code));
}

void Order::callCompletion(Unit* executor) {
  // A copy: the continuation may replace the callback or release this order.
  CompletionCallback callback = completionCallback_;
  if (callback) callback(false, executor, this);
}

SerializableOrder Order::getSerializableOrder() const {
  SerializableOrder r;
  r.id = id_;
  // Only a tile the order holds itself is recorded. One that merely follows a target isn't, and
  // the loaded order finds its target by unit id instead.
  if (targetTile_ && targetTileWasSet_) {
    r.tileX = targetTile_->getMapPositionX();
    r.tileY = targetTile_->getMapPositionY();
  }
  r.targetUnitId = targetUnitId_;
  r.targetRadius = targetRadius_;
  r.squadId = squadId_;
  r.singleOrder = asRecordBool(singleOrder_);
  r.orderType = getType();
  r.holdFire = asRecordBool(holdFire_);
  r.flag1 = asRecordBool(flag(1));
  r.flag2 = asRecordBool(flag(2));
  r.flag3 = asRecordBool(flag(3));
  r.flag4 = asRecordBool(flag(4));
  r.flag16 = asRecordBool(flag(16));
  r.flag6 = asRecordBool(flag(6));
  r.flag7 = asRecordBool(flag(7));
  r.flag8 = asRecordBool(flag(8));
  r.flag9 = asRecordBool(flag(9));
  r.flag10 = asRecordBool(flag(10));
  r.flag11 = asRecordBool(flag(11));
  r.flag12 = asRecordBool(flag(12));
  r.flag13 = asRecordBool(flag(13));
  r.executeAtLeastOnce = asRecordBool(executeAtLeastOnce_);
  r.flag14 = asRecordBool(flag(14));
  r.flag15 = asRecordBool(flag(15));
  r.moveRadius = moveRadius_;
  r.suppressionPerc = suppressionPerc_;
  r.tmpData = tmpData_;
  childSave(r);
  return r;
}

void Order::lookUpTargetUnit() {
  // A negative id means no target unit. A unit already found is kept, so repeated executions don't
  // retain it again.
  if (targetUnitId_ < 0 || targetUnit_) return;
  targetUnit_ = Unit::getUnitByID(targetUnitId_);
  if (targetUnit_) targetUnit_->retain();
}

void Order::moveTargetTileTo(HexTile* tile) {
  if (tile == targetTile_) return;
  // A tile the order doesn't hold is swapped without touching reference counts, and the flag stays
  // false so that setTargetTile won't release it later.
  if (!targetTileWasSet_) {
    targetTile_ = tile;
    return;
  }
  if (tile) tile->retain();
  if (targetTile_) targetTile_->release();
  targetTile_ = tile;
}
