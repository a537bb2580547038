#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class Unit;

// What the dealer and the builder share: the tiles offered for a new unit next to their own, the
// template being placed and whether the placing mode takes taps.
class SpawnMaster : public ObjectComponent {
 public:
  // Registers the shared task set; the subclasses mark themselves active.
  void enableComponent() override;
  // Removes the task handler; the subclasses mark themselves inactive.
  void disableComponent() override;

  virtual bool canSellUnit(int templateId);
  // Runs calculateAvailableTiles; false while inactive.
  virtual bool hasEnoughSpaceToDropUnit(int templateId);
  virtual void calculateAvailableLandUnitTiles(int templateId);
  virtual void calculateAvailableTiles(int templateId);
  virtual void markAvailableTiles(int templateId);
  virtual void clearTargets();

  const std::vector<HexTile*>& getAvailableTiles() const { return availableTiles; }
  bool getIsSpawnModeActive() const { return isSpawnModeActive; }
  int getSelectedTemplateId() const { return selectedTemplateId; }

 protected:
  bool initSpawnMaster(GameObject* owner, int priority, const char* name);
  bool isAvailable(const HexTile* tile) const;
  bool selectionHandled() const;

  Unit* parent = nullptr;
  HexMap* map = nullptr;
  std::vector<HexTile*> availableTiles;
  int selectedTemplateId = -1;
  bool isSpawnModeActive = false;
};
