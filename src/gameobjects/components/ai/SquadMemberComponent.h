#pragma once

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/components/ai/Orders/Order.h"

class Unit;

// A computer player's unit as a member of its squad: its link to the next member that runs the
// current order, the squad's continuation, and whether orders may move it.
class SquadMemberComponent : public ObjectComponent, public IGameEventReceiver {
 public:
  // Autoreleased, or null when initialisation fails.
  static SquadMemberComponent* createSquadMemberComponent(Unit* unit, int priority, const char* name);
  ~SquadMemberComponent() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& /*message*/) override {}

  // Whether the unit joins its squad's turn: a living, unloaded squad member.
  static bool takesPart(const Unit* unit);

  // Hands the order to the owner; with installCallback the order reports to this member's
  // continuation, otherwise it keeps the one it has (a child keeps its parent's).
  void executeOrder(Order* order, bool installCallback);

  void setOrder(Order* order);
  Order* getOrder() const { return order_; }
  void setMainOrder(Order* order);
  Order* getMainOrder() const { return mainOrder_; }
  void setIsAllowedToMove(bool allowed) { allowedToMove_ = allowed; }
  bool isAllowedToMove() const { return allowedToMove_; }
  void resetOrderExecutions() { orderExecutions_ = 0; }
  int getOrderExecutions() const { return orderExecutions_; }
  void setAsRemoved() { removed_ = true; }
  bool isRemoved() const { return removed_; }
  Unit* getUnit() const { return unit_; }

  // Read and written directly by the AI player while it chains an order through the squad.
  Order::CompletionCallback completionCallback;
  Unit* nextMember = nullptr;  // not held

 protected:
  SquadMemberComponent() = default;
  friend class ObjectComponent;

 private:
  void calculateAI();

  Unit* unit_ = nullptr;
  Order* order_ = nullptr;
  Order* mainOrder_ = nullptr;
  int orderExecutions_ = 0;
  bool allowedToMove_ = true;
  bool removed_ = false;
};
