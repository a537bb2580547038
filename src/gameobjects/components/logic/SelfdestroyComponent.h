#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Starts a unit's self-destruction when its player picks the self-destroy order; mission scripts
// switch it on and off by its component type.
class SelfdestroyComponent : public ObjectComponent {
 public:
  // The interaction mode of the self-destroy order.
  static constexpr int kSelfDestroyMode = 21;

  // Enables itself.
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void handleTask(const TaskData& task) override;
};
