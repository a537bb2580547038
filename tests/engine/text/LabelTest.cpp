/*
 * Checks Label from creation through measuring, wrapping and effects to its behaviour when it is
 * visited without GL. Expected text sizes are taken from other labels or from the face's own line
 * height instead of fixed numbers, so they follow the installed font. A typical test creates a
 * label, reads its content size, changes one property and reads the size again, which requires the
 * setters to lay the text out at once. Refusals show in return values, unchanged state and
 * captured log lines.
 */
#include <gtest/gtest.h>

#include "2d/FontAtlas.h"
#include "2d/FontFreeType.h"
#include "2d/Label.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "TextTestSupport.h"
#include "base/Director.h"
#include "renderer/Renderer.h"

namespace {

using cocos2d::Color4B;
using cocos2d::Label;
using cocos2d::Size;
using cocos2d::TextHAlignment;
using cocos2d::TextVAlignment;
using texttest::kDejaVu;

// This is the height of one line without an outline, the unit in which the tests below express
// label heights.
float lineHeight(float size) { return cocos2d::FontFreeType::open(kDejaVu, size)->lineHeight(); }

// No dimensions are given, so this is the natural width on one line. The result is used unchecked,
// which makes the DejaVu file a precondition.
float widthOf(const std::string& text, float size) {
  return Label::createWithTTF(text, kDejaVu, size)->getContentSize().width;
}

TEST(Label, MeasuresOneLineWithoutDimensions) {
  Label* label = Label::createWithTTF("HH", kDejaVu, 20);
  ASSERT_NE(label, nullptr);
  // Twice the width of one letter is exact only because the pair "HH" has no kerning.
  EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * widthOf("H", 20));
  EXPECT_FLOAT_EQ(label->getContentSize().height, lineHeight(20));
  EXPECT_EQ(label->getStringNumLines(), 1);
  EXPECT_EQ(label->getString(), "HH");
}

TEST(Label, WrapsAtTheGivenWidthAndFollowsWithItsHeight) {
  const float firstTwoWords = widthOf("alpha beta", 20);
  // The extra point keeps rounding from pushing "beta" off the first line. The height of 0 leaves
  // the label free to grow downwards.
  Label* label = Label::createWithTTF("alpha beta gamma", kDejaVu, 20, Size(firstTwoWords + 1, 0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getStringNumLines(), 2);
  // Once a width is given, the content takes that width and not the width of the longest line.
  EXPECT_FLOAT_EQ(label->getContentSize().width, firstTwoWords + 1);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * lineHeight(20));

  // Zero lifts both limits, so the text goes back to a single line.
  label->setDimensions(0, 0);
  EXPECT_EQ(label->getStringNumLines(), 1);
  EXPECT_FLOAT_EQ(label->getContentSize().width, widthOf("alpha beta gamma", 20));
}

TEST(Label, FixedHeightCutsTheLinesThatDoNotFit) {
  const float line = lineHeight(20);
  // Two lines fit into 2.5 line heights and the third does not. The box keeps the full 2.5 instead
  // of shrinking to the two lines shown.
  Label* label = Label::createWithTTF("one\ntwo\nthree", kDejaVu, 20, Size(200, line * 2.5f));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getStringNumLines(), 2);
  EXPECT_FLOAT_EQ(label->getContentSize().height, line * 2.5f);
}

TEST(Label, SettersRunLayoutAgain) {
  Label* label = Label::createWithTTF("", kDejaVu, 20);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getContentSize().width, 0);
  EXPECT_EQ(label->getContentSize().height, 0);

  label->setString("text text");
  const Size measured = label->getContentSize();
  EXPECT_GT(measured.width, 0);
  label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
  EXPECT_FLOAT_EQ(label->getContentSize().width, measured.width);
  // The space takes part of the measured width, so each word is narrower than half of it. Half
  // plus one therefore holds one word but not both, which gives two lines.
  label->setWidth(measured.width / 2 + 1);
  EXPECT_EQ(label->getStringNumLines(), 2);
  EXPECT_FLOAT_EQ(label->getContentSize().width, measured.width / 2 + 1);
}

