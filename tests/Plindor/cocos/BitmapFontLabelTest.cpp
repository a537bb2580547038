/*
 * Checks how a bitmap font turns text into frame names and how a label turns those frames into
 * quads. The font tests ask for names, frames and decoded characters directly; the label tests
 * build a label with the same font and read glyph positions back from its texture atlas. No frame
 * is stepped, so what they read was built by the calls themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/SpriteFrame.h"
#include "TreePaths.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "plindor/cocos/BitmapFont.h"
#include "plindor/cocos/BitmapLabel.h"
#include "plindor/ui/CCPtr.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"

namespace plindortest {
namespace {

using plindor::BitmapFont;
using plindor::BitmapLabel;
using plindor::ui::CCPtr;

// The glyph fixture sheet (8 x 12 frames p_0 ... p_9 and the mapped words) as a font.
class PlindorBitmapFont : public ::testing::Test {
 protected:
  PlindorBitmapFont() {
    const std::string sheet = dftest::resourceDir() + "/gfx/testGlyphs";
    texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(sheet + ".png");
    font = BitmapFont::create(sheet, texture);
  }

  // An extra frame of the font's sheet (an inline image or a letter the sheet lacks).
  void addFrame(const std::string& name, float width, float height) {
    font->getSpriteFrameCache()->addSpriteFrame(
        cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, width, height)), name);
  }

  // Reads the bottom left vertex, which holds the laid-out position; the index must be below the
  // atlas's quad count.
  float quadLeft(BitmapLabel& label, int index) { return label.getTextureAtlas()->getQuads()[index].bl.vertices.x; }
  float quadBottom(BitmapLabel& label, int index) { return label.getTextureAtlas()->getQuads()[index].bl.vertices.y; }

  // Must stay the first member: it is built before the constructor body uses the Director, and
  // destroyed after the font has let go of its frames.
  cocos2d::HeadlessDriver driver;
  cocos2d::Texture2D* texture = nullptr;
  CCPtr<BitmapFont> font;
};

TEST_F(PlindorBitmapFont, LoadsTheSheetIntoItsOwnCache) {
  ASSERT_NE(font, nullptr);
  EXPECT_NE(font->findFrameForCharacter("p", '7'), nullptr);
  EXPECT_NE(font->findFrameForCharacter("p", 0x221E), nullptr);
  EXPECT_EQ(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("p_7"), nullptr);
}

TEST_F(PlindorBitmapFont, NamesFramesByPrefixAndMapping) {
  struct Case {
    const char* prefix;
    int32_t character;
    const char* name;
  };
  // An empty prefix adds no underscore, and mapped characters use their word. 0x141 has no mapping
  // and is cut to its low byte, 0x41, which gives 'A'.
  const Case cases[] = {
      {"", 'A', "A"},     {"score", '7', "score_7"},   {"score", '%', "score_percent"},
      {"p", 0xD7, "p_x"}, {"p", 0x221E, "p_infinite"}, {"p", 0x141, "p_A"},
  };
  for (const Case& c : cases) EXPECT_EQ(font->makeFrameName(c.prefix, c.character), c.name) << c.name;

  font->addCharacterMapping('.', "dot");
  EXPECT_EQ(font->makeFrameName("p", '.'), "p_dot");
  // An empty map drops the mappings, the one just added included, so the character itself ends the
  // name again.
  font->setCharacterMapping({});
  EXPECT_EQ(font->makeFrameName("p", '.'), "p_.");
  EXPECT_EQ(font->findFrameForCharacter("p", '.'), nullptr);
  EXPECT_EQ(font->getWhitespaceSize(' '), 1.0f);
}

TEST_F(PlindorBitmapFont, DecodesUtf8OneCharacterAtATime) {
  struct Case {
    const char* text;
    int bytes;
    int32_t character;
  };
  // A whole sequence joins its payload bits: E2 88 9E gives 0x2000 + 0x200 + 0x1E = 0x221E. A cut
  // one uses up a single byte and yields only the lead byte's low bits, 0xE2 & 0x0F = 0x2, so a
  // caller still moves forward. Only empty text and null return 0 bytes.
  const Case cases[] = {
      {"\xC3\xA9", 2, 0xE9}, {"\xE2\x88\x9E", 3, 0x221E},      {"\x80", 1, 0}, {"", 0, 0}, {"A", 1, 'A'},
      {"\xE2\x88", 1, 0x2},  {"\xF0\x9F\x98\x80", 4, 0x1F600},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that the check also proves the output is written when the text is empty.
    int32_t character = -1;
    EXPECT_EQ(BitmapFont::parseCharacter(c.text, character), c.bytes) << c.text;
    EXPECT_EQ(character, c.character) << c.text;
  }
  int32_t character = -1;
  EXPECT_EQ(BitmapFont::parseCharacter(nullptr, character), 0);
}

TEST_F(PlindorBitmapFont, ASheetThatIsNotThereGivesAFontWithoutFrames) {
  CCPtr<BitmapFont> empty = BitmapFont::create(dftest::resourceDir() + "/gfx/noSuchSheet", texture);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->findFrameForCharacter("p", '1'), nullptr);
  EXPECT_EQ(empty->findFrame("p_1"), nullptr);
}

class PlindorBitmapLabel : public PlindorBitmapFont {};

TEST_F(PlindorBitmapLabel, LaysGlyphsOutWithSpacingWhitespaceAndInlineImages) {
  font->setCharacterSpacing(2);
  font->setWhitespaceSize(5);
  addFrame("coin", 10, 10);
  struct Case {
    const char* text;
    std::vector<float> lefts;
    float width;
  };
  // Digits are 8 wide. With spacing 2, "12" puts the second at 8 + 2 = 10 and ends at 18, with no
  // spacing after the last glyph. A space replaces the spacing instead of adding to it: 8 + 5 =
  // 13. The zero-width space (U+200B) does the same with width 0, so the next digit starts at 8.
  // Its literal is split because "\x8B2" would be read as one hex escape.
  const Case cases[] = {
      {"12", {0, 10}, 18},
      {"1 2", {0, 13}, 21},
      {"{coin}5", {0, 12}, 20},
      // The brace has no glyph and neither do the letters: "5" alone.
      {"{nothing}5", {0}, 8},
      // A glyph the font lacks leaves no gap, and one spacing stays.
      {"1A2", {0, 10}, 18},
      {"1\xE2\x80\x8B"
       "2",
       {0, 8},
       16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CCPtr<BitmapLabel> label = BitmapLabel::create(c.text, font.get(), "p");
    // Stops the case on a wrong count, since the loop below would otherwise read quads that were
    // not laid out.
    ASSERT_EQ(label->getTextureAtlas()->getTotalQuads(), static_cast<ssize_t>(c.lefts.size()));
    for (size_t i = 0; i < c.lefts.size(); ++i) EXPECT_EQ(quadLeft(*label, static_cast<int>(i)), c.lefts[i]);
    EXPECT_EQ(label->getContentSize().width, c.width);
    EXPECT_EQ(label->getContentSize().height, 12.0f);
  }
}

TEST_F(PlindorBitmapLabel, TheBaselineMovesGlyphsDown) {
  // The 12-high glyph drops to -3, and the content height shrinks by the same amount: 12 - 3 = 9.
  font->setBaselineOffset(3);
  CCPtr<BitmapLabel> label = BitmapLabel::create("1", font.get(), "p");
  EXPECT_EQ(quadBottom(*label, 0), -3.0f);
  EXPECT_EQ(label->getContentSize().height, 9.0f);
}

TEST_F(PlindorBitmapLabel, ACutSequenceAtTheEndIsReadAsOneByte) {
  // The byte E2 announces three bytes but is the last one; the label must neither read beyond it
  // nor draw anything for it.
  const std::string cut = std::string("12") + "\xE2";
  CCPtr<BitmapLabel> label = BitmapLabel::create(cut, font.get(), "p");
  EXPECT_EQ(label->getTextureAtlas()->getTotalQuads(), 2);
}

TEST_F(PlindorBitmapLabel, AColourChangeReachesTheQuads) {
  CCPtr<BitmapLabel> label = BitmapLabel::create("12", font.get(), "p");
  EXPECT_EQ(label->getTextureAtlas()->getQuads()[0].bl.colors.r, 255);
  label->setColor(cocos2d::Color3B(10, 20, 30));
  // The quads carry their own copy of the colour, so the label has to be rebuilt before the new
  // one shows in them.
  label->refreshLabelContent();
  EXPECT_EQ(label->getTextureAtlas()->getQuads()[0].bl.colors.g, 20);
  EXPECT_FALSE(label->isDirty());
}

TEST_F(PlindorBitmapLabel, NothingIsBuiltWithoutAPrefixOrText) {
  CCPtr<BitmapLabel> label = BitmapLabel::create(font.get());
  EXPECT_EQ(label->getTextureAtlas()->getTotalQuads(), 0);
  // Text without a prefix leaves the label dirty; setting the prefix then builds the waiting text
  // at once.
  label->setString("12");
  EXPECT_EQ(label->getTextureAtlas()->getTotalQuads(), 0);
  EXPECT_TRUE(label->isDirty());
  label->setFontPrefix("p");
  EXPECT_EQ(label->getTextureAtlas()->getTotalQuads(), 2);
}

}  // namespace
}  // namespace plindortest
