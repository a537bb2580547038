#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Gives a unit the frame its template names for the terrain it is assembled on; chosen once, so a
// later move keeps it.
class SpriteTileComponent : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void handleTask(const TaskData& task) override;

 private:
  void chooseFrame();

  Unit* unit_ = nullptr;
};
