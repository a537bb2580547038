#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class Unit;

// Lets a unit (an engineer) lay land mines on the free tiles around it, paid from its supplies
// or, when its data says so, from its ammunition.
class MinelayerComponent : public ObjectComponent {
 public:
  static constexpr int kLayMineMode = 18;
  static constexpr int kDetectMineMode = 19;
  static constexpr int kLayMineMarker = 32;

  // Autoreleased and enabled; null without a unit.
  static MinelayerComponent* createMinelayerComponent(Unit* unit, int priority, const char* name);
  bool initMinelayerComponent(Unit* unit, int priority, const char* name);
  ~MinelayerComponent() override;

  void enableComponent() override;
  void disableComponent() override;
  void handleTask(const TaskData& task) override;

  bool useAmmo() const;
  int getMineTemplateId() const { return mineTemplateId_; }
  bool isInPlacementMode() const { return inPlacementMode_; }
  // False while inactive, off the map, or when the unit has nothing to pay a mine with.
  bool hasEnoughSpaceToDropMine() const;
  void calculateAvailableTiles();
  const std::vector<HexTile*>& getAvailableTiles() const { return availableTiles_; }
  void markAvailableTiles();
  void unmarkAvailableTiles();
  void clearTargets();
  // A replay passes the recorded unit id; -1 takes the next free one.
  void handleTargetSelection(HexTile* tile, int unitId);
  void clearLastTarget();

  // Cleared when the component used a tap itself.
  bool getDontSelectTile() const { return dontSelectTile_; }
  void resetDontSelectTile() { dontSelectTile_ = true; }

 private:
  friend class ObjectComponent;
  MinelayerComponent();

  bool paysWithAmmo() const;
  bool canPay() const;
  std::vector<HexTile*> freeNeighbours() const;
  bool isAvailable(HexTile* tile, const std::vector<int>& placeable) const;
  int minePrice() const;
  bool revealHiddenMine(HexTile* tile);
  bool factoryWouldRefuse(HexTile* tile, int unitId) const;
  void pay(int price);
  void sendPreview(bool on);

  bool dontSelectTile_ = true;
  bool inPlacementMode_ = false;
  int mineTemplateId_ = 0;
  Unit* unit_ = nullptr;
  HexTile* lastTarget_ = nullptr;
  HexMap* map_ = nullptr;
  std::vector<HexTile*> availableTiles_;
};
