/*
 * Checks LabelLayout with a font of fixed metrics, so that breaks, box sizes and positions follow
 * from plain arithmetic. A request carries text, limits and alignment; layout() asks the glyph
 * source for its measures and returns line widths, the box and the placed glyphs. A limit of 0
 * leaves that direction free, and the box then takes its natural size. Baselines are measured
 * upwards from the bottom of the box. The last tests cover conversion from and to UTF-8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "2d/LabelLayout.h"

namespace {

using cocos2d::LabelLayout;
using cocos2d::LabelLayoutRequest;
using cocos2d::LayoutHAlign;
using cocos2d::LayoutVAlign;

// Every glyph advances 10; 'f' inks 3 past its advance; "AV" kerns by -2; lines are 12 apart with the baseline 9 below
// the top, so expected positions can be worked out by hand.
class FixedFont : public cocos2d::LabelGlyphSource {
 public:
  float advance(char32_t) override { return 10.0f; }
  // Ink at 8 stays within the advance of 10, so only an 'f' at the end of a line makes that line
  // wider than its advances.
  float inkRight(char32_t c) override { return c == U'f' ? 13.0f : 8.0f; }
  float kerning(char32_t l, char32_t r) override { return l == U'A' && r == U'V' ? -2.0f : 0.0f; }
  float ascender() override { return 9.0f; }
  float lineHeight() override { return 12.0f; }
};

// The lineWidths are those of the text on each line, while width and height are the box, which
// equals the limit wherever one is given.
struct WrapCase {
  const char* name;
  std::u32string text;
  float maxWidth;
  float maxHeight;
  std::vector<float> lineWidths;
  float width;
  float height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrapCase. Failures then show the case name instead of raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class LabelLayoutWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LabelLayoutWrap, BreaksLinesAndMeasuresTheBox) {
  const WrapCase& c = GetParam();
  FixedFont font;
  LabelLayoutRequest request;
  request.text = c.text;
  request.maxWidth = c.maxWidth;
  request.maxHeight = c.maxHeight;
  const auto result = LabelLayout::layout(request, font);
  // Exact comparison of floats works here because all the widths are small whole numbers.
  EXPECT_EQ(result.lineWidths, c.lineWidths);
  EXPECT_FLOAT_EQ(result.width, c.width);
  EXPECT_FLOAT_EQ(result.height, c.height);
}

// At width 25, "abcdxy" breaks after two letters, as a third would reach 30. "AV" is 10 + 10 - 2 =
// 18 and "af" is 10 + 13 = 23. "ab af" has advances of 50, within 51, but its ink ends at 53 and
// forces the break. A height of 30 holds two lines of 12, since three need 36. The case names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelLayoutWrap,
    ::testing::Values(WrapCase{"one_line_natural_width", U"abc", 0, 0, {30}, 30, 12},
                      WrapCase{"wraps_at_space", U"ab cd", 40, 0, {20, 20}, 40, 24},
                      WrapCase{"exact_fit_stays_on_one_line", U"ab cd", 50, 0, {50}, 50, 12},
                      WrapCase{"long_word_breaks_between_letters", U"abcdxy", 25, 0, {20, 20, 20}, 25, 36},
                      WrapCase{"spaces_at_a_break_are_swallowed", U"ab   cd", 30, 0, {20, 20}, 30, 24},
                      WrapCase{"trailing_spaces_do_not_widen", U"ab  ", 0, 0, {20}, 20, 12},
                      WrapCase{"newlines_keep_empty_lines", U"a\n\nb", 0, 0, {10, 0, 10}, 10, 36},
                      WrapCase{"ideographs_break_without_spaces", U"\u65e5\u672c\u8a9e", 25, 0, {20, 10}, 25, 24},
                      WrapCase{"fixed_height_cuts_lines_that_do_not_fit", U"a\nb\nc", 0, 30, {10, 10}, 10, 30},
                      WrapCase{"kerning_narrows_the_line", U"AV", 0, 0, {18}, 18, 12},
                      WrapCase{"overhanging_ink_widens_the_line", U"af", 0, 0, {23}, 23, 12},
                      WrapCase{"overhanging_ink_forces_a_break", U"ab af", 51, 0, {20, 23}, 51, 24},
                      WrapCase{"empty_text_is_an_empty_box", U"", 0, 0, {}, 0, 0},
                      WrapCase{"empty_text_keeps_given_dimensions", U"", 50, 20, {}, 50, 20}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

struct AlignCase {
  LayoutHAlign h;
  LayoutVAlign v;
  float firstX;
  float baseline;
};

TEST(LabelLayoutAlign, PlacesTheLineInsideTheGivenBox) {
  // "ab" is 20 wide and 12 high, leaving 20 and 28 free in the box of 40. The baselines are 40 - 9
  // = 31 at the top, 40 - 14 - 9 = 17 in the middle and 12 - 9 = 3 at the bottom.
  const AlignCase cases[] = {
      {LayoutHAlign::Left, LayoutVAlign::Top, 0, 31},
      {LayoutHAlign::Center, LayoutVAlign::Center, 10, 17},
      {LayoutHAlign::Right, LayoutVAlign::Bottom, 20, 3},
  };
  for (const AlignCase& c : cases) {
    FixedFont font;
    LabelLayoutRequest request;
    request.text = U"ab";
    request.maxWidth = 40;
    request.maxHeight = 40;
    request.hAlign = c.h;
    request.vAlign = c.v;
    const auto result = LabelLayout::layout(request, font);
    ASSERT_EQ(result.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(result.glyphs[0].x, c.firstX);
    EXPECT_FLOAT_EQ(result.glyphs[1].x, c.firstX + 10);
    EXPECT_FLOAT_EQ(result.glyphs[0].baseline, c.baseline);
  }
}

TEST(LabelLayoutAlign, CentresEachLineOnItsOwnWidth) {
  FixedFont font;
  LabelLayoutRequest request;
  request.text = U"abcd\nab";
  request.hAlign = LayoutHAlign::Center;
  const auto result = LabelLayout::layout(request, font);
  // The newline yields no glyph, so index 4 is the first letter of the second line.
  ASSERT_EQ(result.glyphs.size(), 6u);
  EXPECT_FLOAT_EQ(result.width, 40);
  EXPECT_FLOAT_EQ(result.glyphs[4].x, 10);  // (40 - 20) / 2
  EXPECT_EQ(result.glyphs[4].line, 1);
  EXPECT_FLOAT_EQ(result.glyphs[4].baseline, 24 - 9 - 12);
}

TEST(LabelLayoutUtf8, DecodesValidAndMarksBrokenSequences) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // A broken sequence gives one U+FFFD as a whole, not one per byte, and decoding resumes at the
  // first byte that does not belong to it, which is why the 'z' survives. The last two cases have
  // the right shape but are an overlong form and a surrogate, both invalid in UTF-8.
  const Case cases[] = {
      {"A\xC4\x9F \xD0\x96", U"A\u011F \u0416"},
      {"\xE6\x97\xA5\xF0\x9F\x98\x80", U"\u65E5\U0001F600"},
      {"a\xFFz", U"a\uFFFDz"},
      {"a\xC4", U"a\uFFFD"},
      {"\xE6\x97z", U"\uFFFDz"},
      {"\xC0\xAF", U"\uFFFD"},
      {"\xED\xA0\x80", U"\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelLayout::decodeUtf8(c.bytes), c.expected) << c.bytes;
  }
}

TEST(LabelLayoutUtf8, EncodingRoundTrips) {
  // The characters take 1, 2, 2, 3 and 4 bytes, so every UTF-8 length is covered.
  const std::u32string text = U"x\u011F\u0416\u65E5\U0001F600";
  EXPECT_EQ(LabelLayout::decodeUtf8(LabelLayout::encodeUtf8(text)), text);
}

}  // namespace