TEST(Label, FontSizeFittingScalesTheWidth) {
  Label* label = Label::createWithTTF("Double reward", kDejaVu, 40);
  ASSERT_NE(label, nullptr);
  const float wide = label->getContentSize().width;
  auto config = label->getTTFConfig();
  // This changes a copy; the label takes the new size only when the configuration is handed back.
  config.fontSize *= 0.5f;
  ASSERT_TRUE(label->setTTFConfig(config));
  EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20);
  // Glyph advances at size 20 need not be exact halves of those at 40, so small differences over
  // 13 characters are allowed.
  EXPECT_NEAR(label->getContentSize().width, wide * 0.5f, 3.0f);
}

TEST(Label, RefusedConfigurationLeavesTheLabelAsItWas) {
  Label* label = Label::createWithTTF("keep", kDejaVu, 20);
  ASSERT_NE(label, nullptr);
  const Size before = label->getContentSize();
  dftest::LogCapture log;
  EXPECT_FALSE(label->setTTFConfig(cocos2d::TTFConfig("fonts/NoSuchFont.ttf", 20)));
  EXPECT_FALSE(label->setTTFConfig(cocos2d::TTFConfig(kDejaVu, 0)));
  // The path and the width are both compared, because a configuration applied halfway before the
  // refusal would show in one of them.
  EXPECT_EQ(label->getTTFConfig().fontFilePath, kDejaVu);
  EXPECT_FLOAT_EQ(label->getContentSize().width, before.width);
  EXPECT_TRUE(log.contains("NoSuchFont"));
}

TEST(Label, CreatePicksTrueTypeOrSystemFont) {
  dftest::TempDir dir;
  const std::string broken = dir.write("broken.ttf", "not a font at all");
  struct Case {
    std::string font;
    bool systemFont;
  };
  // A name that looks like a font file is not enough: if the file is missing or cannot be read as
  // a font, create() falls back to a system font and still returns a label.
  const Case cases[] = {{kDejaVu, false}, {"GillSans", true}, {"fonts/Missing.ttf", true}, {broken, true}};
  for (const Case& c : cases) {
    dftest::LogCapture log;
    Label* label = Label::create("Text", c.font, 18, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(label, nullptr) << c.font;
    EXPECT_EQ(label->isSystemFont(), c.systemFont) << c.font;
    EXPECT_GT(label->getContentSize().width, 0) << c.font;
  }
}

TEST(Label, CreateWithTTFRefusesWhatIsNoFont) {
  dftest::TempDir dir;
  const std::string broken = dir.write("broken.ttf", "not a font at all");
  for (const std::string& font : {std::string("fonts/Missing.ttf"), broken}) {
    dftest::LogCapture log;
    // In contrast to create(), there is no fallback here: the caller gets null and something is
    // logged.
    EXPECT_EQ(Label::createWithTTF("x", font, 18), nullptr) << font;
    EXPECT_FALSE(log.lines().empty()) << font;
  }
}

TEST(Label, OutlineColourIsKeptEvenWithoutASize) {
  Label* label = Label::createWithTTF("Mission", kDejaVu, 20);
  ASSERT_NE(label, nullptr);
  const Size plain = label->getContentSize();
  for (int alpha : {0, 5, 250}) {
    label->enableOutline(Color4B(255, 255, 255, static_cast<GLubyte>(alpha)));
    // The effect colour is converted back to Color4B, so even an alpha as low as 5 has to survive
    // the round trip unchanged.
    EXPECT_EQ(Color4B(label->getEffectColor()), Color4B(255, 255, 255, static_cast<GLubyte>(alpha)));
  }
  // Without a size argument the outline stays at 0, so the glyphs and the measured width are those
  // of the plain label.
  EXPECT_EQ(label->getOutlineSize(), 0);
  EXPECT_FLOAT_EQ(label->getContentSize().width, plain.width);
}

TEST(Label, SizedOutlineWidensEveryGlyphAndLine) {
  Label* label = Label::createWithTTF("HH", kDejaVu, 20);
  ASSERT_NE(label, nullptr);
  const Size plain = label->getContentSize();
  label->enableOutline(Color4B(0, 0, 0, 255), 2);
  EXPECT_EQ(label->getOutlineSize(), 2);
  EXPECT_EQ(label->getLabelEffectType(), cocos2d::LabelEffect::OUTLINE);
  // Two glyphs, each widened by 2 on two sides, add 8. The single line grows by 2 above and below,
  // which adds 4.
  EXPECT_FLOAT_EQ(label->getContentSize().width, plain.width + 2 * 2 * 2);
  EXPECT_FLOAT_EQ(label->getContentSize().height, plain.height + 2 * 2);
  label->disableEffect();
  EXPECT_FLOAT_EQ(label->getContentSize().width, plain.width);
}

TEST(Label, SystemFontNameAndSizeCanChange) {
  Label* label = Label::createWithSystemFont("Name", "GillSans", 12);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isSystemFont());
  const float small = label->getContentSize().width;
  label->setSystemFontSize(24);
  EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24);
  // Doubling the size should about double the width; 1.7 leaves room for rounding.
  EXPECT_GT(label->getContentSize().width, small * 1.7f);
  label->setSystemFontName("DejaVu Sans Mono");
  EXPECT_EQ(label->getSystemFontName(), "DejaVu Sans Mono");
  EXPECT_NE(label->getContentSize().width, 0);
  dftest::LogCapture log;
  label->setSystemFontSize(0);
  // A refused size leaves the previous one in force.
  EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24);
  EXPECT_TRUE(log.contains("not positive"));
}

