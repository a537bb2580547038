/*
 * Checks the image measures in arttest on tiny pictures whose answers can be worked out by hand,
 * so that the limits set by the art tests rest on known behaviour. The pictures are painted by
 * block() and then altered pixel by pixel where a case needs it. The tests share no state and can
 * run in any order. Several of them pin what a measure returns when there is nothing to measure,
 * such as an empty or a fully transparent image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BuiltSheet.h"

namespace {

using content::RgbaImage;

// An image with an opaque w×h block at (x, y), in the given colour.
RgbaImage block(int size, int x, int y, int w, int h, std::vector<uint8_t> rgba = {200, 40, 40, 255}) {
  // Pixels outside the block keep what a new image holds, which the tests below take to be fully
  // transparent. The loops do not clip, so x + w and y + h must not exceed size, and rgba must
  // hold the four channels of one pixel.
  RgbaImage image(size, size);
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) std::copy(rgba.begin(), rgba.end(), image.pixel(i, j));
  }
  return image;
}

TEST(ArtMeasures, OpaqueShareCountsOnlyPixelsAtLeastHalfOpaque) {
  EXPECT_DOUBLE_EQ(arttest::opaqueShare(block(10, 0, 0, 10, 5)), 0.5);
  // Alpha 127 and 128 stand on either side of the threshold. An image without pixels gives 0
  // instead of dividing by zero.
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
  // The first case fills columns and rows 1 to 8 of 10 and so leaves a clear ring one pixel wide.
  // The block at x 8, two wide, ends in column 9, the last one.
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
  // The measure is the shared area over the joined area: a 10×5 and a 5×10 block of 50 pixels each
  // share 25 and together cover 50 + 50 − 25 = 75. Both orders are tried because the smaller frame
  // may come first or second.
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
    // Rows 0 and 1 take the first colour, rows 2 and 3 the second, so both cover the same area.
    RgbaImage image = block(4, 0, 0, 4, 2, c.first);
    for (int x = 0; x < 4; ++x) {
      for (int y = 2; y < 4; ++y) std::copy(c.second.begin(), c.second.end(), image.pixel(x, y));
    }
    const double hue = arttest::meanHue(image);
    // The distance runs round the colour circle, since a red mean may come out just above 0 or
    // just below 360. The hues of {255, 0, 40} and {255, 40, 0} are about 351 and 9: a plain
    // average would give 180, a cyan, instead of red.
    EXPECT_LT(arttest::hueDistance(hue, c.expected), 0.5) << hue << " vs " << c.expected;
  }
  // -1 lies outside the range of hues and tells that no pixel had one.
  EXPECT_EQ(arttest::meanHue(block(4, 0, 0, 4, 4, {90, 90, 90, 255})), -1);
  EXPECT_DOUBLE_EQ(arttest::hueDistance(350, 10), 20);
  EXPECT_DOUBLE_EQ(arttest::hueDistance(10, 190), 180);
}

TEST(ArtMeasures, LuminanceWeighsPixelsByAlpha) {
  EXPECT_NEAR(arttest::meanLuminance(block(4, 0, 0, 4, 4, {255, 255, 255, 255})), 1.0, 1e-9);
  EXPECT_NEAR(arttest::meanLuminance(block(4, 0, 0, 4, 4, {0, 0, 0, 255})), 0.0, 1e-9);
  // Half the frame white and opaque, half black and nearly transparent: the white dominates.
  RgbaImage mixed = block(4, 0, 0, 4, 2, {255, 255, 255, 255});
  // Alpha is the weight: 8 white pixels of 255 against 8 black ones of 15 give 255 / (255 + 15),
  // about 0.944.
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
  // Blue going from 40 to 100 counts and red going from 200 to 210 does not, so the limit lies
  // between those steps of 60 and 10. Frames of unequal size count as wholly changed.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(arttest::changedShare(c.a, c.b), c.expected);
}

TEST(ArtMeasures, RotatedTurnsClockwiseAboutTheCentre) {
  // A block in the top-left quarter goes to the top-right quarter after a clockwise quarter turn.
  const RgbaImage turned = arttest::rotated(block(10, 0, 0, 5, 5), 90);
  EXPECT_DOUBLE_EQ(arttest::changedShare(turned, block(10, 5, 0, 5, 5)), 0.0);
  // Columns and rows 2 to 7 lie evenly about the centre at 4.5, so the turn must map the block
  // onto itself; turning about pixel 5 would shift it by one.
  EXPECT_DOUBLE_EQ(arttest::changedShare(arttest::rotated(block(10, 2, 2, 6, 6), 90), block(10, 2, 2, 6, 6)), 0.0);
  EXPECT_DOUBLE_EQ(arttest::changedShare(arttest::rotated(block(10, 0, 0, 5, 5), 360), block(10, 0, 0, 5, 5)), 0.0);
  // Corners turned by 45 degrees leave the frame; what comes in from outside is transparent.
  EXPECT_EQ(arttest::rotated(block(10, 0, 0, 10, 10), 45).pixel(0, 0)[3], 0);
}

TEST(ArtMeasures, ColumnSpreadAndDifferenceCompareColumnsRowByRow) {
  RgbaImage rows(6, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      uint8_t* p = rows.pixel(x, y);
      // Each row has one grey, 0, 60, 120 or 180, so the columns are equal although the rows
      // differ.
      p[0] = p[1] = p[2] = static_cast<uint8_t>(60 * y);
      p[3] = 255;
    }
  }
  EXPECT_EQ(arttest::columnSpread(rows), 0);
  RgbaImage bumped = rows;
  bumped.pixel(4, 2)[1] = 200;
  // Row 2 holds 120, so a green of 200 in one column makes a spread of 200 − 120 = 80: one channel
  // of one pixel is enough.
  EXPECT_EQ(arttest::columnSpread(bumped), 80);
  EXPECT_EQ(arttest::columnDifference(rows, 5, bumped, 0), 0);
  EXPECT_EQ(arttest::columnDifference(rows, 0, bumped, 4), 80);
  // A change under full transparency is invisible; a different height or a column outside never matches.
  RgbaImage clear = block(4, 0, 0, 4, 4, {0, 0, 0, 0});
  clear.pixel(2, 2)[0] = 255;
  EXPECT_EQ(arttest::columnSpread(clear), 0);
  EXPECT_EQ(arttest::columnDifference(rows, 0, block(5, 0, 0, 5, 5), 0), 255);
  // Columns run from 0 to 5, so 6 is outside. 255 is the largest gap a channel can have, so a
  // mismatch exceeds any smaller tolerance.
  EXPECT_EQ(arttest::columnDifference(rows, 6, rows, 0), 255);
}

TEST(ArtMeasures, TransposedSwapsRowsAndColumnsAndGreyedKeepsLuminance) {
  const RgbaImage wide = block(8, 0, 0, 6, 2);
  const RgbaImage turned = arttest::transposed(wide);
  EXPECT_DOUBLE_EQ(arttest::changedShare(turned, block(8, 0, 0, 2, 6)), 0.0);
  EXPECT_DOUBLE_EQ(arttest::changedShare(arttest::transposed(turned), wide), 0.0);
  // Red and a green of the same luminance become one grey; alpha stays.
  RgbaImage pair = block(2, 0, 0, 2, 2, {255, 0, 0, 200});
  pair.pixel(1, 0)[0] = 0;
  pair.pixel(1, 0)[1] = 76;  // 0.7152 × 76 ≈ 0.2126 × 255
  const RgbaImage grey = arttest::greyed(pair);
  // Rounding to whole channel values may leave the two greys one step apart.
  EXPECT_NEAR(grey.pixel(0, 0)[0], grey.pixel(1, 0)[0], 1);
  EXPECT_EQ(grey.pixel(0, 0)[0], grey.pixel(0, 0)[2]);
  EXPECT_EQ(grey.pixel(0, 0)[3], 200);
}

TEST(ArtMeasures, DarkestVisibleSkipsPixelsBelowTheAlpha) {
  RgbaImage image = block(4, 0, 0, 4, 4, {255, 255, 255, 255});
  image.pixel(1, 1)[0] = image.pixel(1, 1)[1] = image.pixel(1, 1)[2] = 0;
  image.pixel(1, 1)[3] = 20;
  // The single black pixel has alpha 20: a limit of 16 takes it in and gives 0, a limit of 21
  // leaves just the white.
  EXPECT_DOUBLE_EQ(arttest::darkestVisible(image, 16), 0.0);
  EXPECT_NEAR(arttest::darkestVisible(image, 21), 1.0, 1e-9);
  // With nothing visible the answer is 1, the brightest value.
  EXPECT_DOUBLE_EQ(arttest::darkestVisible(RgbaImage(3, 3), 1), 1.0);
}

}  // namespace
