/*
 * Pins how LanguageConfig picks a font file from a locale's language and a point size from a
 * table. Fonts are checked once with an explicit Locale and once with the device's own, which the
 * test steers through the LC_ALL environment variable. Indices outside the size table are checked
 * against a fallback of 14.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "qzutil/Locale.h"
#include "util/LanguageConfig.h"

namespace {

using qzutil::Locale;

const char* const kBold = "fonts/Merriweather-Bold.ttf";
const char* const kRegular = "fonts/Merriweather-Regular.ttf";
const char* const kBlack = "fonts/Merriweather-Black.ttf";

TEST(LanguageConfigTest, FontFollowsTheLanguageNotTheCountry) {
  struct Case {
    Locale locale;
    bool systemFont;
  };
  // The language alone decides: "de" with country "RU" keeps the Merriweather files, while "ru"
  // without a country still gets the system font.
  const Case cases[] = {
      {Locale("ru", "RU"), true},
      {Locale("ru", ""), true},
      {Locale("tr", "TR"), true},
      {Locale("ja", "JP"), true},
      {Locale("zh", "CN"), true},
      {Locale("ko", "KR"), true},
      {Locale("pt", "BR"), false},
      {Locale("en", "US"), false},
      {Locale("de", "RU"), false},
      // Only an exact two-letter language matches.
      {Locale("RU", ""), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.toString());
    EXPECT_EQ(LanguageConfig::getFontName(FONT_TYPE_BOLD, c.locale), c.systemFont ? "GillSans" : kBold);
    EXPECT_EQ(LanguageConfig::getFontName(FONT_TYPE_REGULAR, c.locale), c.systemFont ? "GillSans" : kRegular);
    EXPECT_EQ(LanguageConfig::getFontName(FONT_TYPE_BLACK, c.locale), c.systemFont ? "GillSans" : kBlack);
    EXPECT_EQ(LanguageConfig::getFontName(FONT_TYPE_SYSTEM, c.locale), "GillSans");
    // Values just past either end of the enum give an empty name, whatever the language.
    EXPECT_EQ(LanguageConfig::getFontName(static_cast<FontType>(4), c.locale), "");
    EXPECT_EQ(LanguageConfig::getFontName(static_cast<FontType>(-1), c.locale), "");
  }
}

TEST(LanguageConfigTest, DeviceLanguageIsReadAtEveryCall) {
  const char* saved = std::getenv("LC_ALL");
  // Copied into a string because the setenv calls below may invalidate the pointer that getenv
  // returned.
  const std::string restore = saved != nullptr ? saved : "";
  ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(LanguageConfig::getFontName(FONT_TYPE_BOLD), "GillSans");
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(LanguageConfig::getFontName(FONT_TYPE_BOLD), kBold);
  EXPECT_EQ(LanguageConfig::getFontName(FONT_TYPE_SYSTEM), "GillSans");
  // A variable that was unset has to be unset again, since an empty LC_ALL is not the same state
  // for later tests.
  if (saved != nullptr) {
    ::setenv("LC_ALL", restore.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

TEST(LanguageConfigTest, SizesComeFromTheTableWithFourteenOutsideIt) {
  struct Case {
    int index;
    int points;
  };
  // Index 32 still has its own size, 8, while 33, -1 and 1000 all give 14.
  const Case cases[] = {{0, 16},  {1, 12},  {2, 16}, {4, 9},   {10, 24}, {15, 30},  {17, 21},
                        {29, 20}, {31, 12}, {32, 8}, {33, 14}, {-1, 14}, {1000, 14}};
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageConfig::getFontSize(static_cast<FontSize>(c.index)), c.points) << c.index;
  }
}

}  // namespace
