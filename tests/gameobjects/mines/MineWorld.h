#pragma once

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "LiveWorld.h"

class HexTile;

namespace minestest {

// Shipped templates these tests use.
enum Template { kEngineer = 8, kTank = 10, kEnemyEngineer = 38, kEnemyTank = 40, kLandMine = 65 };

struct Spot {
  int x;
  int y;
};

// Level 90001 with its real factory and the marker sheet, every tile in sight for both players,
// the scripted sound backend, a journal of tasks and events, and the animation speed of normal
// play. Player 0 watches and is on turn.
class MineWorld : public battlefield::LiveWorld {
 protected:
  void SetUp() override;

  Unit* spawn(int templateId, int playerIndex, Spot at);
  // Replaces the unit table by the shipped one with each (text, replacement) applied once.
  void loadShippedUnitsWith(const std::vector<std::pair<std::string, std::string>>& edits);
  // A tile whose six neighbours are free sand on the map.
  Spot openSpot() const;
  std::vector<HexTile*> neighboursOf(Spot at) const;
  // Three free tiles in one row, left to right, where land mines may lie and ground units drive.
  std::vector<Spot> openRow() const;
  HexTile* tileAt(Spot at) const;
  void turnTo(int playerIndex);
  // Steps frames of kFrameSeconds until done holds (at most the given seconds); true when it does.
  bool runUntil(const std::function<bool()>& done, float seconds = 10.0f);
  // Unit is still in the registry and on the map.
  static bool alive(int unitId);
};

}  // namespace minestest
