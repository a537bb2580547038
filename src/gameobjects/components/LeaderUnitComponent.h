#pragma once

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ObjectComponent.h"

class HexTileMesh;
class Unit;

// Makes a unit a leader: attacks of its side within its radius are strengthened by its
// multiplier (the damage rule reads both). The component draws the aura's outline for the
// leader's own side and gives its units in the aura the buffed attack icon.
class LeaderUnitComponent : public ObjectComponent, public IGameEventReceiver {
 public:
  ~LeaderUnitComponent() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  // Hex tiles, from the leader record at the unit-data index (0 without one).
  int getRadius() const;
  // The record's multiplier while the component is active, 1.0 while it is not.
  float getDmgMultiplier() const;

  HexTileMesh* getAuraMesh() const { return auraMesh_; }
  void refreshMesh();
  void addMesh();
  void removeMesh();
  void refreshMeshPos();

 private:
  void buildMesh();
  void setAuraIcons(bool buffed);
  static void pulse(HexTileMesh* mesh);

  Unit* parent_ = nullptr;
  HexTileMesh* auraMesh_ = nullptr;
};
