#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class Unit;

// The charge ability: a few steps a turn beyond the action points, paid for with fuel. The
// component decides nothing about paths; it holds the template's charge record, counts the
// overcharge steps of the turn and answers whether a tile is one of the overcharge tiles of the
// range last computed with charge.
class ChargeComponent : public ObjectComponent {
 public:
  // Autoreleased and enabled; null without a unit.
  static ChargeComponent* createChargeComponent(Unit* unit, int priority, const char* name, int unitDataIndex);
  bool initChargeComponent(Unit* unit, int priority, const char* name, int unitDataIndex);

  ~ChargeComponent() override;

  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override { map_ = nullptr; }
  void handleTask(const TaskData& task) override;

  // Of the charge record at the component's unit-data index; a missing record is a range error.
  float getCostMultiplier() const;
  // The record's steps less those taken this turn; negative when more were counted.
  int getAdditionalRange() const;
  int getUsesThisTurn() const { return usesThisTurn_; }
  void setUsesThisTurn(int uses) { usesThisTurn_ = uses; }
  void addUses(int uses) { usesThisTurn_ += uses; }

  void setOverchargeTiles(const std::vector<HexTile*>& tiles);
  void clearOverchargeTile() { overchargeTiles_.clear(); }
  bool getHasOverchargeTile(HexTile* tile) const;
  // False off the map.
  bool getHasOverchargeTile(int x, int y) const;
  const std::vector<HexTile*>& getOverchargeTiles() const { return overchargeTiles_; }

 private:
  ChargeComponent();

  Unit* parent_ = nullptr;
  HexMap* map_ = nullptr;
  int usesThisTurn_ = 0;
  bool isLoadedFromSave_ = false;
  // Not retained: tiles live as long as the map.
  std::vector<HexTile*> overchargeTiles_;
};
