#pragma once

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class Unit;

// Computes "fire.range", the tiles the chosen weapon of a unit can fire at from where the unit
// stands, whenever the range is to be shown or an attack check asks for it.
class CalculateFireRange : public ObjectComponent {
 public:
  static constexpr const char* kFireRangeKey = "fire.range";

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

 private:
  void calculateFireRange(int weaponIndex);
  void clearFireRange();

  Unit* unit_ = nullptr;
  HexMap* map_ = nullptr;
  // A refused request is reported once per unit, not on every tap.
  bool refusalLogged_ = false;
};
