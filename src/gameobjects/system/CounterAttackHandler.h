#pragma once

#include <vector>

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"

class Message;
class Unit;

// Reaction fire: units whose weapons fire on their own shoot, one after the other, at a unit that
// has just attacked their side. Every auto-fire unit is registered as it is created; the end of a
// combat queues the ones allowed to fire, and each shot is an ordinary attack task marked as a
// reaction shot, after a camera move and a short delay. Reaction shots start no reaction of their
// own, since the queue is not empty when their combat ends.
class CounterAttackHandler : public cocos2d::Ref, public IGameEventReceiver {
 public:
  static CounterAttackHandler* create();
  ~CounterAttackHandler() override;

  bool init();
  void handleEvent(const Message& message) override;

  // Plays the running shot out at once: fires a waiting one now and skips both sides' animations.
  void skip();
  bool isCounterRunning() const { return running_; }
  // The delayed shot of the current shooter.
  void triggerCounterAttack(float);

  const std::vector<Unit*>& getRegistry() const { return registry_; }
  std::vector<Unit*> getQueue() const { return queue_; }
  bool isWaiting() const { return waiting_; }

 private:
  CounterAttackHandler() = default;

  void registerUnit(Unit* unit);
  void unregisterUnit(Unit* unit);
  void onCombatFinished(const Message& message);
  void queueShooters(Unit* attacker, Unit* defender);
  bool mayFire(Unit* unit, Unit* attacker, Unit* defender) const;
  void fireHead();
  void finishShot();
  void setTarget(Unit* unit);
  void setShooter(Unit* unit);
  void clearQueue();

  Unit* target_ = nullptr;
  Unit* shooter_ = nullptr;
  // Not held: units leave it when they are destroyed or removed.
  std::vector<Unit*> registry_;
  // Each held with one reference.
  std::vector<Unit*> queue_;
  bool running_ = false;
  bool waiting_ = false;
};
