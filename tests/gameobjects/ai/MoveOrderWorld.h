#pragma once

#include <vector>

#include "AttackOrderWorld.h"

class Order;
class SquadData;
class Unit;

// Shipped templates and terrain categories of the computer-side cases.
enum ShippedTemplate { kInfantry = 4, kTruck = 18, kHq = 32, kEnemyInfantry = 34, kMine = 65 };
enum ShippedTerrain { kSand = 0, kWater = 5 };

// The computer side's world on a small compiled map of its own, in instant mode with the
// computer's turn skipping its animations, where a case can follow what an order reports.
class MoveOrderWorld : public AttackOrderWorld {
 protected:
  // What an order's completion callback was called with, in order.
  struct Report {
    bool skip;
    Unit* unit;
    Order* order;
  };

  void SetUp() override;
  void TearDown() override;

  // Replaces the map by rows[y][x] of terrain categories (0 sand, 5 water) and starts a new
  // battle on it: no units, a fresh computer side.
  void useMap(const std::vector<std::vector<int>>& rows);
  void usePlainMap(int width, int height);
  // A factory-built unit with its weapons on; a unit of player 1 joins the computer's squad.
  Unit* spawn(int templateId, int playerIndex, int x, int y, int squadId = 0);
  // Prepares the order for the unit and starts it, its callback writing to reports. The order is
  // held for the case, as its squad would hold it.
  void run(Order* order, Unit* unit);
  void recordReports(Order* order);
  // Keeps the order alive until the case's teardown, whichever way the case ends.
  void hold(Order* order);
  const std::vector<Order*>& held() const { return held_; }
  // Steps frames until the reports reach the count (at most the given seconds).
  bool stepUntilReported(size_t count, float seconds = 5.0f);
  SquadData* squad(int squadId);
  static std::vector<int> position(const Unit* unit);
  static int distance(const Unit* unit, int x, int y);

  std::vector<Report> reports_;

 private:
  std::vector<Order*> held_;
};
