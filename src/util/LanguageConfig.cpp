/*
 * Picks label fonts and sizes from fixed tables, switching to the system font for languages the
 * game's fonts cannot show.
 */
#include "util/LanguageConfig.h"

#include <array>

#include "qzutil/Locale.h"

namespace {

// Indexed by FontType, so the order must match the enum.
constexpr std::array<const char*, 3> kGameFonts = {
    "fonts/Merriweather-Bold.ttf",
    "fonts/Merriweather-Regular.ttf",
    "fonts/Merriweather-Black.ttf",
};

// Languages whose letters the game's fonts do not carry.
constexpr std::array<const char*, 5> kSystemFontLanguages = {"tr", "ru", "ja", "zh", "ko"};

// One entry for each FontSize value, 0 to 32: FONT_SIZE_15 gives 30.
constexpr std::array<int, 33> kFontSizes = {16, 12, 16, 16, 9,  11, 9,  10, 9,  10, 24, 18, 16, 10, 10, 30, 14,
                                            21, 14, 15, 20, 12, 24, 16, 14, 15, 14, 12, 14, 20, 14, 12, 8};
constexpr int kFallbackFontSize = 14;

bool needsSystemFont(const qzutil::Locale& locale) {
  for (const char* language : kSystemFontLanguages) {
    // Compares the language alone, so a region makes no difference.
    if (locale.language == language) return true;
  }
  return false;
}

}  // namespace

const char* const LanguageConfig::SYSTEM_FONT = "GillSans";

std::string LanguageConfig::getFontName(FontType type) {
  // The locale is only asked for when it matters.
  if (type < 0 || type >= static_cast<int>(kGameFonts.size())) return getFontName(type, qzutil::Locale::ENGLISH);
  return getFontName(type, qzutil::Locale::getDefault());
}

std::string LanguageConfig::getFontName(FontType type, const qzutil::Locale& locale) {
  // Must come before the range check: FONT_TYPE_SYSTEM is 3, just past the three game fonts, and
  // would otherwise give an empty name.
  if (type == FONT_TYPE_SYSTEM) return SYSTEM_FONT;
  if (type < 0 || type >= static_cast<int>(kGameFonts.size())) return "";
  return needsSystemFont(locale) ? SYSTEM_FONT : kGameFonts[static_cast<size_t>(type)];
}

int LanguageConfig::getFontSize(FontSize size) {
  if (size < 0 || size >= static_cast<int>(kFontSizes.size())) return kFallbackFontSize;
  return kFontSizes[static_cast<size_t>(size)];
}
