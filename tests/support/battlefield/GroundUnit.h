#pragma once

class HexMap;
class Player;
class Unit;

namespace battlefield {

// A live unit of the template at full health, on the ground-units layer, standing (as a node) on
// the tile's centre and holding its map position; not added to the tile nor to the unit list.
// Owned by the map's node tree.
Unit* makeGroundUnit(HexMap* map, int templateId, Player* owner, int x, int y);

}  // namespace battlefield
