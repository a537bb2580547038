/*
 * Opens font files with FreeType, shares them by file or family, size and outline, and turns code
 * points into metrics and 8-bit coverage. Both open functions consult a weak table first and load
 * a face on a miss. Glyph queries go through faceFor, which picks the primary face or, for a
 * system font, an installed fallback; a glyph index has meaning only together with the face it
 * came from. Metrics are taken from a full render, so layout and drawing agree on each glyph's
 * box.
 */
#include "2d/FontFreeType.h"

#include <ft2build.h>

#include "2d/SystemFont.h"
#include "base/Log.h"
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace cocos2d {

// Owns one FreeType face and closes it on destruction, which also covers the early returns in
// openFace.
struct FontFreeType::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face) {
      FT_Done_Face(face);
    }
  }
};

namespace {

// One library for the process, never torn down: faces may outlive any static that would own it.
FT_Library library() {
  // A failed start is remembered as null and not retried; openFace then returns null for every
  // font.
  static FT_Library lib = [] {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) {
      log("FontFreeType: FreeType could not be initialised");
      return static_cast<FT_Library>(nullptr);
    }
    return created;
  }();
  return lib;
}

using FontKey = std::tuple<std::string, std::string, float, int>;

std::map<FontKey, std::weak_ptr<FontFreeType>>& sharedFonts() {
  static std::map<FontKey, std::weak_ptr<FontFreeType>> fonts;
  return fonts;
}

// Font-size fitting asks for many sizes over time; entries of fonts no label uses any more go.
void forgetUnusedFonts() {
  auto& fonts = sharedFonts();
  for (auto it = fonts.begin(); it != fonts.end();) {
    it = it->second.expired() ? fonts.erase(it) : std::next(it);
  }
}

// FreeType gives these distances in 1/64 pixel: 96 becomes 1.5.
float fromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

std::unique_ptr<FontFreeType::Face> openFace(const std::string& fontFile, float pixelSize) {
  FT_Library lib = library();
  if (!lib) {
    return nullptr;
  }
  auto face = std::make_unique<FontFreeType::Face>();
  if (FT_New_Face(lib, fontFile.c_str(), 0, &face->face) != 0) {
    face->face = nullptr;
    return nullptr;
  }
  // At 72 dpi one point is one pixel, so the size passed is simply pixels times 64: 24.5 becomes
  // 1568. The zero width means "same as the height".
  if (FT_Select_Charmap(face->face, FT_ENCODING_UNICODE) != 0 ||
      FT_Set_Char_Size(face->face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f)), 72, 72) != 0) {
    return nullptr;
  }
  return face;
}

struct GlyphHandle {
  FT_Glyph glyph = nullptr;
  ~GlyphHandle() {
    if (glyph) {
      FT_Done_Glyph(glyph);
    }
  }
};

struct StrokerHandle {
  FT_Stroker stroker = nullptr;
  ~StrokerHandle() {
    if (stroker) {
      FT_Stroker_Done(stroker);
    }
  }
};

// On success FreeType frees the outline glyph and puts the bitmap glyph in its place in the
// handle; on failure the handle still holds the old one. Either way the handle's destructor frees
// exactly what is left.
bool rasterise(GlyphHandle& handle) {
  if (FT_Glyph_To_Bitmap(&handle.glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    return false;
  }
  return handle.glyph->format == FT_GLYPH_FORMAT_BITMAP;
}

FT_BitmapGlyph asBitmap(const GlyphHandle& handle) { return reinterpret_cast<FT_BitmapGlyph>(handle.glyph); }

// Copies an 8-bit coverage bitmap into a box whose top-left corner lies (dx, dy) pixels up-left of it.
void blit(const FT_Bitmap& bitmap, int dx, int dy, int boxWidth, std::vector<std::uint8_t>& box) {
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    return;
  }
  // Rows are copied one at a time because the bitmap's pitch may be larger than its width. Nothing
  // is clipped: the caller must make sure the bitmap fits the box at this offset.
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::uint8_t* dst = box.data() + (static_cast<std::size_t>(row) + dy) * boxWidth + dx;
    std::copy(src, src + bitmap.width, dst);
  }
}

}  // namespace

