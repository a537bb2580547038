#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gamedata/LevelData.h"

namespace levelc {

// Takes a level's grid and decorative layers from a map drawn in Tiled and saved as .tmj
// (hexagonal, stagger axis y, odd rows shifted). The tile layer "Tiles" holds the terrain: a tile's
// category is its id in the map's first tileset. Other tile layers are decal layers and object
// layers are object layers; both name their frames by a string property "frame" (on the tileset
// tile, or on the object). Messages name the file and the JSON pointer of the fault.
class TiledMapReader {
 public:
  static bool read(const std::string& path, const std::string& file, int tileCategoryCount, dunefront::LevelData& level,
                   std::vector<std::string>& errors);
};

}  // namespace levelc
