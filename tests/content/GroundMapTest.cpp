#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GroundMap.h"
#include "GroundWeights.h"

namespace {

using levelc::GroundMap;
using levelc::GroundWeights;

constexpr int kSand = 0;
constexpr int kOasis = 1;
const std::vector<GroundWeights> kWeights = {{0, 0, 0}, {0, 0, 255}};

// grid[x][y]; row y = 1 is the upper row of the map and is shifted right by half a tile.
std::vector<std::vector<int>> gridWithOasisAt(int width, int height, int x, int y) {
  std::vector<std::vector<int>> grid(static_cast<size_t>(width), std::vector<int>(static_cast<size_t>(height), kSand));
  grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = kOasis;
  return grid;
}

// The grass-weighted mean column of one PNG row.
double grassCentre(const content::RgbaImage& image, int row) {
  double sum = 0, weighted = 0;
  for (int x = 0; x < image.width(); ++x) {
    sum += image.pixel(x, row)[2];
    weighted += image.pixel(x, row)[2] * (x + 0.5);
  }
  return sum > 0 ? weighted / sum : -1;
}

TEST(GroundMap, OasisOfAnOddRowLandsTopAndShiftedRight) {
  const content::RgbaImage image = GroundMap::render(gridWithOasisAt(3, 2, 1, 1), kWeights);
  ASSERT_EQ(image.width(), 24);
  ASSERT_EQ(image.height(), 16);
  // The area spans x from -32 to 192 over 24 pixels; tile (1, 1) is centred at x = 96 because odd
  // rows sit half a tile right (unshifted it would be at 64, over three pixels further left).
  const double expectedColumn = (96.0 + 32.0) / 224.0 * 24.0;
  // Its centre y = 55.5 is near the top: PNG row 0 is the highest map y.
  const double areaHeight = 0.75 * 74 * 2 - 0.25 * 74;
  const int centreRow = static_cast<int>((1.0 - (55.5 + 18.5) / areaHeight) * 16);
  EXPECT_NEAR(grassCentre(image, centreRow), expectedColumn, 0.75);
  EXPECT_GT(image.pixel(static_cast<int>(expectedColumn), centreRow)[2], 200);
  for (int x = 0; x < image.width(); ++x) EXPECT_EQ(image.pixel(x, image.height() - 1)[2], 0) << "bottom row, x " << x;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const uint8_t* p = image.pixel(x, y);
      EXPECT_EQ(p[0], 0);
      EXPECT_EQ(p[1], 0);
      EXPECT_EQ(p[3], 255);
    }
  }
}

TEST(GroundMap, BordersBlendInsteadOfStepping) {
  const content::RgbaImage image = GroundMap::render(gridWithOasisAt(3, 2, 1, 1), kWeights);
  const int row = 3;
  bool partial = false;
  int largestStep = 0;
  for (int x = 1; x < image.width(); ++x) {
    const int here = image.pixel(x, row)[2];
    partial = partial || (here > 0 && here < 255);
    largestStep = std::max(largestStep, std::abs(here - image.pixel(x - 1, row)[2]));
  }
  EXPECT_TRUE(partial);
  EXPECT_LT(largestStep, 128);
}

TEST(GroundMap, NearestTileFollowsTheHexRows) {
  const struct {
    double x, y;
    int tileX, tileY;
  } cases[] = {
      {0, 0, 0, 0},                        // a centre of an even row
      {32, 55.5, 0, 1},                    // odd rows start half a tile right
      {5, 55.5, 0, 1},                     // still nearer the odd-row centre than the row below
      {-500, -500, 0, 0},                  // outside the map: the nearest edge tile
      {1000, 1000, 2, 1}, {64, 20, 1, 0},  // between rows, closer to the lower one
  };
  for (const auto& c : cases) {
    int x = -1, y = -1;
    GroundMap::tileAt(c.x, c.y, 3, 2, x, y);
    EXPECT_EQ(x, c.tileX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.tileY) << c.x << "," << c.y;
  }
}

TEST(GroundWeights, EveryTerrainOfTheTileSourceHasWeights) {
  std::ifstream in(std::string(DF_CONTENT_SOURCE_DIR) + "/content/data/level_tiles.json");
  const nlohmann::json tiles = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(tiles.is_object());
  ASSERT_FALSE(tiles["tiles"].empty());
  for (const nlohmann::json& tile : tiles["tiles"]) {
    GroundWeights w{};
    EXPECT_TRUE(levelc::groundWeightsFor(tile.value("terrain", ""), w)) << tile.value("terrain", "");
  }
}

}  // namespace