std::shared_ptr<FontFreeType> FontFreeType::open(const std::string& fontFile, float pixelSize, int outlineSize) {
  // Written as a negated comparison so that a NaN size is refused as well.
  if (fontFile.empty() || !(pixelSize > 0.0f) || outlineSize < 0) {
    log("FontFreeType: refusing font \"%s\" at size %g outline %d", fontFile.c_str(), pixelSize, outlineSize);
    return nullptr;
  }
  // The family slot is left blank for a font opened by file, and the file slot for a system font,
  // which keeps the two kinds apart in one table.
  FontKey key{fontFile, std::string(), pixelSize, outlineSize};
  auto known = sharedFonts().find(key);
  if (known != sharedFonts().end()) {
    if (auto shared = known->second.lock()) {
      return shared;
    }
  }
  forgetUnusedFonts();
  std::shared_ptr<FontFreeType> font(new FontFreeType());
  if (!font->load(fontFile, pixelSize, outlineSize)) {
    log("FontFreeType: cannot open font file \"%s\"", fontFile.c_str());
    return nullptr;
  }
  sharedFonts()[key] = font;
  return font;
}

std::shared_ptr<FontFreeType> FontFreeType::openSystemFont(const std::string& familyName, float pixelSize,
                                                           int outlineSize) {
  if (!(pixelSize > 0.0f) || outlineSize < 0) {
    log("FontFreeType: refusing system font \"%s\" at size %g outline %d", familyName.c_str(), pixelSize, outlineSize);
    return nullptr;
  }
  FontKey key{std::string(), familyName, pixelSize, outlineSize};
  auto known = sharedFonts().find(key);
  if (known != sharedFonts().end()) {
    if (auto shared = known->second.lock()) {
      return shared;
    }
  }
  forgetUnusedFonts();
  const std::string file = SystemFont::findFontFile(familyName);
  std::shared_ptr<FontFreeType> font(new FontFreeType());
  if (file.empty() || !font->load(file, pixelSize, outlineSize)) {
    log("FontFreeType: no installed font for system font \"%s\"", familyName.c_str());
    return nullptr;
  }
  // A non-empty family name is what switches on the fallback search in faceFor, so a request
  // without a name is given a generic one. The table key keeps the name as it was requested.
  font->_familyName = familyName.empty() ? std::string("sans-serif") : familyName;
  sharedFonts()[key] = font;
  return font;
}

FontFreeType::~FontFreeType() = default;

bool FontFreeType::load(const std::string& fontFile, float pixelSize, int outlineSize) {
  _primary = openFace(fontFile, pixelSize);
  if (!_primary) {
    return false;
  }
  _fontFile = fontFile;
  _pixelSize = pixelSize;
  _outlineSize = outlineSize;
  // FreeType's descender is negative below the baseline, hence the sign change. The outline widens
  // the line on both sides: with outline 2, an ascender of 20 becomes 22 and a height of 28
  // becomes 32.
  const FT_Size_Metrics& size = _primary->face->size->metrics;
  _ascender = fromFixed(size.ascender) + static_cast<float>(outlineSize);
  _descender = -fromFixed(size.descender) + static_cast<float>(outlineSize);
  _lineHeight = fromFixed(size.height) + 2.0f * static_cast<float>(outlineSize);
  return true;
}

FontFreeType::Face* FontFreeType::faceFor(char32_t codepoint, unsigned& glyphIndex) {
  glyphIndex = FT_Get_Char_Index(_primary->face, codepoint);
  if (glyphIndex != 0 || _familyName.empty()) {
    return _primary.get();
  }
  auto known = _fallbackFor.find(codepoint);
  // The result is remembered per code point, null included, so the installed fonts are searched
  // once for each character the primary lacks. Faces are kept per file, and the raw pointers
  // stored here stay valid because _fallbacks is never trimmed.
  if (known == _fallbackFor.end()) {
    Face* found = nullptr;
    const std::string file = SystemFont::findFontFileCovering(_familyName, codepoint);
    if (!file.empty() && file != _fontFile) {
      auto& slot = _fallbacks[file];
      if (!slot) {
        slot = openFace(file, _pixelSize);
      }
      found = slot.get();
    }
    known = _fallbackFor.emplace(codepoint, found).first;
  }
  if (known->second) {
    glyphIndex = FT_Get_Char_Index(known->second->face, codepoint);
    if (glyphIndex != 0) {
      return known->second;
    }
  }
  glyphIndex = 0;
  return _primary.get();
}

bool FontFreeType::hasGlyph(char32_t codepoint) {
  unsigned index = 0;
  faceFor(codepoint, index);
  return index != 0;
}

