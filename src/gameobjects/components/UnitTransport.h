#pragma once

#include <map>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class Message;
class Path;
class Player;
class Unit;

// Base of the two sides of transport, cargo and transporter. It runs the two-tap choice of a
// unit to board or a tile to unload onto, and the loading and unloading cycles of one pair; each
// side plays its half of the animation through the virtual halves and says how long it takes.
//
// The component that received the load or unload task owns the cycle: it waits for its own walk,
// times the animation with an action (tag 3) on its unit and finishes the cycle for both units.
class UnitTransport : public ObjectComponent {
 public:
  ~UnitTransport() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  virtual void handleUnloadTargetSelection(Unit* cargo, HexTile* tile, const std::vector<HexTile*>& candidates);
  virtual void clearTargets();
  virtual bool checkStartTransport();
  virtual void finishedLoading();
  // The halves each side plays; the seconds their animation takes (0 when nothing is shown).
  virtual float loadUnit(bool visible, Unit* other) = 0;
  virtual void loadingFinished() = 0;
  virtual void startUnloading();
  virtual void finishedUnloading();
  virtual float unloadUnit(bool visible, Unit* other, HexTile* tile) = 0;
  virtual void unloadingFinished() = 0;

  void startLoadingCycle(Unit* a, Unit* b);
  void startUnloadingCycle(Unit* transporter, Unit* cargo, int x, int y);
  void startLoading(float dt);
  void handleLoadTargetSelection(Unit* tapped, const std::vector<Unit*>& candidates);

  Unit* getLastUnitTarget() const { return lastUnitTarget; }
  HexTile* getLastTileTarget() const { return lastTileTarget; }
  bool isUnloading() const { return unloading; }
  bool isLoading() const { return loading; }
  bool isWaitingForMove() const { return waitingForMove; }

 protected:
  UnitTransport() = default;

  // A unit that carries both sides leaves its cycles to the transporter side.
  bool leavesCyclesToTransporter() const;
  bool isReplaying() const;
  float animationSpeed() const;
  // The given player key of the application context, or null.
  static Player* contextPlayer(const char* key);
  static UnitTransport* transporterSideOf(Unit* of);
  static UnitTransport* cargoSideOf(Unit* of);
  void selectionHandled();
  static void sendEvent(const Message& message);
  // A path from this unit to the tile or next to it, as both selections search it.
  Path* pathTo(int x, int y) const;
  bool affordable(const Path* path) const;
  void releaseTargetPath();
  void unscheduleNextFrameCalls();

  Unit* unit = nullptr;
  bool loading = false;
  bool unloading = false;
  HexMap* map = nullptr;
  HexTile* lastTileTarget = nullptr;
  Unit* lastUnitTarget = nullptr;
  Unit* transporter = nullptr;
  Unit* cargo = nullptr;
  HexTile* targetTile = nullptr;
  std::map<Unit*, std::vector<HexTile*>> boardingTiles;
  bool loadAnimationStarted = false;
  bool unloadAnimationStarted = false;
  bool waitingForMove = false;
  Path* targetPath = nullptr;

 private:
  void handleMovementFinished(int result);
  void cancelLoading();
  // The load that could not start ends as a refused one, so whoever waits for its end hears it.
  void refuseLoading();
  void runCycleTimer(float seconds, void (UnitTransport::*completion)());
  void skip();
  void destroyAfterUnloading();
  bool destroysAfterUnloading() const;

  // Counts what this cycle added to the input block, so it lowers only that.
  bool blockRaised = false;
  bool walkStarted = false;
};
