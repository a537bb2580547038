#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "2d/FontFreeType.h"

namespace cocos2d {

class Texture2D;

// Where one glyph sits in its font's texture pages. Rectangles are in page pixels; the outline cell is
// present only for a font with an outline and has the same size as the fill cell.
struct AtlasLetter {
  GlyphMetrics metrics;
  int page = -1;  // -1: nothing to draw (a space, or a glyph too large for a page)
  int fillX = 0;
  int fillY = 0;
  int outlineX = -1;
  int outlineY = -1;
};

// Glyph texture pages of one font, filled as letters are first asked for. Glyphs are white coverage with
// premultiplied alpha, so a vertex colour tints them with the ordinary textured-quad program and
// labels batch like sprites. Pages are uploaded lazily, only when a drawing label asks for a texture.
class FontAtlas {
 public:
  static constexpr int kPageSize = 512;

  // One atlas per font instance, shared by every label that draws with it.
  static std::shared_ptr<FontAtlas> forFont(const std::shared_ptr<FontFreeType>& font);

  explicit FontAtlas(std::shared_ptr<FontFreeType> font);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  FontFreeType& font() const { return *_font; }
  const AtlasLetter& letter(char32_t codepoint);
  int pageCount() const { return static_cast<int>(_pages.size()); }
  // RGBA8888 texture of the page with every letter packed so far; null for a page that does not exist.
  Texture2D* pageTexture(int page);
  // The page's pixels, RGBA, in upload order: row 0 is v = 0 and every glyph is stored top row first.
  const std::vector<std::uint8_t>& pagePixels(int page) const;

 private:
  struct Page {
    std::vector<std::uint8_t> pixels;
    Texture2D* texture = nullptr;
    bool dirty = true;
  };
  bool reserve(int width, int height, int& x, int& y);
  void copyCell(const std::vector<std::uint8_t>& coverage, int width, int height, int x, int y);

  std::shared_ptr<FontFreeType> _font;
  std::map<char32_t, AtlasLetter> _letters;
  std::vector<Page> _pages;
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
};

}  // namespace cocos2d
