/*
 * Checks how LabelAtlas cuts a texture into cells and lays them out as quads, one for each
 * character that has a cell. The cell index is the character minus the start character, counted
 * along the rows of the map. The tests read the quads straight after creation or a setter, with no
 * drawing in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2d/LabelAtlas.h"
#include "LogCapture.h"
#include "TextTestSupport.h"
#include "renderer/Texture2D.h"

namespace {

using namespace cocos2d;

// A digit map of ten 6x9 cells in one row, like the game's small numbers.
TEST(LabelAtlas, CellsFollowTheCharactersFromTheStartCharacter) {
  Texture2D* digits = texttest::solidTexture(60, 9, 255, 255, 255, 255);
  LabelAtlas* label = LabelAtlas::create("3", digits, 6, 9, '0');
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->getQuads().size(), 1u);
  const auto& quad = label->getQuads()[0];
  // '3' is cell 3 from '0', so it starts at pixel 3 * 6 = 18 and ends at 24 of 60.
  EXPECT_FLOAT_EQ(quad.tl.texCoords.u, 18.0f / 60);
  EXPECT_FLOAT_EQ(quad.br.texCoords.u, 24.0f / 60);
  EXPECT_FLOAT_EQ(quad.tl.texCoords.v, 0);
  EXPECT_FLOAT_EQ(quad.br.texCoords.v, 1);

  label->setString("1205");
  EXPECT_EQ(label->getString(), "1205");
  EXPECT_EQ(label->getQuads().size(), 4u);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 24);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 9);
  EXPECT_FLOAT_EQ(label->getQuads()[3].tl.vertices.x, 18);
}

TEST(LabelAtlas, CharactersWithoutACellKeepTheirPlace) {
  Texture2D* digits = texttest::solidTexture(60, 9, 255, 255, 255, 255);
  LabelAtlas* label = LabelAtlas::create("1:2/", digits, 6, 9, '0');
  ASSERT_NE(label, nullptr);
  // '/' comes just before '0' and ':' just after '9', so their indices are -1 and 10, outside the
  // ten cells. They get no quad but still take 6 units each, which keeps '2' at x = 12.
  EXPECT_EQ(label->getQuads().size(), 2u);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 24);
  EXPECT_FLOAT_EQ(label->getQuads()[1].bl.vertices.x, 12);
}

TEST(LabelAtlas, RowsOfCellsAreReadTopDown) {
  Texture2D* map = texttest::solidTexture(20, 20, 255, 255, 255, 255);
  LabelAtlas* label = LabelAtlas::create("C", map, 10, 10, 'A');
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->getQuads().size(), 1u);
  EXPECT_FLOAT_EQ(label->getQuads()[0].tl.texCoords.u, 0);
  // 'C' is cell 2. With two cells to a row it lands in row 1, column 0, so v is 10 / 20.
  EXPECT_FLOAT_EQ(label->getQuads()[0].tl.texCoords.v, 0.5f);
}

TEST(LabelAtlas, RefusesUnusableMaps) {
  Texture2D* digits = texttest::solidTexture(60, 9, 255, 255, 255, 255);
  dftest::LogCapture log;
  EXPECT_EQ(LabelAtlas::create("0", "gfx/no-such-map.png", 6, 9, '0'), nullptr);
  EXPECT_EQ(LabelAtlas::create("0", digits, 0, 9, '0'), nullptr);
  // The cast selects the texture overload rather than the one taking a file name.
  EXPECT_EQ(LabelAtlas::create("0", static_cast<Texture2D*>(nullptr), 6, 9, '0'), nullptr);
  EXPECT_TRUE(log.contains("LabelAtlas"));
}

TEST(LabelAtlas, ColourAndOpacityReachTheVertices) {
  Texture2D* digits = texttest::solidTexture(60, 9, 255, 255, 255, 255);
  LabelAtlas* label = LabelAtlas::create("7", digits, 6, 9, '0');
  ASSERT_NE(label, nullptr);
  label->setColor(Color3B(255, 0, 0));
  label->setOpacity(128);
  // Vertex colours are premultiplied: red 255 at opacity 128 becomes 128.
  EXPECT_EQ(label->getQuads()[0].tl.colors, Color4B(128, 0, 0, 128));
}

}  // namespace
