#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "math/Vec2.h"

class HexTile;
class Message;
class Unit;
struct SerializableOrder;

// What every computer-player order shares: its target, flags, completion and parent/child links,
// and the match-wide registry that hands out ids. The concrete orders (attack, defend, move)
// derive from it.
class Order : public cocos2d::Ref {
 public:
  enum OrderType { ORDER_TYPE_ATTACK = 0, ORDER_TYPE_DEFEND = 1, ORDER_TYPE_MOVE = 2 };
  using CompletionCallback = std::function<void(bool skip, Unit* executor, Order* order)>;

  // Null for a type other than 0, 1 and 2. The order joins the registry.
  static Order* createOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder, int type);
  static Order* createOrderFromSerializable(const SerializableOrder& record);
  static Order* getOrderById(int id);
  static std::vector<Order*> getOrderList() { return orders_; }
  static int getNextOrderId() { return nextId_; }
  static void setNextOrderId(int id) { nextId_ = id; }
  // Forgets the registry (the orders stay alive) and restarts ids at 0.
  static void resetOrders();
  static void addReplayOrder(Order* order);
  static void removeReplayOrder(Order* order);
  static void resetReplayOrders();
  static std::vector<Order*> getReplayOrders() { return replayOrders_; }

  ~Order() override;

  virtual bool initOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder);
  virtual void execute(Unit* unit);
  virtual void handleEvent(const Message& message);
  virtual int getType() const = 0;
  // Flag 0 is kept inverted as hold fire; enabling 10 or 11 switches the other off. Other values
  // change nothing.
  virtual void enableFlag(int flag);
  virtual void disableFlag(int flag);
  virtual void preOrderExecutionCalculation(Unit* unit);
  // True while the order has more to do before its squad may finish.
  virtual bool postOrderExecutionCalculation() { return false; }
  virtual void gotSetCompleted() {}
  virtual void setOrderId(int id) { id_ = id; }
  virtual void childLoad(const SerializableOrder& /*record*/) {}
  virtual void childSave(SerializableOrder& /*record*/) const {}

  // Flag 8 keeps the order and, through it, its children open.
  void setOrderCompleted();
  bool IsCompleted() const { return completed_; }

  void addToChildOrders(Order* child);
  void removeFromChildOrders(Order* child);
  const std::vector<Order*>& getChildOrders() const { return childOrders_; }
  bool hasParent() const { return parentOrder_ != nullptr; }
  // Not held: a parent outlives the orders it creates.
  Order* getParentOrder() const { return parentOrder_; }
  void setParentOrder(Order* parent) { parentOrder_ = parent; }

  std::vector<int> getErrorCodes() const { return errorCodes_; }
  bool hasError(int code) const;
  int countError(int code) const;
  void addError(int code) { errorCodes_.push_back(code); }

  SerializableOrder getSerializableOrder() const;

  void setCompletionCallback(const CompletionCallback& callback) { completionCallback_ = callback; }
  const CompletionCallback& getCompletionCallback() const { return completionCallback_; }

  int getID() const { return id_; }
  HexTile* getTargetTile() const { return targetTile_; }
  Unit* getTargetUnit() const { return targetUnit_; }
  int getTargetUnitId() const { return targetUnitId_; }
  void setTargetUnitId(int id) { targetUnitId_ = id; }
  int getTargetRadius() const { return targetRadius_; }
  void setTargetRadius(int radius) { targetRadius_ = radius; }
  bool getTargetTileWasSet() const { return targetTileWasSet_; }
  bool isSingleOrder() const { return singleOrder_; }
  void setSingleOrder(bool single) { singleOrder_ = single; }
  int getSquadId() const { return squadId_; }
  void setSquadId(int id) { squadId_ = id; }
  int getReplaySquadId() const { return replaySquadId_; }
  void setReplaySquadId(int id) { replaySquadId_ = id; }
  bool getExecuteMoveOrder() const { return executeMoveOrder_; }
  void setExecuteMoveOrder(bool value) { executeMoveOrder_ = value; }
  bool getExecuteAtLeastOnce() const { return executeAtLeastOnce_; }
  void setExecuteAtLeastOnce(bool value) { executeAtLeastOnce_ = value; }
  int getMoveRadius() const { return moveRadius_; }
  void setMoveRadius(int radius) { moveRadius_ = radius; }
  // -1 until set: no tile rating.
  int getPositioningType() const { return positioningType_; }
  void setPositioningType(int type) { positioningType_ = type; }
  cocos2d::Vec2 getOrigin() const { return origin_; }
  void setOrigin(int x, int y) { origin_ = cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)); }
  Unit* getExecutor() const { return executor_; }
  bool getHoldFire() const { return holdFire_; }
  bool getUseCharge() const { return flag(13); }
  float getUseSuppressionPerc() const { return suppressionPerc_; }
  void setUseSuppressionPerc(float perc) { suppressionPerc_ = perc; }
  bool isFlagEnabled(int index) const { return index > 0 && index < kFlagCount && flag(index); }

  // Reserved (column, row) pairs of the position search; callers rewrite it in place.
  std::vector<int>& getTmpData() { return tmpData_; }

 protected:
  Order();
  bool flag(int index) const { return flags_[static_cast<size_t>(index)]; }
  // Tells the squad machinery the order is done with its executing unit.
  void callCompletion(Unit* executor);
  // The order is done with its executing unit and no longer points at it.
  void clearExecutor() { executor_ = nullptr; }
  // Looks the target unit up by its id once and holds it.
  void lookUpTargetUnit();
  // Recentres the order on the tile, held only when the order was given a tile of its own.
  void moveTargetTileTo(HexTile* tile);

 private:
  static constexpr int kFlagCount = 17;

  static std::vector<Order*> orders_;
  static int nextId_;
  static std::vector<Order*> replayOrders_;

  void setTargetTile(HexTile* tile);

  CompletionCallback completionCallback_;
  HexTile* targetTile_ = nullptr;
  Unit* targetUnit_ = nullptr;
  int targetUnitId_ = -1;
  int targetRadius_ = 0;
  int moveRadius_ = -1;
  cocos2d::Vec2 origin_;
  Unit* executor_ = nullptr;
  int id_ = 0;
  int squadId_ = -1;
  int replaySquadId_ = -1;
  bool singleOrder_ = false;
  bool completed_ = false;
  std::vector<int> errorCodes_;
  std::vector<int> tmpData_;
  std::vector<Order*> childOrders_;
  Order* parentOrder_ = nullptr;
  bool executeMoveOrder_ = true;
  bool executeAtLeastOnce_ = false;
  int positioningType_ = -1;
  bool holdFire_ = true;
  // Index 0 unused (hold fire above); flag 2, stacking together, starts on.
  std::array<bool, kFlagCount> flags_{{false, false, true}};
  float suppressionPerc_ = 0.0f;
  bool targetTileWasSet_ = false;
};
