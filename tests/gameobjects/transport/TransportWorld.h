#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FactoryWorld.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/ITaskCatcher.h"

class HexTile;
class TransportComponent;
class Unit;
class UnitTransportable;
class UnitTransporter;

namespace transport {

// Shipped templates the transport tests use.
enum Template {
  kInfantryMG = 4,
  kInfantryAT = 5,
  kEngineer = 8,
  kTruck = 18,
  kPrimeMover = 19,
  kGunAT = 22,
  kFighter = 27,
  kEnemyInfantry = 34,
  kLandMine = 65,
  kMGNest = 68,
  kBunker = 69
};

// What the watched units are told (caught before any handler) and what the match hears about
// transport, in order: "T 100" for a task (with " p1" when param1 is not 0), "e61 T c 1" for an
// event between two units (active, passive, meta; "@x,y" for a tile), "e18 c" for one unit,
// "e21 x,y" for a tile.
class TransportJournal : public ITaskCatcher, public IGameEventReceiver {
 public:
  ~TransportJournal() override { detach(); }
  void watch(Unit* unit, const std::string& label);
  void detach();
  bool catchTask(const TaskData& task, GameObject* object) override;
  void handleEvent(const Message& message) override;
  int count(const std::string& entry) const;
  int indexOf(const std::string& entry) const;
  // The entries that start with the prefix, in order.
  std::vector<std::string> starting(const std::string& prefix) const;

  std::vector<std::string> lines;

 private:
  std::string labelOf(const void* unit) const;

  std::map<const void*, std::string> labels_;
  // Held until detached, so a unit a test destroys is still there to be let go.
  std::vector<Unit*> watched_;
  bool listening_ = false;
};

// Level 90001's map with the shipped unit table (or a compiled variant of it), every tile in
// sight of both players, units built by the real factory, the game's sounds on a scripted
// backend and the players' turn with player 0.
class TransportWorld : public battlefield::FactoryWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Compiles the shipped unit source with each (text, replacement) applied once, in order.
  void loadShippedUnitsWith(const std::vector<std::pair<std::string, std::string>>& edits);
  // Public here: the cases build their units through the fixture they are handed.
  using FactoryWorld::spawn;
  void revealAll();
  void setSpeed(float speed);
  // The unit becomes the selection and hears of it, as a tap on it does.
  void select(Unit* unit);
  // A tap on another unit or on a tile while the unit is selected.
  void tapUnit(Unit* selected, Unit* tapped);
  void tapTile(Unit* selected, int x, int y);
  void run(float seconds);
  // Steps frames until no transport cycle of the unit runs (at most the seconds); true then.
  bool runUntilIdle(Unit* owner, float seconds = 10.0f);

  static UnitTransportable* cargoSideOf(Unit* unit);
  static UnitTransporter* carrierSideOf(Unit* unit);
  static TransportComponent* holdOf(Unit* unit);
  static int plays(const std::string& sound);
  static void clearSounds();
  HexTile* tile(int x, int y) const;

  TransportJournal journal;
};

}  // namespace transport
