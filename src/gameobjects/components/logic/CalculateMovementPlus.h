#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Keeps "movement.range.plus", the tiles a unit can reach this turn plus one ring around them:
// the tiles it could capture, load into or unload onto after moving.
class CalculateMovementPlus : public ObjectComponent {
 public:
  static constexpr const char* kMovementPlusKey = "movement.range.plus";

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

 private:
  void calculateMovementPlus();
  void setRange(cocos2d::Ref* range);

  Unit* unit_ = nullptr;
};
