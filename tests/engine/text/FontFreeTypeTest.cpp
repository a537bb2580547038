/*
 * Opens real font faces through FontFreeType and looks up installed fonts through SystemFont. The
 * FontFreeType tests start from open(), which answers null for unusable arguments, and then
 * question the face about line metrics, glyph bitmaps, kerning and coverage. Outline behaviour is
 * judged by comparing an outlined face with a plain one of the same file and size. The results
 * depend on the fonts installed on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "2d/FontFreeType.h"
#include "2d/SystemFont.h"
#include "LogCapture.h"
#include "TempDir.h"

namespace {

using cocos2d::FontFreeType;
using cocos2d::GlyphImage;
using cocos2d::SystemFont;

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Counts every pixel with non-zero coverage, so a faint antialiased edge pixel weighs as much as a
// solid one.
int inkedPixels(const std::vector<std::uint8_t>& coverage) {
  return static_cast<int>(std::count_if(coverage.begin(), coverage.end(), [](std::uint8_t a) { return a > 0; }));
}

TEST(FontFreeType, RefusesWhatIsNotAUsableFont) {
  dftest::TempDir dir;
  // The explicit length of 11 keeps the zero bytes; built from the literal alone, the string would
  // end at its first byte.
  const std::string garbage = dir.write("broken.ttf", std::string("\x00\x01\x00\x00garbage", 11));
  struct Case {
    std::string file;
    float size;
    int outline;
  };
  const Case cases[] = {{dir.file("missing.ttf"), 20, 0},
                        {garbage, 20, 0},
                        {kDejaVu, 0, 0},
                        {kDejaVu, -3, 0},
                        {kDejaVu, 20, -1},
                        {"", 20, 0}};
  for (const Case& c : cases) {
    dftest::LogCapture log;
    EXPECT_EQ(FontFreeType::open(c.file, c.size, c.outline), nullptr) << c.file << " " << c.size;
    EXPECT_TRUE(log.contains("FontFreeType")) << c.file;
  }
}

TEST(FontFreeType, SharesOneInstancePerFileSizeAndOutline) {
  auto a = FontFreeType::open(kDejaVu, 20);
  auto b = FontFreeType::open(kDejaVu, 20);
  auto outlined = FontFreeType::open(kDejaVu, 20, 2);
  ASSERT_NE(a, nullptr);
  // This compares the returned pointers, so equal arguments must yield the very same face. The
  // third face differs in the outline alone, which therefore has to be part of what identifies a
  // shared instance.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, outlined);
}

TEST(FontFreeType, LineMetricsScaleWithSize) {
  auto small = FontFreeType::open(kDejaVu, 10);
  auto big = FontFreeType::open(kDejaVu, 40);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  EXPECT_GT(small->lineHeight(), 10.0f);
  EXPECT_LT(small->lineHeight(), 14.0f);
  EXPECT_NEAR(big->lineHeight() / small->lineHeight(), 4.0f, 0.5f);
  // The sum only comes near the line height if descender() is a positive distance below the
  // baseline.
  EXPECT_NEAR(small->ascender() + small->descender(), small->lineHeight(), 1.5f);
}

TEST(FontFreeType, GlyphsHaveInkInsideTheirBox) {
  auto font = FontFreeType::open(kDejaVu, 24);
  ASSERT_NE(font, nullptr);
  for (char32_t c : {U'A', U'g', U'\u011F', U'\u0416'}) {
    GlyphImage image;
    ASSERT_TRUE(font->render(c, image));
    const auto& m = image.metrics;
    EXPECT_GT(m.advance, 0.0f);
    // Coverage is one byte per pixel with no padding between rows.
    ASSERT_EQ(image.fill.size(), static_cast<std::size_t>(m.width * m.height));
    EXPECT_GT(inkedPixels(image.fill), m.width * m.height / 8);
    EXPECT_TRUE(image.outline.empty());
    EXPECT_EQ(font->metrics(c).width, m.width);
  }
  const auto g = font->metrics(U'g');
  // The top is measured upwards from the baseline, so top minus height is the bottom edge: a top
  // of 13 and a height of 18 would give -5.
  EXPECT_LT(g.top - g.height, 0) << "descender below the baseline";
  const auto space = font->metrics(U' ');
  // A space has no bitmap but still moves the pen.
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(space.advance, 0.0f);
}

TEST(FontFreeType, OutlineWidensGlyphsAndLines) {
  const int outline = 2;
  auto plain = FontFreeType::open(kDejaVu, 24);
  auto outlined = FontFreeType::open(kDejaVu, 24, outline);
  ASSERT_NE(outlined, nullptr);
  // The outline of 2 is added on both sides, so line height and advance each grow by 4.
  EXPECT_FLOAT_EQ(outlined->lineHeight(), plain->lineHeight() + 2 * outline);
  EXPECT_FLOAT_EQ(outlined->metrics(U'H').advance, plain->metrics(U'H').advance + 2 * outline);

  GlyphImage fillOnly;
  GlyphImage withOutline;
  ASSERT_TRUE(plain->render(U'H', fillOnly));
  ASSERT_TRUE(outlined->render(U'H', withOutline));
  EXPECT_GE(withOutline.metrics.width, fillOnly.metrics.width + 2 * outline);
  // The outline has its own bitmap, and the fill must keep exactly the pixels it has without one.
  EXPECT_EQ(inkedPixels(withOutline.fill), inkedPixels(fillOnly.fill));
  EXPECT_GT(inkedPixels(withOutline.outline), inkedPixels(withOutline.fill));
}

TEST(FontFreeType, KerningComesFromTheFace) {
  auto font = FontFreeType::open(kDejaVu, 40);
  ASSERT_NE(font, nullptr);
  EXPECT_LT(font->kerning(U'A', U'V'), 0.0f);
  EXPECT_EQ(font->kerning(U'H', U'H'), 0.0f);
}

TEST(FontFreeType, MissingGlyphIsReported) {
  auto font = FontFreeType::open(kDejaVu, 20);
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->hasGlyph(U'\u0416'));
  EXPECT_FALSE(font->hasGlyph(U'\U0010FFFD'));
}

TEST(SystemFont, UnknownFamiliesResolveToAnInstalledFont) {
  for (const char* family : {"GillSans", "DejaVu Sans", "No Such Family 42", ""}) {
    const std::string file = SystemFont::findFontFile(family);
    ASSERT_FALSE(file.empty()) << family;
    EXPECT_TRUE(std::ifstream(file).good()) << file;
  }
  // Checks that an installed family is really matched and not replaced by the fallback that serves
  // unknown names.
  EXPECT_NE(SystemFont::findFontFile("DejaVu Sans").find("DejaVuSans"), std::string::npos);
}

TEST(SystemFont, FindsAFontCoveringTheCodePoint) {
  EXPECT_FALSE(SystemFont::findFontFileCovering("GillSans", U'\u0416').empty());
  // Unlike findFontFile(), this lookup has no fallback: without a font that has the glyph, the
  // path is empty.
  EXPECT_TRUE(SystemFont::findFontFileCovering("GillSans", U'\U0010FFFD').empty());
}

TEST(SystemFont, SystemFaceCoversTurkishAndCyrillic) {
  auto font = FontFreeType::openSystemFont("GillSans", 20);
  ASSERT_NE(font, nullptr);
  for (char32_t c : U"\u011F \u0416") {
    // Looping over a string literal also visits its terminating zero, which is no character to
    // look up.
    if (c != 0) {
      EXPECT_TRUE(font->hasGlyph(c)) << static_cast<unsigned>(c);
    }
  }
}

}  // namespace
