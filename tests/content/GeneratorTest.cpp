/*
 * Runs the generators for digit atlases, textures and placeholder sounds and checks properties of
 * their output instead of comparing it with stored files. Images are judged by their pixels: ink
 * per cell, steps across the wrapping edges, sizes in both sets. Sounds are encoded and then
 * decoded again with stb_vorbis, a separate decoder. The digit tests need the shipped font and the
 * texture table test needs the content folder, both found relative to DF_TEST_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DigitAtlas.h"
#include "OggVorbisWriter.h"
#include "TextureKinds.h"
#include "TextureTable.h"

namespace {

std::string fontPath() {
  return std::string(DF_TEST_SOURCE_DIR) + "/../../Resources/shared/fonts/Merriweather-Black.ttf";
}

// Ink is any pixel that is not fully transparent. Cells lie side by side, so cell 1 of width 12
// covers x from 12 to 23.
bool cellHasInk(const content::RgbaImage& atlas, int cell, int cellWidth) {
  for (int y = 0; y < atlas.height(); ++y) {
    for (int x = cell * cellWidth; x < (cell + 1) * cellWidth; ++x) {
      if (atlas.pixel(x, y)[3] > 0) return true;
    }
  }
  return false;
}

// The outermost pixels of the cell must be fully transparent on all four sides, so that a glyph
// cannot reach into its neighbour.
bool rimIsClear(const content::RgbaImage& atlas, int cell, int cellWidth) {
  const int left = cell * cellWidth;
  const int right = left + cellWidth - 1;
  for (int y = 0; y < atlas.height(); ++y) {
    if (atlas.pixel(left, y)[3] || atlas.pixel(right, y)[3]) return false;
  }
  for (int x = left; x <= right; ++x) {
    if (atlas.pixel(x, 0)[3] || atlas.pixel(x, atlas.height() - 1)[3]) return false;
  }
  return true;
}

TEST(DigitAtlas, EveryGlyphStaysInsideItsCell) {
  // Fourteen glyphs in 12x18 cells make a 168x18 atlas. A glyph may occur more than once, as in
  // the third layout; each occurrence gets its own cell.
  const DigitAtlasLayout layouts[] = {
      {12, 18, "0123456789+_.,", false},
      {14, 20, "0123456789+_.,", true},
      {30, 46, "0123456789.,.,", false},
      {68, 92, "0123456789", true},
  };
  for (const DigitAtlasLayout& layout : layouts) {
    content::RgbaImage atlas;
    std::string error;
    ASSERT_TRUE(renderDigitAtlas(fontPath(), layout, atlas, error)) << error;
    ASSERT_EQ(atlas.width(), layout.cellWidth * static_cast<int>(layout.glyphs.size()));
    ASSERT_EQ(atlas.height(), layout.cellHeight);
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
      const int cell = static_cast<int>(i);
      // An underscore stands for a cell left blank, so there the test demands that no ink is
      // found.
      EXPECT_EQ(cellHasInk(atlas, cell, layout.cellWidth), layout.glyphs[i] != '_') << layout.glyphs << " cell " << i;
      EXPECT_TRUE(rimIsClear(atlas, cell, layout.cellWidth)) << layout.glyphs << " cell " << i;
    }
  }
}

TEST(DigitAtlas, OutlinesAreDarkAroundALightFill) {
  content::RgbaImage atlas;
  std::string error;
  ASSERT_TRUE(renderDigitAtlas(fontPath(), {28, 40, "8", true}, atlas, error)) << error;
  int dark = 0, light = 0;
  for (int y = 0; y < atlas.height(); ++y) {
    for (int x = 0; x < atlas.width(); ++x) {
      const uint8_t* p = atlas.pixel(x, y);
      // Skips the soft edges, whose colour says little. Red values from 80 to 200 are blends of
      // outline and fill and count for neither side.
      if (p[3] < 200) continue;
      if (p[0] < 80) ++dark;
      if (p[0] > 200) ++light;
    }
  }
  EXPECT_GT(dark, 20);
  EXPECT_GT(light, 20);
}

TEST(DigitAtlas, RefusesAMissingFontOrATinyCell) {
  content::RgbaImage atlas;
  std::string error;
  EXPECT_FALSE(renderDigitAtlas("/nonexistent.ttf", {12, 18, "0", false}, atlas, error));
  EXPECT_NE(error.find("/nonexistent.ttf"), std::string::npos);
  EXPECT_FALSE(renderDigitAtlas(fontPath(), {3, 3, "0", false}, atlas, error));
}

// Largest step between neighbouring pixels (red channel) across the wrap seam and inside the image.
void seamSteps(const content::RgbaImage& image, int& seam, int& inside) {
  // The modulo makes the last column meet the first: in a 64-wide image the right neighbour of x =
  // 63 is x = 0. Every step taken from the last column or row counts as seam.
  seam = inside = 0;
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int here = image.pixel(x, y)[0];
      const int right = image.pixel((x + 1) % w, y)[0];
      const int below = image.pixel(x, (y + 1) % h)[0];
      const int step = std::max(std::abs(here - right), std::abs(here - below));
      if (x == w - 1 || y == h - 1)
        seam = std::max(seam, step);
      else
        inside = std::max(inside, step);
    }
  }
}

TEST(TextureKinds, NoiseTilesWithoutASeamAndFollowsTheSeed) {
  for (const char* kind : {"noise", "streaks", "sand", "sandwaves", "ground", "grass"}) {
    content::RgbaImage image, again, other;
    // Same kind, size and seed must give identical bytes, and another seed different ones.
    ASSERT_TRUE(makeTexture(kind, 64, 64, 7, image)) << kind;
    ASSERT_TRUE(makeTexture(kind, 64, 64, 7, again));
    ASSERT_TRUE(makeTexture(kind, 64, 64, 8, other));
    EXPECT_EQ(image.bytes(), again.bytes()) << kind;
    EXPECT_NE(image.bytes(), other.bytes()) << kind;
    int seam = 0, inside = 0;
    seamSteps(image, seam, inside);
    // The seam is measured against the texture's own roughness: if the largest inner step is 10, a
    // seam of 12 still passes and 13 does not.
    EXPECT_LE(seam, inside + 2) << kind << ": the edges do not meet";
  }
  content::RgbaImage image;
  EXPECT_FALSE(makeTexture("lava", 8, 8, 1, image));
}

TEST(TextureKinds, HdCopyIsTheSamePatternAtTwiceTheResolution) {
  content::RgbaImage standard, hd;
  ASSERT_TRUE(makeTexture("ground", 32, 32, 5, standard));
  ASSERT_TRUE(makeTexture("ground", 64, 64, 5, hd));
  long difference = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint8_t* s = standard.pixel(x, y);
      // Each standard pixel is compared with the HD pixel at twice its coordinates, (5, 3) with
      // (10, 6).
      const uint8_t* h = hd.pixel(2 * x, 2 * y);
      difference += std::abs(s[0] - h[0]);
    }
  }
  // This is the mean red difference per pixel; with integer division it passes while the sum stays
  // below 8192.
  EXPECT_LT(difference / (32 * 32), 8);
}

// Every shipped drawing stands at the same size in points in both sets, so a picture covers the
// same share of the frame whichever set the window's size chooses.
TEST(TextureTable, EveryShippedDrawingIsTwiceAsLargeInTheHdSet) {
  const std::string content = std::string(DF_TEST_SOURCE_DIR) + "/../../content";
  std::ifstream file(content + "/textures/textures.txt");
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  std::vector<TextureRow> rows;
  std::string error;
  ASSERT_TRUE(parseTextureTable(text.str(), rows, error)) << error;
  int drawings = 0;
  for (const TextureRow& row : rows) {
    if (row.kind != "svg") continue;
    SCOPED_TRACE(row.file);
    ++drawings;
    content::RgbaImage standard, hd;
    ASSERT_TRUE(drawTextureRow(row, content + "/art/standalone", 1, standard, error)) << error;
    ASSERT_TRUE(drawTextureRow(row, content + "/art/standalone", 2, hd, error)) << error;
    EXPECT_EQ(hd.width(), 2 * standard.width());
    EXPECT_EQ(hd.height(), 2 * standard.height());
  }
  // Without a drawing in the table the loop would check nothing and still pass.
  EXPECT_GT(drawings, 0);
}

TEST(OggVorbisWriter, PlaceholderDecodesWithItsRateChannelsAndLength) {
  const struct {
    int channels;
    int rate;
    double seconds;
  } cases[] = {{1, 22050, 0.15}, {2, 44100, 0.5}};
  for (const auto& c : cases) {
    std::string bytes;
    ASSERT_TRUE(encodeOggVorbis(placeholderTone(c.channels, c.rate, c.seconds), c.channels, c.rate, 1234, bytes));
    ASSERT_GT(bytes.size(), 28u);
    EXPECT_EQ(bytes.compare(0, 4, "OggS"), 0);
    uint32_t serial = 0;
    // An Ogg page keeps its stream serial number at byte 14, lowest byte first, so this copy
    // matches on a little-endian machine.
    std::memcpy(&serial, bytes.data() + 14, 4);
    EXPECT_EQ(serial, 1234u);
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &samples);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(channels, c.channels);
    EXPECT_EQ(rate, c.rate);
    // The decoder counts frames per channel: half a second at 44100 gives 22050 frames, though
    // stereo holds 44100 samples.
    EXPECT_EQ(frames, static_cast<int>(std::lround(c.seconds * c.rate)));
    int peak = 0;
    for (int i = 0; i < frames * channels; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    // The decoder allocates the samples and the caller frees them. The ASSERTs that follow could
    // leave early, so the buffer is released before them.
    std::free(samples);
    EXPECT_GT(peak, 1000) << "audible";
    EXPECT_LT(peak, 8000) << "quiet";
    // Encoding the same tone with the same serial must give the same bytes.
    std::string again;
    ASSERT_TRUE(encodeOggVorbis(placeholderTone(c.channels, c.rate, c.seconds), c.channels, c.rate, 1234, again));
    EXPECT_EQ(again, bytes);
  }
}

TEST(OggVorbisWriter, RefusesImpossibleLayouts) {
  std::string bytes;
  // Three samples cannot be shared evenly between two channels; the next calls try no channels and
  // three channels.
  EXPECT_FALSE(encodeOggVorbis(std::vector<float>(3), 2, 22050, 1, bytes));
  EXPECT_FALSE(encodeOggVorbis(std::vector<float>(4), 0, 22050, 1, bytes));
  EXPECT_FALSE(encodeOggVorbis(std::vector<float>(4), 3, 22050, 1, bytes));
  EXPECT_NE(serialForName("sfx_a"), serialForName("sfx_b"));
}

}  // namespace
