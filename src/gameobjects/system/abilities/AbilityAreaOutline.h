#pragma once

#include <vector>

class HexMap;
class HexTile;
class HexTileMesh;

// The light-blue outline an ability shows around the area it will act on while the player picks
// the tile. Holds its mesh until it is hidden or replaced.
class AbilityAreaOutline {
 public:
  AbilityAreaOutline() = default;
  ~AbilityAreaOutline() { hide(false); }
  AbilityAreaOutline(const AbilityAreaOutline&) = delete;
  AbilityAreaOutline& operator=(const AbilityAreaOutline&) = delete;

  // Replaces any outline by one of the tiles, fading in on the map below the units.
  void show(HexMap& map, const std::vector<HexTile*>& tiles, HexTile* centre);
  // Lets the outline go: fading out when it is on the map and fade is asked, else at once.
  void hide(bool fade);

 private:
  HexTileMesh* mesh_ = nullptr;
};
