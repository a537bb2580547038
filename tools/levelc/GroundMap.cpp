/*
 * Samples, blurs and packs the ground weight image. render() turns each pixel centre into a point
 * on the hex map, asks tileAt() for the tile there and copies that tile's weights into three float
 * planes. blurred() smooths each plane separately, and rounding to bytes waits until the end. The
 * grid is indexed column first, while the planes are stored row by row.
 */
#include "GroundMap.h"

#include <algorithm>
#include <cmath>

namespace levelc {

namespace {

// The "TileSelection" frame: width 64, height 74, so rows are 1.5 × 37 apart.
constexpr double kTileWidth = 64.0;
constexpr double kTileHeight = 74.0;
constexpr double kRowStep = 1.5 * kTileHeight / 2.0;
constexpr int kBlurRadius = 2;

// One channel stored row by row: with width 80, pixel (3, 2) is values[163]. at() checks no
// bounds, so callers must stay inside the size.
struct Plane {
  int width = 0;
  int height = 0;
  std::vector<float> values;
  float& at(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
};

// One box pass along x and one along y, clamped at the edges so border tiles keep their weight.
Plane blurred(Plane source) {
  Plane out = source;
  const int span = 2 * kBlurRadius + 1;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      float sum = 0;
      for (int d = -kBlurRadius; d <= kBlurRadius; ++d) sum += source.at(std::clamp(x + d, 0, source.width - 1), y);
      out.at(x, y) = sum / span;
    }
  }
  // The second pass must read the finished first pass, not the raw input. A lone 255 away from the
  // edges becomes 51 over five pixels in x, then 10.2 over a 5 by 5 square.
  source = out;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      float sum = 0;
      for (int d = -kBlurRadius; d <= kBlurRadius; ++d) sum += source.at(x, std::clamp(y + d, 0, source.height - 1));
      out.at(x, y) = sum / span;
    }
  }
  return out;
}

}  // namespace

void GroundMap::tileAt(double mapX, double mapY, int mapWidth, int mapHeight, int& tileX, int& tileY) {
  const int nearRow = static_cast<int>(std::lround(mapY / kRowStep));
  // Negative means no candidate yet. Rounding the row alone is not enough: (0, 30) rounds to row
  // 1, whose nearest centre (32, 55.5) is at squared distance 1674.25, but row 0's centre (0, 0)
  // is at 900 and wins. Both map sizes must be at least 1 for the clamps to have a valid range.
  double best = -1;
  for (int row = nearRow - 1; row <= nearRow + 1; ++row) {
    const int y = std::clamp(row, 0, mapHeight - 1);
    const double shift = (y % 2 == 1) ? kTileWidth / 2 : 0.0;
    const int x = std::clamp(static_cast<int>(std::lround((mapX - shift) / kTileWidth)), 0, mapWidth - 1);
    const double dx = mapX - (x * kTileWidth + shift);
    const double dy = mapY - y * kRowStep;
    const double distance = dx * dx + dy * dy;
    if (best < 0 || distance < best) {
      best = distance;
      tileX = x;
      tileY = y;
    }
  }
}

content::RgbaImage GroundMap::render(const std::vector<std::vector<int>>& grid,
                                     const std::vector<GroundWeights>& weights) {
  const int mapWidth = static_cast<int>(grid.size());
  // The first column sets the height for the whole grid, so the columns must be equally long.
  const int mapHeight = mapWidth > 0 ? static_cast<int>(grid[0].size()) : 0;
  if (mapWidth == 0 || mapHeight == 0 || weights.empty()) return content::RgbaImage();
  // The area the scene stretches the map over: from half a tile left of column 0 and a quarter tile
  // below row 0, to the right edge of the shifted rows and the top of the last row.
  const double left = -0.5 * kTileWidth;
  const double bottom = -0.25 * kTileHeight;
  const double areaWidth = kTileWidth * mapWidth + 0.5 * kTileWidth;
  const double areaHeight = 0.75 * kTileHeight * mapHeight - 0.25 * kTileHeight;
  const int width = mapWidth * kPixelsPerTile;
  const int height = mapHeight * kPixelsPerTile;
  Plane planes[3];
  for (Plane& p : planes) p = Plane{width, height, std::vector<float>(static_cast<size_t>(width) * height)};
  for (int py = 0; py < height; ++py) {
    // Image rows run down while map y runs up, hence the flip. Of 80 rows, row 0 samples 0.99375
    // of the way up.
    const double mapY = bottom + (1.0 - (py + 0.5) / height) * areaHeight;
    for (int px = 0; px < width; ++px) {
      const double mapX = left + (px + 0.5) / width * areaWidth;
      int tx = 0, ty = 0;
      tileAt(mapX, mapY, mapWidth, mapHeight, tx, ty);
      int category = grid[static_cast<size_t>(tx)][static_cast<size_t>(ty)];
      // The early return guarantees at least one weight entry, so index 0 exists.
      if (category < 0 || category >= static_cast<int>(weights.size())) category = 0;
      for (int c = 0; c < 3; ++c) planes[c].at(px, py) = weights[static_cast<size_t>(category)][c];
    }
  }
  for (Plane& p : planes) p = blurred(std::move(p));
  content::RgbaImage image(width, height);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      uint8_t* out = image.pixel(px, py);
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<uint8_t>(std::lround(std::clamp(planes[c].at(px, py), 0.f, 255.f)));
      out[3] = 255;
    }
  }
  return image;
}

}  // namespace levelc
