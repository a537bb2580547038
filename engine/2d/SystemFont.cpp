#include "2d/SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace cocos2d {
namespace {

// fontconfig's global configuration is loaded once and kept to the end. It is not handed back at
// exit: another library of the process (pango, under the content tools) may still hold its caches
// then, and fontconfig aborts when it is finalised under them.
bool ensureFontconfig() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = FcInit() == FcTrue; });
  return ready;
}

FcPattern* patternFor(const std::string& familyName) {
  FcPattern* pattern = FcPatternCreate();
  if (!familyName.empty()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
  }
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

std::string fileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
    return {};
  }
  return reinterpret_cast<const char*>(file);
}

}  // namespace

std::string SystemFont::findFontFile(const std::string& familyName) {
  if (!ensureFontconfig()) {
    return {};
  }
  FcPattern* pattern = patternFor(familyName);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file = match ? fileOf(match) : std::string();
  if (match) {
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

std::string SystemFont::findFontFileCovering(const std::string& familyName, char32_t codepoint) {
  if (!ensureFontconfig()) {
    return {};
  }
  FcPattern* pattern = patternFor(familyName);
  FcResult result = FcResultNoMatch;
  // The sorted list runs from the best match for the name to the worst; the first that has the glyph
  // keeps the look as close to the asked font as this machine allows.
  FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  std::string file;
  for (int i = 0; fonts && i < fonts->nfont && file.empty(); ++i) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch) {
      continue;
    }
    if (FcCharSetHasChar(charset, static_cast<FcChar32>(codepoint))) {
      file = fileOf(fonts->fonts[i]);
    }
  }
  if (fonts) {
    FcFontSetDestroy(fonts);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace cocos2d
