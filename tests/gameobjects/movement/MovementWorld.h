#pragma once

#include <string>
#include <utility>
#include <vector>

#include "UnitWorld.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/ITaskHandler.h"

class HexTile;
class Path;
class Unit;
class UnitMovement;

namespace movementtest {

// Shipped unit templates and terrain categories the movement tests use.
enum Template {
  kAllTerrain = 1,
  kInfantry = 4,
  kTank = 10,
  kFighter = 27,
  kHq = 32,
  kEnemyInfantry = 34,
  kWireBarrier = 66
};
enum Terrain { kSand = 0, kRoad = 1, kTrench = 8 };

// Writes what a unit is told and what the match hears about moves into one log, in order, as
// "task:id:p1:p2" and "event:id:a1:a2", so tests can compare orders and whole runs.
class MoveLog : public ITaskHandler, public IGameEventReceiver {
 public:
  void attach(Unit* unit);
  void detach();
  void handleTask(const TaskData& task) override;
  int getPriority() override { return 100; }
  void handleEvent(const Message& message) override;
  int count(const std::string& entry) const;
  int indexOf(const std::string& entry) const;

  std::vector<std::string> lines;

 private:
  Unit* unit_ = nullptr;
};

// A unit world on a small compiled map, with a stepped clock and a move log per unit.
class MovementWorld : public battlefield::UnitWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  HexMap* useTinyMap(const std::vector<std::vector<int>>& rows);
  HexMap* usePlainMap(int width, int height, int terrain = kSand);
  Unit* place(int templateId, int playerIndex, int x, int y);
  // Stores the path of the tiles under "unit.path" and returns it.
  Path* givePath(Unit* unit, const std::vector<std::pair<int, int>>& tiles);
  // Starts the move with the start flags and logs it.
  void start(Unit* unit, int param1 = 0, int param2 = 0);
  // Steps frames until the move has ended (at most the given seconds); true when it ended.
  bool runUntilFinished(Unit* unit, float seconds = 20.0f);
  UnitMovement* movementOf(Unit* unit) const;
  void setAnimationSpeed(float speed);
  void select(Unit* unit);
  void reveal(int playerIndex);
  // A tank whose template gains a charge record (additional range 2) and its charge component.
  Unit* chargingTank(int x, int y, float multiplier);

  MoveLog log;
};

}  // namespace movementtest
