#pragma once

#include <vector>

#include "GroundWeights.h"
#include "RgbaImage.h"

namespace levelc {

// The weight map the loading scene bakes a level's desert ground from: 8 pixels per tile each way,
// stretched by the scene over the hex grid (odd rows shifted right by half a tile, map y upwards),
// so PNG row 0 is the top edge of the map. Each pixel takes the weights of the tile under its
// centre; a small blur then blends neighbouring terrains instead of showing hex steps.
class GroundMap {
 public:
  static constexpr int kPixelsPerTile = 8;

  // grid[x][y] is a tile category; weights[c] the weights of category c (an unknown category counts
  // as category 0, as the map does). Empty when the grid is.
  static content::RgbaImage render(const std::vector<std::vector<int>>& grid,
                                   const std::vector<GroundWeights>& weights);

  // The tile whose centre is nearest to a map point, clamped to a mapWidth × mapHeight grid.
  static void tileAt(double mapX, double mapY, int mapWidth, int mapHeight, int& tileX, int& tileY);
};

}  // namespace levelc
