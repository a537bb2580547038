/*
 * Packs rendered glyphs into fixed-size RGBA pages in memory and uploads a page when its texture
 * is requested. A letter lookup that misses renders the glyph, reserves a cell on the last page
 * and copies the coverage in, which marks that page for upload. Cells are never moved or freed one
 * by one, so coordinates handed out earlier stay valid while the atlas grows.
 */
#include "2d/FontAtlas.h"

#include "base/Log.h"
#include "renderer/Texture2D.h"

namespace cocos2d {
namespace {

// One pixel of empty border keeps linear filtering from bleeding a neighbour into a glyph's edge.
constexpr int kPadding = 1;

// Entries are weak, so the table keeps no atlas alive; each atlas owns its font, which keeps the
// key's address from being reused meanwhile.
std::map<const FontFreeType*, std::weak_ptr<FontAtlas>>& sharedAtlases() {
  static std::map<const FontFreeType*, std::weak_ptr<FontAtlas>> atlases;
  return atlases;
}

}  // namespace

std::shared_ptr<FontAtlas> FontAtlas::forFont(const std::shared_ptr<FontFreeType>& font) {
  if (!font) {
    return nullptr;
  }
  auto& slot = sharedAtlases()[font.get()];
  if (auto atlas = slot.lock()) {
    return atlas;
  }
  auto atlas = std::make_shared<FontAtlas>(font);
  slot = atlas;
  return atlas;
}

FontAtlas::FontAtlas(std::shared_ptr<FontFreeType> font) : _font(std::move(font)) {}

FontAtlas::~FontAtlas() {
  for (Page& page : _pages) {
    if (page.texture) {
      page.texture->release();
    }
  }
  auto& atlases = sharedAtlases();
  auto it = atlases.find(_font.get());
  // The last shared_ptr is already gone here, so this atlas's own entry reads as expired; one that
  // still locks belongs to a live atlas.
  if (it != atlases.end() && it->second.expired()) {
    atlases.erase(it);
  }
}

// Wraps to a new shelf first, then opens a page if that shelf does not fit. With _shelfX at 500, a
// 20-pixel glyph needs 21, and 521 exceeds 512, so it wraps.
bool FontAtlas::reserve(int width, int height, int& x, int& y) {
  const int cellWidth = width + kPadding;
  const int cellHeight = height + kPadding;
  if (cellWidth > kPageSize || cellHeight > kPageSize) {
    return false;
  }
  if (_pages.empty() || _shelfX + cellWidth > kPageSize) {
    _shelfX = 0;
    _shelfY += _shelfHeight;
    _shelfHeight = 0;
  }
  if (_pages.empty() || _shelfY + cellHeight > kPageSize) {
    Page page;
    page.pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
    _pages.push_back(std::move(page));
    _shelfX = 0;
    _shelfY = 0;
    _shelfHeight = 0;
  }
  x = _shelfX;
  y = _shelfY;
  _shelfX += cellWidth;
  _shelfHeight = std::max(_shelfHeight, cellHeight);
  return true;
}

void FontAtlas::copyCell(const std::vector<std::uint8_t>& coverage, int width, int height, int x, int y) {
  Page& page = _pages.back();
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const std::uint8_t a = coverage[static_cast<std::size_t>(row) * width + col];
      std::uint8_t* px = page.pixels.data() + (static_cast<std::size_t>(y + row) * kPageSize + x + col) * 4;
      px[0] = px[1] = px[2] = px[3] = a;
    }
  }
  page.dirty = true;
}

const AtlasLetter& FontAtlas::letter(char32_t codepoint) {
  auto known = _letters.find(codepoint);
  if (known != _letters.end()) {
    return known->second;
  }
  AtlasLetter letter;
  GlyphImage image;
  if (_font->render(codepoint, image)) {
    letter.metrics = image.metrics;
  }
  const int w = image.metrics.width;
  const int h = image.metrics.height;
  const bool outlined = !image.outline.empty();
  if (w > 0 && h > 0) {
    int x = 0;
    int y = 0;
    // One reservation keeps both cells on the same page: for w = 20 it asks for 41 pixels and the
    // outline starts 21 right of the fill.
    const bool placed = outlined ? reserve(2 * w + kPadding, h, x, y) : reserve(w, h, x, y);
    if (placed) {
      letter.page = static_cast<int>(_pages.size()) - 1;
      letter.fillX = x;
      letter.fillY = y;
      copyCell(image.fill, w, h, x, y);
      if (outlined) {
        letter.outlineX = x + w + kPadding;
        letter.outlineY = y;
        copyCell(image.outline, w, h, letter.outlineX, y);
      }
    } else {
      log("FontAtlas: glyph U+%04X of %dx%d pixels does not fit a %d-pixel page", static_cast<unsigned>(codepoint), w,
          h, kPageSize);
    }
  }
  // Blank, failed and oversized glyphs are stored too, with page -1, so they are not rendered
  // again. Map nodes stay put, so the reference survives later insertions.
  return _letters.emplace(codepoint, letter).first->second;
}

Texture2D* FontAtlas::pageTexture(int page) {
  if (page < 0 || page >= pageCount()) {
    return nullptr;
  }
  Page& p = _pages[static_cast<std::size_t>(page)];
  if (!p.texture) {
    p.texture = new Texture2D();
  }
  if (p.dirty) {
    const Size pixels(static_cast<float>(kPageSize), static_cast<float>(kPageSize));
    p.texture->initWithData(p.pixels.data(), static_cast<ptrdiff_t>(p.pixels.size()), Texture2D::PixelFormat::RGBA8888,
                            kPageSize, kPageSize, pixels);
    p.texture->setPremultipliedAlpha(true);
    p.dirty = false;
  }
  return p.texture;
}

const std::vector<std::uint8_t>& FontAtlas::pagePixels(int page) const {
  static const std::vector<std::uint8_t> none;
  if (page < 0 || page >= pageCount()) {
    return none;
  }
  return _pages[static_cast<std::size_t>(page)].pixels;
}

}  // namespace cocos2d