bool FontFreeType::loadGlyph(Face* face, unsigned glyphIndex) {
  // Embedded bitmaps are skipped so that scalable fonts yield outlines, which the stroker needs.
  return FT_Load_Glyph(face->face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0;
}

// Fill and outline are rasterised separately, then placed in one box of equal size so that a
// single set of metrics serves both. On failure the coverage stays empty, though the advance may
// already be set.
bool FontFreeType::render(char32_t codepoint, GlyphImage& out) {
  out = GlyphImage();
  unsigned index = 0;
  Face* face = faceFor(codepoint, index);
  if (!loadGlyph(face, index)) {
    return false;
  }
  const FT_GlyphSlot slot = face->face->glyph;
  out.metrics.advance = fromFixed(slot->advance.x) + 2.0f * static_cast<float>(_outlineSize);

  GlyphHandle fill;
  if (FT_Get_Glyph(slot, &fill.glyph) != 0) {
    return false;
  }
  GlyphHandle stroke;
  if (_outlineSize > 0) {
    StrokerHandle stroker;
    if (FT_Glyph_Copy(fill.glyph, &stroke.glyph) != 0 || FT_Stroker_New(library(), &stroker.stroker) != 0) {
      return false;
    }
    FT_Stroker_Set(stroker.stroker, static_cast<FT_Fixed>(_outlineSize) * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Only the outer border is kept, which gives the glyph's shape grown by the outline size.
    if (FT_Glyph_StrokeBorder(&stroke.glyph, stroker.stroker, 0, 1) != 0 || !rasterise(stroke)) {
      return false;
    }
  }
  if (!rasterise(fill)) {
    return false;
  }

  const FT_BitmapGlyph fillBitmap = asBitmap(fill);
  const FT_BitmapGlyph boxBitmap = _outlineSize > 0 ? asBitmap(stroke) : fillBitmap;
  GlyphMetrics& m = out.metrics;
  m.width = static_cast<int>(boxBitmap->bitmap.width);
  m.height = static_cast<int>(boxBitmap->bitmap.rows);
  // The stroke reaches left of the fill, so the box is moved right by the outline size, matching
  // the advance, which grew by twice that. With outline 2, a fill at left 1 has its stroke at
  // about -1, and the box goes back to 1.
  m.left = boxBitmap->left + _outlineSize;
  m.top = boxBitmap->top;
  // A space ends here: no pixels, but its advance is valid and the call succeeds.
  if (m.width == 0 || m.height == 0) {
    m.width = m.height = 0;
    return true;
  }
  const std::size_t pixels = static_cast<std::size_t>(m.width) * m.height;
  out.fill.assign(pixels, 0);
  if (_outlineSize == 0) {
    blit(fillBitmap->bitmap, 0, 0, m.width, out.fill);
    return true;
  }
  out.outline.assign(pixels, 0);
  blit(boxBitmap->bitmap, 0, 0, m.width, out.outline);
  const int dx = fillBitmap->left - boxBitmap->left;
  const int dy = boxBitmap->top - fillBitmap->top;
  const bool fillInside = dx >= 0 && dy >= 0 && dx + static_cast<int>(fillBitmap->bitmap.width) <= m.width &&
                          dy + static_cast<int>(fillBitmap->bitmap.rows) <= m.height;
  // blit does no bounds check, so a fill that rounding has pushed outside the stroke's box is left
  // blank. Normally, with outline 2, dx and dy are about 2.
  if (fillInside) {
    blit(fillBitmap->bitmap, dx, dy, m.width, out.fill);
  }
  return true;
}

GlyphMetrics FontFreeType::metrics(char32_t codepoint) {
  auto cached = _metricsCache.find(codepoint);
  if (cached != _metricsCache.end()) {
    return cached->second;
  }
  GlyphImage image;
  // The return value is not needed: a failed render leaves a zero-sized box, and that result is
  // cached like any other.
  render(codepoint, image);
  _metricsCache.emplace(codepoint, image.metrics);
  return image.metrics;
}

float FontFreeType::kerning(char32_t left, char32_t right) {
  unsigned leftIndex = 0;
  unsigned rightIndex = 0;
  Face* leftFace = faceFor(left, leftIndex);
  Face* rightFace = faceFor(right, rightIndex);
  // Indices from two faces cannot be paired, since each numbers its own glyphs.
  if (leftFace != rightFace || !FT_HAS_KERNING(leftFace->face)) {
    return 0.0f;
  }
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(leftFace->face, leftIndex, rightIndex, FT_KERNING_DEFAULT, &delta) != 0) {
    return 0.0f;
  }
  return fromFixed(delta.x);
}

}  // namespace cocos2d
