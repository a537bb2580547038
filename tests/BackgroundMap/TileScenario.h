#pragma once

#include <vector>

class AirplaneComponent;
class CCPlayerList;
class HexMap;
class HexTile;
class Player;
class Unit;

namespace battlefield {
class TestPlayer;
}

// Pieces of the shipped unit table placed by hand on a map: the few templates the tile rules
// tell apart, the players who own them and the components the rules read.
namespace tilescenario {

// Templates of the shipped unit table.
constexpr int kTank = 1;           // category 1, moves over every terrain
constexpr int kInfantry = 4;       // category 0, no way over water or cliffs
constexpr int kFighter = 27;       // category 5 with an airplane record (landed category 2)
constexpr int kHeadquarters = 32;  // category 8, "Is Base", no movement record
constexpr int kWreck = 0;          // "Not Selectable"
constexpr int kMine = 65;          // "Not Selectable", mine record

// A live unit of the template at full health, on layer 7, standing (as a node) on the tile's
// centre and listed with its map position; not added to the tile. Owned by the map's node tree.
Unit* makeUnit(HexMap* map, int templateId, Player* owner, int x, int y);
// Adds a linked airplane component, landed or flying.
AirplaneComponent* makeAirplane(Unit* unit, bool landed);
// Adds a linked mine component.
void makeMine(Unit* unit);

// Players 0 (human), 1 (computer), 2 (human), in a list of that order.
struct Players {
  battlefield::TestPlayer* human;
  battlefield::TestPlayer* computer;
  battlefield::TestPlayer* other;
  CCPlayerList* list;
};
Players makePlayers();

}  // namespace tilescenario
