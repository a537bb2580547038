#pragma once

#include <cstdint>
#include <string>

namespace qzutil {
class Locale;
}

// The font of a label.
enum FontType : int32_t {
  FONT_TYPE_BOLD = 0,
  FONT_TYPE_REGULAR = 1,
  FONT_TYPE_BLACK = 2,
  FONT_TYPE_SYSTEM = 3,
};

// An index into the table of label sizes; anything outside it gives the fallback size.
enum FontSize : int32_t {
  FONT_SIZE_0 = 0,
  FONT_SIZE_1,
  FONT_SIZE_2,
  FONT_SIZE_3,
  FONT_SIZE_4,
  FONT_SIZE_5,
  FONT_SIZE_6,
  FONT_SIZE_7,
  FONT_SIZE_8,
  FONT_SIZE_9,
  FONT_SIZE_10,
  FONT_SIZE_11,
  FONT_SIZE_12,
  FONT_SIZE_13,
  FONT_SIZE_14,
  FONT_SIZE_15,
  FONT_SIZE_16,
  FONT_SIZE_17,
  FONT_SIZE_18,
  FONT_SIZE_19,
  FONT_SIZE_20,
  FONT_SIZE_21,
  FONT_SIZE_22,
  FONT_SIZE_23,
  FONT_SIZE_24,
  FONT_SIZE_25,
  FONT_SIZE_26,
  FONT_SIZE_27,
  FONT_SIZE_28,
  FONT_SIZE_29,
  FONT_SIZE_30,
  FONT_SIZE_31,
  FONT_SIZE_32,
};

// Which font and size every label of the game uses. The game's own fonts lack the scripts of a
// few device languages; those get the system font instead.
class LanguageConfig {
 public:
  // The system font's name; no file carries it, so a label made with it is a system-font label.
  static const char* const SYSTEM_FONT;

  // Follows the device language, read afresh at every call.
  static std::string getFontName(FontType type);
  // The same choice for a given locale; only its language counts.
  static std::string getFontName(FontType type, const qzutil::Locale& locale);
  // Points.
  static int getFontSize(FontSize size);
};
