#pragma once

#include <functional>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/player/SquadData.h"

class OrderMessageData;
class Order;
class Unit;

// A squad driver carried by one unit: its own members and main orders, handed to the members one
// step at a time within a budget of processor time, and its own order run for the leader's unit.
// The computer player drives its squads itself, so nothing in a match attaches one.
class SquadLeaderComponent : public ObjectComponent, public IGameEventReceiver {
 public:
  // A squad step gives up once this much processor time (seconds) has gone into the turn's steps.
  static constexpr float kStepBudgetSeconds = 10.0f;
  static constexpr int kMaxStepsPerTurn = 5;
  static constexpr int kMaxOrderRunsPerTurn = 15;

  // Autoreleased, or null when initialisation fails.
  static SquadLeaderComponent* createSquadLeaderComponent(Unit* unit, int priority, const char* name);
  ~SquadLeaderComponent() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  // A turn start lets the next step reset the turn's counters; a member that leaves the match
  // leaves the squad.
  void handleEvent(const Message& message) override;

  // Members (not held), main orders (held, the first is the current one) and the counts.
  SquadData& getSquad() { return squad_; }
  // Held; the leader's unit runs it on TASK_SQUAD_AI_CALCULATE.
  void setOrder(Order* order);
  Order* getOrder() const { return order_; }
  // The summary of the main order the last step handed out; null before the first.
  OrderMessageData* getLastMainOrderData() const { return lastMainOrderData_; }

  // Where the processor time comes from, in seconds: the processor clock unless a test injects
  // another.
  static void setClockSource(const std::function<float()>& source);

 protected:
  SquadLeaderComponent() = default;
  friend class ObjectComponent;

 private:
  void squadStep(float spentSeconds);
  void runOwnOrder();
  Order* currentMainOrder();
  void setLastMainOrderData(OrderMessageData* data);

  Unit* unit_ = nullptr;
  SquadData squad_;
  Order* order_ = nullptr;
  OrderMessageData* lastMainOrderData_ = nullptr;
  bool newTurn_ = true;
  int stepsThisTurn_ = 0;
  int orderRunsThisTurn_ = 0;
  bool removed_ = false;
};