TEST(Label, SystemFontCoversTurkishAndCyrillicText) {
  Label* label = Label::createWithSystemFont("\xC4\x9F \xD0\x96", "GillSans", 24);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->getFontAtlas(), nullptr);
  for (char32_t c : {U'\u011F', U'\u0416'}) {
    // The face is asked directly, since a positive width alone would not prove that the letters
    // have glyphs.
    EXPECT_TRUE(label->getFontAtlas()->font().hasGlyph(c)) << static_cast<unsigned>(c);
  }
  // The length counts characters: these 5 bytes hold 3.
  EXPECT_EQ(label->getStringLength(), 3);
}

TEST(Label, SizesInPointsDoNotDependOnTheContentScale) {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const float width = widthOf("Scale", 20);
  director->setContentScaleFactor(2.0f);
  const float atDouble = widthOf("Scale", 20);
  // The director is shared by the whole test process, so the factor goes back to 1 before any
  // later label is measured.
  director->setContentScaleFactor(1.0f);
  EXPECT_NEAR(atDouble, width, 1.0f);
}

TEST(Label, DrawingWithoutGLQueuesNothing) {
  texttest::NoGL noGL;
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  // Commands left in the queue by earlier tests would otherwise be counted below.
  renderer->clean();
  Label* label = Label::createWithTTF("Headless", kDejaVu, 20);
  ASSERT_NE(label, nullptr);
  label->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
  EXPECT_EQ(renderer->queuedCommandCount(), 0u);
  EXPECT_TRUE(label->getQuads().empty());
  // Measuring must work without GL even though no quads are built.
  EXPECT_GT(label->getContentSize().width, 0);
}

TEST(Label, BrokenUtf8StillMeasures) {
  Label* label = Label::createWithTTF("ok\xFF\xC4", kDejaVu, 20);
  ASSERT_NE(label, nullptr);
  // Each of the two broken bytes counts as one character after "ok", and the marks that replace
  // them take up width.
  EXPECT_EQ(label->getStringLength(), 4);
  EXPECT_GT(label->getContentSize().width, widthOf("ok", 20));
}

}  // namespace
