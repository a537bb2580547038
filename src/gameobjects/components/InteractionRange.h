#pragma once

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class Unit;

// Marks the tiles an armed unit can fire at, from what its fire-range calculation stored under
// "fire.range" just before.
class InteractionRange : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  void displayRange(int task);
  void hideRange();

 private:
  // Selects or deselects the marker on every stored tile except the unit's own.
  void markStoredTiles(bool on);

  Unit* unit_ = nullptr;
  HexMap* map_ = nullptr;
};
