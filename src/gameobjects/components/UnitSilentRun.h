#pragma once

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class Unit;

// Silent running of camouflaged units: a unit that runs silent moves without losing its
// camouflage. Camouflaging switches it on and uncamouflaging off, both silently; the button
// toggles it in between.
class UnitSilentRun : public ObjectComponent, public IGameEventReceiver {
 public:
  static constexpr int kSilentRunMode = 17;
  // Running-silent type restricted to camouflage terrain for human players.
  static constexpr int kRestrictedToCamouflageTerrain = 1;

  // Autoreleased, linked (setRunSilentComp) and enabled; null without a unit.
  static UnitSilentRun* createSilentRunningComponent(Unit* unit, int priority, const char* name);
  bool initSilentRunningComponent(Unit* unit, int priority, const char* name);

  ~UnitSilentRun() override;

  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  void enableSilentRun(bool silent);
  void disableSilentRun(bool silent);
  bool getIsRunningSilent() const { return runningSilent_; }
  void setIsRunningSilent(bool on);
  // Of the template's first camouflage record.
  int getRunningSilentType() const;
  // 0.5 where the level gives none.
  float getRunningMod() const;
  // False only for a human player's silently running unit of the restricted type on a tile whose
  // terrain forbids camouflage.
  bool canMoveToTile(const HexTile* tile) const;

 private:
  UnitSilentRun();
  void refreshRangesIfSelected(bool needsTile) const;

  Unit* unit_ = nullptr;
  bool runningSilent_ = false;
  HexMap* map_ = nullptr;
};
