/*
 * Renders one small scene per test and checks exact pixels, counts of lit pixels, or both, for
 * labels, progress bars, drawn shapes and a nine-patch panel. Positions and sizes are chosen so
 * that the expected pixels can be worked out by hand. Sample points use a bottom-left origin, and
 * the upper bounds passed to litPixels() are exclusive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "2d/DrawNode.h"
#include "2d/Label.h"
#include "2d/LabelAtlas.h"
#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "TextPixelFixture.h"
#include "TextTestSupport.h"
#include "ui/Scale9Sprite.h"

namespace {

using namespace cocos2d;
using texttest::kDejaVu;
using texttest::kHeight;
using texttest::kWidth;

// The environment opens the window only if a suite whose name starts with TextPixels will run, so
// renaming this one can turn its tests into skips.
class TextPixels : public texttest::TextPixelTest {};

// Every lit pixel of a label lies inside its measured box (a pixel of slack for antialiasing).
TEST_F(TextPixels, LabelInkStaysInsideItsMeasuredBox) {
  Label* label = Label::createWithTTF("Hgj\xC3\x89", kDejaVu, 24);
  ASSERT_NE(label, nullptr);
  label->setAnchorPoint(Vec2(0, 0));
  label->setPosition(Vec2(20, 12));
  render(label);
  const Size box = label->getContentSize();
  const int x0 = 20 - 1;
  const int y0 = 12 - 1;
  // Rounding up and adding one gives an exclusive bound with the pixel of slack: a width of 50.3
  // ends at 70.3, so x1 is 72 and column 71 is the last one counted.
  const int x1 = static_cast<int>(std::ceil(20 + box.width)) + 1;
  const int y1 = static_cast<int>(std::ceil(12 + box.height)) + 1;
  const int inside = litPixels(x0, y0, x1, y1);
  // Without this minimum, a blank frame would pass the next comparison as 0 == 0.
  EXPECT_GT(inside, 100);
  EXPECT_EQ(litPixels(), inside);
  EXPECT_EQ(at(5, 5), Color4B(0, 0, 0, 255));
}

TEST_F(TextPixels, TextColourAndNodeColourMultiply) {
  Label* label = Label::createWithTTF("\xE2\x96\x88", kDejaVu, 40);  // a full block: solid ink
  ASSERT_NE(label, nullptr);
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->setPosition(Vec2(kWidth / 2.0f, kHeight / 2.0f));
  label->setTextColor(Color4B(255, 255, 0, 255));
  // Per channel the product is 255 * 255 / 255 = 255 for red, 255 * 128 / 255 = 128 for green and
  // 0 for blue, so neither colour alone would satisfy the checks.
  label->setColor(Color3B(255, 128, 255));
  render(label);
  const Color4B centre = at(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(centre.r, 255, 2);
  EXPECT_NEAR(centre.g, 128, 2);
  EXPECT_NEAR(centre.b, 0, 2);
}

TEST_F(TextPixels, SizedOutlineDrawsItsColourAroundTheGlyphs) {
  Label* label = Label::createWithTTF("I", kDejaVu, 40);
  ASSERT_NE(label, nullptr);
  label->setAnchorPoint(Vec2(0, 0));
  label->setPosition(Vec2(10, 4));
  label->setTextColor(Color4B(0, 0, 255, 255));
  render(label);
  int red = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      red += at(x, y).r > 128 ? 1 : 0;
    }
  }
  // The blue fill gives no red of its own, and a count of zero lets the second pass go on adding
  // to the same variable.
  EXPECT_EQ(red, 0);
  label->enableOutline(Color4B(255, 0, 0, 255), 2);
  render(label);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      red += at(x, y).r > 128 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 60);
}

TEST_F(TextPixels, SystemFontRendersTurkishAndCyrillic) {
  Label* label = Label::createWithSystemFont("\xC4\x9F \xD0\x96", "GillSans", 32);
  ASSERT_NE(label, nullptr);
  label->setAnchorPoint(Vec2(0, 0));
  label->setPosition(Vec2(8, 8));
  render(label);
  // Both glyphs have ink on their own side of the space.
  const float mid = 8 + label->getContentSize().width / 2;
  // Both calls truncate mid to the same column, which this one excludes and the next includes, so
  // no pixel is counted for both glyphs.
  EXPECT_GT(litPixels(0, 0, static_cast<int>(mid), kHeight), 40);
  EXPECT_GT(litPixels(static_cast<int>(mid), 0, kWidth, kHeight), 40);
}

TEST_F(TextPixels, HalfFullBarCoversTheLeftHalf) {
  Sprite* fill = Sprite::createWithTexture(texttest::solidTexture(80, 20, 255, 255, 255, 255));
  ASSERT_NE(fill, nullptr);
  ProgressTimer* bar = ProgressTimer::create(fill);
  bar->setType(ProgressTimer::Type::BAR);
  // A midpoint at x = 0 fixes the left edge, and the change rate lets only the width vary. Half of
  // 80 leaves columns 10 to 49 and the full rows 10 to 29, so x = 48 is lit while x = 52 and y =
  // 32 are background.
  bar->setMidpoint(Vec2(0, 0.5f));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPercentage(50);
  bar->setAnchorPoint(Vec2(0, 0));
  bar->setPosition(Vec2(10, 10));
  render(bar);
  EXPECT_EQ(at(15, 20), Color4B(255, 255, 255, 255));
  EXPECT_EQ(at(48, 20), Color4B(255, 255, 255, 255));
  EXPECT_EQ(at(52, 20), Color4B(0, 0, 0, 255));
  EXPECT_EQ(at(15, 32), Color4B(0, 0, 0, 255));
  EXPECT_EQ(litPixels(), 40 * 20);
}

TEST_F(TextPixels, DrawNodeLineAndRectangle) {
  DrawNode* node = DrawNode::create(1);
  // Height 40.5 is the centre of pixel row 40, so a line one pixel wide fills that row and no
  // other.
  node->drawLine(Vec2(0, 40.5f), Vec2(kWidth, 40.5f), Color4F(0, 1, 0, 1));
  node->drawSolidRect(Vec2(10, 10), Vec2(20, 20), Color4F(1, 0, 0, 0.5f));
  render(node);
  EXPECT_EQ(at(64, 40), Color4B(0, 255, 0, 255));
  EXPECT_EQ(at(64, 42), Color4B(0, 0, 0, 255));
  // Half-transparent red over black comes to 0.5 * 255 = 127.5, hence the tolerance.
  EXPECT_NEAR(at(15, 15).r, 128, 2);
  EXPECT_EQ(at(25, 15), Color4B(0, 0, 0, 255));
}

TEST_F(TextPixels, WideLinesAreWider) {
  DrawNode* node = DrawNode::create(1);
  node->setLineWidth(5);
  node->drawLine(Vec2(0, 32), Vec2(kWidth, 32), Color4F(1, 1, 1, 1));
  render(node);
  // The region is a single column, so the count is the line's thickness.
  EXPECT_EQ(litPixels(60, 0, 61, kHeight), 5);
}

TEST_F(TextPixels, LabelAtlasDrawsOneCellPerCharacter) {
  Texture2D* digits = texttest::solidTexture(60, 9, 255, 255, 255, 255);
  // The strip holds 60 / 6 = 10 cells, starting at '0'. The colon comes right after '9' and would
  // need an eleventh, so it draws nothing but still takes up its 6 pixels: '1' fills columns 4 to
  // 9, 10 to 15 stay black, and '2' fills 16 to 21.
  LabelAtlas* number = LabelAtlas::create("1:2", digits, 6, 9, '0');
  ASSERT_NE(number, nullptr);
  number->setPosition(Vec2(4, 4));
  render(number);
  EXPECT_EQ(litPixels(), 2 * 6 * 9);
  EXPECT_EQ(at(12, 8), Color4B(0, 0, 0, 255));
}

TEST_F(TextPixels, QuarterSweepFillsTheTopRightQuadrant) {
  Sprite* circle = Sprite::createWithTexture(texttest::solidTexture(40, 40, 255, 255, 255, 255));
  ProgressTimer* sweep = ProgressTimer::create(circle);
  ASSERT_NE(sweep, nullptr);
  sweep->setType(ProgressTimer::Type::RADIAL);
  sweep->setPercentage(25);
  sweep->setAnchorPoint(Vec2(0, 0));
  sweep->setPosition(Vec2(10, 10));
  render(sweep);
  EXPECT_EQ(at(40, 40), Color4B(255, 255, 255, 255));  // top right
  EXPECT_EQ(at(20, 40), Color4B(0, 0, 0, 255));        // top left
  EXPECT_EQ(at(40, 20), Color4B(0, 0, 0, 255));        // bottom right
  // The square spans 10 to 49 on both axes, so its top-right quarter is 30 to 49 on each.
  EXPECT_EQ(litPixels(), 20 * 20);
}

// Top-left cell red, bottom-left cell blue, everything else green, in a 30x30 frame cut in thirds.
void marked(int x, int y, unsigned char rgba[4]) {
  // Exactly one colour channel is set per pixel. For (5, 15) the red and blue tests fail and the
  // second half of the green one holds. Here y grows downwards, the opposite of at().
  rgba[0] = x < 10 && y < 10 ? 255 : 0;
  rgba[1] = x >= 10 || (y >= 10 && y < 20) ? 255 : 0;
  rgba[2] = x < 10 && y >= 20 ? 255 : 0;
  rgba[3] = 255;
}

TEST_F(TextPixels, NinePatchKeepsCornersAndStretchesTheRest) {
  SpriteFrame* frame = SpriteFrame::createWithTexture(texttest::patternTexture(30, 30, marked), Rect(0, 0, 30, 30));
  ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(panel, nullptr);
  panel->setAnchorPoint(Vec2(0, 0));
  panel->setPosition(Vec2(10, 10));
  // The 10-point corners leave 70 by 25 for the stretched centre. The panel covers x 10 to 99 and
  // y 10 to 54, with the left edge between the corners at y 20 to 44.
  panel->setContentSize(Size(90, 45));
  render(panel);
  EXPECT_EQ(at(15, 50), Color4B(255, 0, 0, 255));  // top-left corner, still 10 points
  EXPECT_EQ(at(15, 15), Color4B(0, 0, 255, 255));  // bottom-left corner
  EXPECT_EQ(at(27, 50), Color4B(0, 255, 0, 255));  // past the filtering seam of the stretched top edge
  EXPECT_EQ(at(15, 32), Color4B(0, 255, 0, 255));  // left edge stretched between the corners
  EXPECT_EQ(at(60, 32), Color4B(0, 255, 0, 255));
  EXPECT_EQ(litPixels(), 90 * 45);
}

}  // namespace
