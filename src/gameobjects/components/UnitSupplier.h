#pragma once

#include <map>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class Path;
class Unit;

// Supplies other units from one supply record of its unit's template (its unit-data index): finds
// and marks the units its record may serve, takes the two taps that choose a target, drives next
// to it and runs the supply cycle that restocks it and charges the store.
class UnitSupplier : public ObjectComponent {
 public:
  // The interaction mode of supplying.
  static constexpr int kSupplyMode = 0;
  // Tag of the pause before the end of a cycle on the supplier's node.
  static constexpr int kCycleActionTag = 3;

  UnitSupplier();
  ~UnitSupplier() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  // Target search (UnitSupplierSearch.cpp). Each clears the marks first; with checkOnly it marks
  // nothing and answers at the first target found.
  bool calculateSupplyTargets(bool checkOnly, bool ignoreLayer);
  bool calculateSupplyTargetsHQ(bool checkOnly, bool ignoreLayer);
  bool calculateSupplyTargetsAirport(bool checkOnly, bool ignoreLayer);
  void clearSupplyTargets(bool keepFlag);
  void handleNewObjectSelection(Unit* target);
  void scheduleCalculateSupplyTargets();
  void calculateSupplyTargetsNextFrame(float dt);

  // The cycle (UnitSupplierCycle.cpp).
  void supplyStart();
  void startSupplyCallback(float dt);
  void supply();
  void executePureSupplyLogic();
  void scheduleEndOfSupplyCycle();
  void supplyFinished();
  void supplyCanceled();
  void handleMovementFinished(bool completed);

  const std::vector<Unit*>& getTargets() const { return targets_; }
  const std::vector<HexTile*>& getTargetTiles(Unit* target) const;
  Unit* getLastTarget() const { return lastTarget_; }
  Unit* getActiveUnit() const { return activeUnit_; }
  Unit* getPassiveUnit() const { return passiveUnit_; }
  bool isInteractionModeOn() const { return interactionModeOn_; }
  bool isMovingToSupply() const { return movingToSupply_; }

 private:
  bool isMobile() const;
  bool ownerIsSelected() const;
  // The last unit of the tile, units first then occupants, of the owner's player that the store
  // may supply and that needs something; null when none.
  Unit* candidateOn(HexTile* tile) const;
  void markTarget(Unit* target, HexTile* tile, bool recordTile);
  void sendToTarget(Unit* target, int task, int param1) const;
  void writeFoundFlag(bool found) const;
  bool searchLayerIgnored() const;
  bool pathAffordable(Path* path) const;
  Path* pathTo(int x, int y) const;
  HexTile* nearestRecordedTile(Unit* target) const;
  void releasePath();
  void releaseLastTarget();
  void endForcedVisibility();
  void removeEmptiedSupplier();
  void logStep(const char* step) const;

  Unit* unit_ = nullptr;
  Unit* activeUnit_ = nullptr;
  Unit* passiveUnit_ = nullptr;
  Unit* lastTarget_ = nullptr;
  Path* path_ = nullptr;
  std::vector<Unit*> targets_;
  std::map<Unit*, std::vector<HexTile*>> targetTiles_;
  bool interactionModeOn_ = false;
  bool movingToSupply_ = false;
  bool supplyExecuted_ = false;
  bool moving_ = false;
  bool loading_ = false;
  // Between the start event and the end event of a cycle; the recorder waits for that end.
  bool cycleStarted_ = false;
  HexMap* map_ = nullptr;
};
