/*
 * Draws the characters of a layout into one RGBA strip with FreeType. renderDigitAtlas opens the
 * font and tries pixel sizes from large to small; at each size renderAll turns the characters into
 * coverage bitmaps and measures them together, and compose stamps the first set that fits. Fills
 * and borders share their index with layout.glyphs, which is also the cell number, so the three
 * must stay aligned. The FreeType handles live in one session object that releases them on every
 * return.
 */
#include "DigitAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <vector>

namespace {

struct GlyphBitmap {
  int left = 0;  // from the pen position
  int top = 0;   // above the baseline
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

// On success this uses up the glyph: FT_Glyph_To_Bitmap, told to destroy its source, puts a bitmap
// glyph in its place, and that one is freed below. The caller must not free it again.
bool toBitmap(FT_Glyph glyph, GlyphBitmap& out) {
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) return false;
  const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  out.left = bitmapGlyph->left;
  out.top = bitmapGlyph->top;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    // Source rows lie pitch bytes apart, which can be more than the width; the copy is packed
    // tightly.
    for (int x = 0; x < out.width; ++x) out.coverage[y * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
  }
  FT_Done_Glyph(glyph);
  return true;
}

// Renders one character as its fill and, for outlined atlases, the stroked border.
bool renderGlyph(FT_Face face, FT_Stroker stroker, char c, GlyphBitmap& fill, GlyphBitmap& border) {
  if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_NO_BITMAP) != 0) return false;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return false;
  if (stroker) {
    FT_Glyph stroked = nullptr;
    // Stroking replaces the glyph it is given, so it works on a copy and leaves the original for
    // the fill.
    if (FT_Glyph_Copy(glyph, &stroked) != 0) return false;
    if (FT_Glyph_StrokeBorder(&stroked, stroker, 0, 1) != 0 || !toBitmap(stroked, border)) {
      FT_Done_Glyph(glyph);
      return false;
    }
  }
  return toBitmap(glyph, fill);
}

struct Extent {
  int ascent = 0;
  int descent = 0;
  int width = 0;
};

void grow(Extent& extent, const GlyphBitmap& bitmap) {
  extent.ascent = std::max(extent.ascent, bitmap.top);
  // A bitmap 20 high with top 15 reaches 5 below the baseline. One that ends above the baseline
  // gives a negative number, and max keeps the old value.
  extent.descent = std::max(extent.descent, bitmap.height - bitmap.top);
  extent.width = std::max(extent.width, bitmap.width);
}

// Straight-alpha "over" of a single colour with the given coverage.
void paint(content::RgbaImage& atlas, int x, int y, uint8_t grey, uint8_t coverage) {
  // Leaving on zero coverage also keeps outA above zero for the division below.
  if (coverage == 0 || x < 0 || y < 0 || x >= atlas.width() || y >= atlas.height()) return;
  uint8_t* p = atlas.pixel(x, y);
  const float srcA = coverage / 255.0f;
  const float dstA = p[3] / 255.0f;
  const float outA = srcA + dstA * (1 - srcA);
  for (int c = 0; c < 3; ++c) {
    // White at coverage 128 over opaque grey 24 gives 128 + 11.95, stored as 140 after rounding.
    const float mixed = (grey * srcA + p[c] * dstA * (1 - srcA)) / outA;
    p[c] = static_cast<uint8_t>(std::min(255.0f, mixed + 0.5f));
  }
  p[3] = static_cast<uint8_t>(outA * 255 + 0.5f);
}

void stamp(content::RgbaImage& atlas, const GlyphBitmap& bitmap, int penX, int baseline, uint8_t grey) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      paint(atlas, penX + bitmap.left + x, baseline - bitmap.top + y, grey, bitmap.coverage[y * bitmap.width + x]);
    }
  }
}

// The stroker and face belong to the library, so they go first. Null handles are skipped, which
// covers a setup that stopped halfway.
struct FreeTypeSession {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  ~FreeTypeSession() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// Every glyph of the layout at one pixel size; the extent covers what will be drawn (the border when
// outlined, since it is the larger of the two).
bool renderAll(const FreeTypeSession& ft, const DigitAtlasLayout& layout, int size, std::vector<GlyphBitmap>& fills,
               std::vector<GlyphBitmap>& borders, Extent& extent) {
  FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(size));
  if (ft.stroker) {
    // The radius is in 1/64 pixel: a tenth of the size, but at least one pixel. Size 32 gives 204,
    // about 3.2 pixels; size 8 would give 51 and is raised to 64.
    const FT_Fixed radius = std::max<FT_Fixed>(64, size * 64 / 10);
    FT_Stroker_Set(ft.stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  }
  fills.assign(layout.glyphs.size(), GlyphBitmap{});
  borders.assign(layout.glyphs.size(), GlyphBitmap{});
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    // The skipped cell keeps its empty bitmap, so later indexes do not shift and the extent is not
    // affected.
    if (layout.glyphs[i] == '_') continue;
    if (!renderGlyph(ft.face, ft.stroker, layout.glyphs[i], fills[i], borders[i])) return false;
    grow(extent, layout.outlined ? borders[i] : fills[i]);
  }
  return true;
}

void compose(const DigitAtlasLayout& layout, const std::vector<GlyphBitmap>& fills,
             const std::vector<GlyphBitmap>& borders, const Extent& extent, content::RgbaImage& atlas) {
  const int innerWidth = layout.cellWidth - 2;
  const int innerHeight = layout.cellHeight - 2;
  atlas = content::RgbaImage(layout.cellWidth * static_cast<int>(layout.glyphs.size()), layout.cellHeight);
  // With cell height 32, ascent 20 and descent 4 this is 1 + 3 + 20 = 24, so the ink spans rows 4
  // to 27.
  const int baseline = 1 + (innerHeight - extent.ascent - extent.descent) / 2 + extent.ascent;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    if (layout.glyphs[i] == '_') continue;
    const GlyphBitmap& outer = layout.outlined ? borders[i] : fills[i];
    // Subtracting left centres the ink itself, not the pen position. Fill and border share this
    // pen, which keeps the fill in place within its border.
    const int penX = static_cast<int>(i) * layout.cellWidth + 1 + (innerWidth - outer.width) / 2 - outer.left;
    // The border bitmap covers the fill's area as well, so it has to be stamped first.
    if (layout.outlined) stamp(atlas, borders[i], penX, baseline, 24);
    stamp(atlas, fills[i], penX, baseline, 255);
  }
}

}  // namespace

bool renderDigitAtlas(const std::string& fontPath, const DigitAtlasLayout& layout, content::RgbaImage& atlas,
                      std::string& error) {
  FreeTypeSession ft;
  if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, fontPath.c_str(), 0, &ft.face) != 0) {
    error = "cannot open the font " + fontPath;
    return false;
  }
  if (layout.outlined && FT_Stroker_New(ft.library, &ft.stroker) != 0) {
    error = "FreeType cannot make a stroker";
    return false;
  }
  // The largest pixel size at which every glyph fits inside its cell's one-pixel rim.
  for (int size = layout.cellHeight; size >= 4; --size) {
    // These start afresh at each size because grow only ever enlarges the extent.
    std::vector<GlyphBitmap> fills, borders;
    Extent extent;
    if (!renderAll(ft, layout, size, fills, borders, extent)) {
      error = "the font lacks a glyph of '" + layout.glyphs + "'";
      return false;
    }
    if (extent.width > layout.cellWidth - 2 || extent.ascent + extent.descent > layout.cellHeight - 2) continue;
    compose(layout, fills, borders, extent, atlas);
    return true;
  }
  error = "no pixel size fits the cell";
  return false;
}
