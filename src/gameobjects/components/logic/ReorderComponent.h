#pragma once

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class Unit;

// Keeps a unit at the z-order of the tile it stands on, so that units lower on the map draw in
// front of those behind them.
class ReorderComponent : public ObjectComponent {
 public:
  // Autoreleased; null without a unit.
  static ReorderComponent* createComponentForUnit(Unit* unit, int priority, const char* name);

  ~ReorderComponent() override;

  bool initComponentForUnit(Unit* unit, int priority, const char* name);
  // TASK_REORDER: param1 1 sets the z-order param2, anything else the z-order of the unit's tile.
  void handleTask(const TaskData& task) override;

 private:
  Unit* unit_ = nullptr;
  HexMap* map_ = nullptr;
};
