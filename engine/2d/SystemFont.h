#pragma once

#include <string>

namespace cocos2d {

// Resolves a platform font name ("GillSans", "Arial", "") to an installed font file through fontconfig.
// A name that is not installed still resolves: fontconfig substitutes its best match, so a label asking
// for a font this machine lacks shows text in a similar face instead of nothing.
class SystemFont {
 public:
  // The font file fontconfig picks for the family name, or "" when fontconfig knows no font at all.
  static std::string findFontFile(const std::string& familyName);

  // The font file of the best match for the family name that has a glyph for the code point, or "" when
  // no installed font covers it.
  static std::string findFontFileCovering(const std::string& familyName, char32_t codepoint);
};

}  // namespace cocos2d
