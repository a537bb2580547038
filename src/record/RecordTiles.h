#pragma once

#include <vector>

class HexTile;
class Player;
class Unit;

// The map and template lookups the recorder's rules share; every one answers null, -1 or false
// for what is not there, since records name units, tiles and templates that may be gone.
class RecordTiles {
 public:
  // The tile of the running map, or null off the map or without one.
  static HexTile* tileAt(int x, int y);
  // Null for a carried unit.
  static HexTile* tileOf(const Unit* unit);
  static int playerIndexOf(const Unit* unit);
  // The player of "player.list" with that index, or null.
  static Player* playerWithIndex(int index);
  static bool isMineTemplate(int templateId);
  // As the tile answers for the player; no tile counts as fogged.
  static bool isFogged(const HexTile* tile, Player* player);
  // The tiles a smoke shell of the unit covers around the target, the target included.
  static std::vector<HexTile*> smokeArea(const Unit* unit, HexTile* target);
};
