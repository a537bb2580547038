#pragma once

#include <functional>
#include <vector>

#include "UnitWorld.h"

class AiData;
class HexTile;
class Unit;

namespace cocos2d {
class __Array;
}

// The unit world of level 90001 with its unit sprite sheets, where units come from the unit
// factory as in a match, and where player 1 can be made a computer player with its AI data.
class AiWorld : public battlefield::UnitWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A factory-built unit on (x, y) with its weapons on; fails the test when none is built.
  Unit* spawn(int templateId, int playerIndex, int x, int y, int squadId = 0);
  // Makes player 1 a computer player with an empty AI grid of the map's size.
  AiData* makeComputerPlayer();
  // The first tile in row order whose terrain matches, free of units; fails the test without one.
  HexTile* findTile(const std::function<bool(HexTile*)>& match);
  // Stores the tiles as the unit's movement range, as the movement component leaves it.
  static void setMovementRange(Unit* unit, const std::vector<HexTile*>& tiles);
  // Takes the unit off its tile and puts it on (x, y).
  void moveTo(Unit* unit, int x, int y);

 private:
  int nextId_ = 100;
};
