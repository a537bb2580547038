#include <gtest/gtest.h>

#include <vector>

#include "BuiltSheet.h"

namespace {

using content::RgbaImage;

// An image with an opaque w×h block at (x, y), in the given colour.
RgbaImage block(int size, int x, int y, int w, int h, std::vector<uint8_t> rgba = {200, 40, 40, 255}) {
  RgbaImage image(size, size);
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) std::copy(rgba.begin(), rgba.end(), image.pixel(i, j));
  }
  return image;
}

TEST(ArtMeasures, OpaqueShareCountsOnlyPixelsAtLeastHalfOpaque) {
  EXPECT_DOUBLE_EQ(arttest::opaqueShare(block(10, 0, 0, 10, 5)), 0.5);
  EXPECT_DOUBLE_EQ(arttest::opaqueShare(block(10, 0, 0, 10, 10, {9, 9, 9, 127})), 0.0);
  EXPECT_DOUBLE_EQ(arttest::opaqueShare(block(10, 0, 0, 10, 10, {9, 9, 9, 128})), 1.0);
  EXPECT_DOUBLE_EQ(arttest::opaqueShare(RgbaImage()), 0.0);
}

TEST(ArtMeasures, TouchesBorderLooksAtEveryEdge) {
  const struct {
    int x, y, w, h;
    bool touches;
  } cases[] = {
      {1, 1, 8, 8, false}, {0, 3, 2, 2, true}, {8, 3, 2, 2, true},
      {3, 0, 2, 2, true},  {3, 9, 2, 1, true}, {9, 9, 1, 1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(arttest::touchesBorder(block(10, c.x, c.y, c.w, c.h)), c.touches) << c.x << "," << c.y;
  }
  EXPECT_FALSE(arttest::touchesBorder(block(10, 0, 0, 10, 10, {9, 9, 9, 100})));
}

TEST(ArtMeasures, MaskOverlapAlignsFrameCentres) {
  const struct {
    RgbaImage a, b;
    double expected;
  } cases[] = {
      {block(10, 0, 0, 10, 10), block(10, 0, 0, 10, 10), 1.0},
      {block(10, 0, 0, 5, 10), block(10, 5, 0, 5, 10), 0.0},
      {block(10, 0, 0, 10, 5), block(10, 0, 0, 5, 10), 25.0 / 75.0},
      // A 4×4 frame fully opaque sits in the middle of a 10×10 one.
      {block(4, 0, 0, 4, 4), block(10, 3, 3, 4, 4), 1.0},
      {block(4, 0, 0, 4, 4), block(10, 0, 0, 3, 3), 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(arttest::maskOverlap(c.a, c.b), c.expected);
    EXPECT_DOUBLE_EQ(arttest::maskOverlap(c.b, c.a), c.expected);
  }
}

TEST(ArtMeasures, MeanHueIgnoresGreysAndWrapsAroundRed) {
  const struct {
    std::vector<uint8_t> first, second;
    double expected;
  } cases[] = {
      {{255, 0, 0, 255}, {255, 0, 0, 255}, 0.0},    {{0, 255, 0, 255}, {128, 128, 128, 255}, 120.0},
      {{0, 0, 255, 255}, {0, 0, 0, 255}, 240.0},    {{255, 0, 40, 255}, {255, 40, 0, 255}, 0.0},
      {{255, 255, 0, 255}, {0, 255, 0, 255}, 90.0}, {{0, 0, 255, 0}, {0, 255, 0, 255}, 120.0},
  };
  for (const auto& c : cases) {
    RgbaImage image = block(4, 0, 0, 4, 2, c.first);
    for (int x = 0; x < 4; ++x) {
      for (int y = 2; y < 4; ++y) std::copy(c.second.begin(), c.second.end(), image.pixel(x, y));
    }
    const double hue = arttest::meanHue(image);
    EXPECT_LT(arttest::hueDistance(hue, c.expected), 0.5) << hue << " vs " << c.expected;
  }
  EXPECT_EQ(arttest::meanHue(block(4, 0, 0, 4, 4, {90, 90, 90, 255})), -1);
  EXPECT_DOUBLE_EQ(arttest::hueDistance(350, 10), 20);
  EXPECT_DOUBLE_EQ(arttest::hueDistance(10, 190), 180);
}

TEST(ArtMeasures, LuminanceWeighsPixelsByAlpha) {
  EXPECT_NEAR(arttest::meanLuminance(block(4, 0, 0, 4, 4, {255, 255, 255, 255})), 1.0, 1e-9);
  EXPECT_NEAR(arttest::meanLuminance(block(4, 0, 0, 4, 4, {0, 0, 0, 255})), 0.0, 1e-9);
  // Half the frame white and opaque, half black and nearly transparent: the white dominates.
  RgbaImage mixed = block(4, 0, 0, 4, 2, {255, 255, 255, 255});
  for (int y = 2; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) mixed.pixel(x, y)[3] = 15;
  }
  EXPECT_NEAR(arttest::meanLuminance(mixed), 255.0 / 270.0, 1e-9);
  EXPECT_DOUBLE_EQ(arttest::meanLuminance(RgbaImage(3, 3)), 0.0);
}

TEST(ArtMeasures, MaxAlphaFindsTheMostOpaquePixel) {
  EXPECT_EQ(arttest::maxAlpha(block(6, 2, 2, 1, 1, {0, 0, 0, 140})), 140);
  EXPECT_EQ(arttest::maxAlpha(RgbaImage(6, 6)), 0);
}

TEST(ArtMeasures, ChangedShareCountsVisibleMoves) {
  const struct {
    RgbaImage a, b;
    double expected;
  } cases[] = {
      {block(10, 0, 0, 5, 10), block(10, 0, 0, 5, 10), 0.0},
      {block(10, 0, 0, 5, 10), block(10, 5, 0, 5, 10), 1.0},
      {block(10, 0, 0, 10, 10), block(10, 0, 0, 10, 10, {200, 40, 100, 255}), 1.0},
      // A colour change too small to see does not count.
      {block(10, 0, 0, 10, 10), block(10, 0, 0, 10, 10, {210, 40, 40, 255}), 0.0},
      // Colour under full transparency is invisible.
      {block(10, 0, 0, 10, 10, {0, 0, 0, 0}), block(10, 0, 0, 10, 10, {255, 255, 255, 0}), 0.0},
      {block(10, 0, 0, 10, 10), block(8, 0, 0, 8, 8), 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(arttest::changedShare(c.a, c.b), c.expected);
}

}  // namespace
