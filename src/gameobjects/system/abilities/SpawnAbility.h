#pragma once

#include <vector>

#include "gameobjects/system/abilities/AbilityAreaOutline.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"

class Unit;

// Brings a new unit of the player's faction next to a chosen tile and drives it there. A chosen
// tile that is occupied or closed to the unit is replaced by a random free tile near it.
class SpawnAbility : public AbstractGlobalAbility {
 public:
  static constexpr int kPreviewRadius = 2;

  // Autoreleased, or null.
  static SpawnAbility* create(int abilityId, GlobalAbilityManager* manager);

  void handleEvent(const Message& message) override;
  bool handleTargetSelection(HexTile* tile) override;
  void abilityStart() override;
  bool initAbility(int abilityId, GlobalAbilityManager* manager) override;
  void abilityExecute() override;
  void abilityFinish() override;
  void handleTask(const TaskData& task) override;
  void clearTarget() override;

  void markTargetTiles(HexTile* tile);
  void unmarkTargetTiles(HexTile* tile);
  // A random free tile around the target tile; null when no tile of the map qualifies.
  HexTile* calculateRandomTargetTile(int radius, bool preferCentre);
  Unit* spawnUnit(HexTile* tile);

  Unit* getSpawnedUnit() const { return spawnedUnit_; }
  HexTile* getTappedTile() const { return tappedTile_; }
  bool isRunning() const override { return running_; }

 protected:
  SpawnAbility() = default;

 private:
  bool mayEnter(HexTile* tile) const;

  Unit* spawnedUnit_ = nullptr;
  AbilityAreaOutline preview_;
  HexTile* tappedTile_ = nullptr;
  bool waitingForMovement_ = false;
  // From the start to the finish of a run, so a stray skip cannot finish a run twice.
  bool running_ = false;
};
