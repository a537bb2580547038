/*
 * Checks where the atlas puts glyphs and what pixels it writes for them. Letters are placed on
 * request, each with a fill and an outline position, and a page of -1 marks a letter without a
 * cell. The tests use a real font and compare cells with each other or with a separate render of
 * the same glyph.
 */
#include <gtest/gtest.h>

#include <vector>

#include "2d/FontAtlas.h"
#include "LogCapture.h"
#include "TextTestSupport.h"

namespace {

using cocos2d::AtlasLetter;
using cocos2d::FontAtlas;
using cocos2d::FontFreeType;

struct Cell {
  int page, x, y, w, h;
};

// Edges that touch do not count: a cell at x 0 with width 10 and one at x 10 are apart. Cells on
// different pages do not overlap.
bool overlap(const Cell& a, const Cell& b) {
  return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::vector<char32_t> manyLetters() {
  std::vector<char32_t> letters;
  // Starts after the space, which takes no cell.
  for (char32_t c = U'!'; c <= U'~'; ++c) letters.push_back(c);
  for (char32_t c = 0x0410; c <= 0x044F; ++c) letters.push_back(c);  // Cyrillic
  for (char32_t c = 0x0391; c <= 0x03C9; ++c) letters.push_back(c);  // Greek
  for (char32_t c = 0x00C0; c <= 0x00FF; ++c) letters.push_back(c);  // Latin-1 letters
  return letters;
}

TEST(FontAtlas, PacksLettersWithoutOverlapAcrossPages) {
  auto atlas = FontAtlas::forFont(FontFreeType::open(texttest::kDejaVu, 48, 1));
  ASSERT_NE(atlas, nullptr);
  std::vector<Cell> cells;
  for (char32_t c : manyLetters()) {
    const AtlasLetter& letter = atlas->letter(c);
    ASSERT_GE(letter.page, 0) << static_cast<unsigned>(c);
    const int w = letter.metrics.width;
    const int h = letter.metrics.height;
    cells.push_back({letter.page, letter.fillX, letter.fillY, w, h});
    cells.push_back({letter.page, letter.outlineX, letter.outlineY, w, h});
  }
  // Without a second page the test would not reach the step from one page to the next.
  EXPECT_GE(atlas->pageCount(), 2);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_LE(cells[i].x + cells[i].w, FontAtlas::kPageSize);
    EXPECT_LE(cells[i].y + cells[i].h, FontAtlas::kPageSize);
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      ASSERT_FALSE(overlap(cells[i], cells[j])) << i << " and " << j;
    }
  }
}

TEST(FontAtlas, CellsHoldTheGlyphAsPremultipliedWhite) {
  auto font = FontFreeType::open(texttest::kDejaVu, 30);
  auto atlas = FontAtlas::forFont(font);
  ASSERT_NE(atlas, nullptr);
  // Placed first, so that Q is checked at a position other than the first.
  atlas->letter(U'A');
  const AtlasLetter& letter = atlas->letter(U'Q');
  cocos2d::GlyphImage image;
  ASSERT_TRUE(font->render(U'Q', image));
  const auto& page = atlas->pagePixels(letter.page);
  for (int y = 0; y < image.metrics.height; ++y) {
    for (int x = 0; x < image.metrics.width; ++x) {
      // Row times page width plus column gives the pixel, and each pixel takes four bytes.
      const std::size_t at = (static_cast<std::size_t>(letter.fillY + y) * FontAtlas::kPageSize + letter.fillX + x) * 4;
      const std::uint8_t coverage = image.fill[static_cast<std::size_t>(y) * image.metrics.width + x];
      // White times coverage equals coverage, so the colour and alpha bytes match.
      ASSERT_EQ(page[at + 3], coverage);
      ASSERT_EQ(page[at], coverage);
    }
  }
}

TEST(FontAtlas, OneAtlasPerFontAndSpacesTakeNoCell) {
  auto font = FontFreeType::open(texttest::kDejaVu, 20);
  EXPECT_EQ(FontAtlas::forFont(font), FontAtlas::forFont(font));
  EXPECT_EQ(FontAtlas::forFont(nullptr), nullptr);
  EXPECT_EQ(FontAtlas::forFont(font)->letter(U' ').page, -1);
}

TEST(FontAtlas, GlyphLargerThanAPageIsSkippedWithALogLine) {
  auto atlas = FontAtlas::forFont(FontFreeType::open(texttest::kDejaVu, 700));
  ASSERT_NE(atlas, nullptr);
  dftest::LogCapture log;
  const AtlasLetter& letter = atlas->letter(U'W');
  // Having no cell does not wipe the metrics: the advance must still be filled in.
  EXPECT_EQ(letter.page, -1);
  EXPECT_GT(letter.metrics.advance, 0.0f);
  EXPECT_TRUE(log.contains("does not fit"));
}

}  // namespace
