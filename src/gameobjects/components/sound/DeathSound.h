#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Plays a unit's death sound ("death.sound" of its context) timed to the hit that killed it:
// after the impact, at once for a falling airplane and for a self-destruction. Silent in
// instant turns and for a unit the watching player cannot see.
class DeathSound : public ObjectComponent {
 public:
  // The action tag of the wait for the impact.
  static constexpr int kWaitTag = 528;

  ~DeathSound() override;

  // False when the owner is no unit.
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void handleTask(const TaskData& task) override;
  // A pending sound would call back into this component.
  void removeThisComponent() override;

  void playDeathSound();

 private:
  bool silenced() const;
  bool isSelfDestroying() const;

  Unit* unit_ = nullptr;
};
