/*
 * Draws a text string as textured quads cut from a shared glyph atlas. Changes to text, font, size
 * or alignment run the layout again at once and mark the quads stale; the quads themselves are
 * rebuilt at the next draw, which also packs missing letters into the atlas. Fonts are opened in
 * pixels of the current content scale, and _fontScale turns their measures back into points.
 * Colours are written at every draw, so changing one needs neither layout nor new quads.
 */
#include "2d/Label.h"

#include <cmath>

#include "2d/FontAtlas.h"
#include "2d/FontFreeType.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace cocos2d {
namespace {

// Layout works in points; the font works in pixels of the current content scale.
class ScaledGlyphs : public LabelGlyphSource {
 public:
  ScaledGlyphs(FontFreeType& font, float scale) : _font(font), _scale(scale) {}
  float advance(char32_t c) override { return _font.metrics(c).advance * _scale; }
  // Distance from the pen to the right edge of the visible glyph: left 1 and width 9 at scale 0.5
  // give 5 points. It can differ from the advance.
  float inkRight(char32_t c) override {
    const GlyphMetrics m = _font.metrics(c);
    return static_cast<float>(m.left + m.width) * _scale;
  }
  float kerning(char32_t l, char32_t r) override { return _font.kerning(l, r) * _scale; }
  float ascender() override { return _font.ascender() * _scale; }
  float lineHeight() override { return _font.lineHeight() * _scale; }

 private:
  FontFreeType& _font;
  float _scale;
};

float contentScale() {
  const float scale = Director::getInstance()->getContentScaleFactor();
  // A scale that is zero or negative falls back to 1, because callers divide by the result.
  return scale > 0.0f ? scale : 1.0f;
}

LayoutHAlign toLayout(TextHAlignment a) {
  switch (a) {
    case TextHAlignment::CENTER:
      return LayoutHAlign::Center;
    case TextHAlignment::RIGHT:
      return LayoutHAlign::Right;
    case TextHAlignment::LEFT:
      break;
  }
  return LayoutHAlign::Left;
}

LayoutVAlign toLayout(TextVAlignment a) {
  switch (a) {
    case TextVAlignment::CENTER:
      return LayoutVAlign::Center;
    case TextVAlignment::BOTTOM:
      return LayoutVAlign::Bottom;
    case TextVAlignment::TOP:
      break;
  }
  return LayoutVAlign::Top;
}

// Arguments must lie in 0 to 255, which keeps each product within a byte after the division. The
// division truncates: 200 at alpha 128 gives 25600 / 255, so 100.
Color4B premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) {
  return Color4B(static_cast<GLubyte>(r * a / 255), static_cast<GLubyte>(g * a / 255),
                 static_cast<GLubyte>(b * a / 255), static_cast<GLubyte>(a));
}

void setQuadColor(V3F_C4B_T2F_Quad& quad, const Color4B& color) {
  quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
}

}  // namespace

Label::Label() = default;

Label::~Label() = default;

Label* Label::create() {
  auto* label = new Label();
  if (label->init()) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

// Treats the font argument as a file first. If no such file exists, or it cannot be opened as a
// font, the same string is used as a system family name.
Label* Label::create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (!font.empty() && FileUtils::getInstance()->isFileExist(font)) {
    if (Label* label = createWithTTF(text, font, fontSize, dimensions, hAlignment, vAlignment)) {
      return label;
    }
  }
  return createWithSystemFont(text, font, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  auto* label = new Label();
  if (label->initWithTTF(text, TTFConfig(fontFilePath, fontSize), dimensions, hAlignment, vAlignment)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
  auto* label = new Label();
  // A negative width is clamped to 0, and the height is left at 0.
  const Size dimensions(static_cast<float>(std::max(maxLineWidth, 0)), 0.0f);
  if (label->initWithTTF(text, ttfConfig, dimensions, hAlignment, TextVAlignment::TOP)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  auto* label = new Label();
  if (label->initWithSystemFont(text, font, fontSize, dimensions, hAlignment, vAlignment)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

bool Label::init() { return initWithSystemFont("", "", 12.0f, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP); }

bool Label::initWithTTF(const std::string& text, const TTFConfig& config, const Size& dimensions, TextHAlignment h,
                        TextVAlignment v) {
  if (!Node::init()) {
    return false;
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  _dimensions = Size(std::max(dimensions.width, 0.0f), std::max(dimensions.height, 0.0f));
  _hAlignment = h;
  _vAlignment = v;
  _utf8Text = text;
  // Text, dimensions and alignment must be in place before setTTFConfig, which lays the label out
  // from them. Its result decides whether initialisation succeeds, so a TTF label without a usable
  // font is not created.
  _text = LabelLayout::decodeUtf8(text);
  return setTTFConfig(config);
}

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                               TextHAlignment h, TextVAlignment v) {
  if (!Node::init()) {
    return false;
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  _dimensions = Size(std::max(dimensions.width, 0.0f), std::max(dimensions.height, 0.0f));
  _hAlignment = h;
  _vAlignment = v;
  _utf8Text = text;
  _text = LabelLayout::decodeUtf8(text);
  _usesSystemFont = true;
  _systemFont = font;
  if (fontSize > 0.0f) {
    _systemFontSize = fontSize;
  } else {
    log("Label: system font size %g is not positive; using %g", fontSize, _systemFontSize);
  }
  // Unlike the TTF path, a font that cannot be opened does not fail initialisation. The label then
  // has no atlas, takes its size from the dimensions and draws nothing until a font is set.
  reloadFont();
  updateContent();
  return true;
}

std::shared_ptr<FontAtlas> Label::openAtlas(bool systemFont, const std::string& font, float fontSize,
                                            int outlineSize) const {
  const float scale = contentScale();
  // Rounded to whole pixels, but a requested outline never disappears: size 1 at scale 0.4 rounds
  // to 0 and is raised to 1. A 20-point font at scale 2 is opened at 40 pixels.
  const int outlinePixels = outlineSize > 0 ? std::max(1, static_cast<int>(std::lround(outlineSize * scale))) : 0;
  std::shared_ptr<FontFreeType> face;
  if (systemFont) {
    face = FontFreeType::openSystemFont(font, fontSize * scale, outlinePixels);
  } else {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(font);
    if (path.empty()) {
      log("Label: font file \"%s\" not found", font.c_str());
      return nullptr;
    }
    face = FontFreeType::open(path, fontSize * scale, outlinePixels);
  }
  // A face that failed to open is null here, and forFont passes that on as a null atlas.
  return FontAtlas::forFont(face);
}

// Opens the font described by the current members, so callers change those first. On failure the
// previous atlas and scale stay in place together, and the label goes on drawing with them.
bool Label::reloadFont() {
  auto atlas = _usesSystemFont ? openAtlas(true, _systemFont, _systemFontSize, _outlineSize)
                               : openAtlas(false, _ttfConfig.fontFilePath, _ttfConfig.fontSize, _outlineSize);
  if (!atlas) {
    return false;
  }
  _atlas = std::move(atlas);
  // Taken together with the atlas, since the font's pixel size was computed from the same content
  // scale.
  _fontScale = 1.0f / contentScale();
  return true;
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig) {
  if (!(ttfConfig.fontSize > 0.0f) || ttfConfig.outlineSize < 0) {
    log("Label: refusing font \"%s\" at size %g outline %d", ttfConfig.fontFilePath.c_str(), ttfConfig.fontSize,
        ttfConfig.outlineSize);
    return false;
  }
  // The new atlas is opened before any member changes, so a refused configuration leaves the label
  // exactly as it was.
  auto atlas = openAtlas(false, ttfConfig.fontFilePath, ttfConfig.fontSize, ttfConfig.outlineSize);
  if (!atlas) {
    return false;
  }
  _ttfConfig = ttfConfig;
  _usesSystemFont = false;
  // The configuration replaces the current outline: a config with outline size 0 removes one set
  // earlier by enableOutline.
  _outlineSize = ttfConfig.outlineSize;
  _effect = _outlineSize > 0 ? LabelEffect::OUTLINE : LabelEffect::NORMAL;
  _atlas = std::move(atlas);
  _fontScale = 1.0f / contentScale();
  updateContent();
  return true;
}

// Also turns a TTF label into a system-font label, which is why an equal name alone is not enough
// to return early. The current outline size carries over.
void Label::setSystemFontName(const std::string& font) {
  if (_usesSystemFont && font == _systemFont) {
    return;
  }
  _systemFont = font;
  _usesSystemFont = true;
  reloadFont();
  updateContent();
}

void Label::setSystemFontSize(float fontSize) {
  if (!(fontSize > 0.0f)) {
    log("Label: system font size %g is not positive; keeping %g", fontSize, _systemFontSize);
    return;
  }
  if (fontSize == _systemFontSize && _usesSystemFont) {
    return;
  }
  // On a TTF label the size is only stored; it takes effect when setSystemFontName switches the
  // label over.
  _systemFontSize = fontSize;
  if (_usesSystemFont) {
    reloadFont();
    updateContent();
  }
}

float Label::getRenderingFontSize() const { return _usesSystemFont ? _systemFontSize : _ttfConfig.fontSize; }

float Label::getLineHeight() const { return _atlas ? _atlas->font().lineHeight() * _fontScale : 0.0f; }

void Label::setString(const std::string& text) {
  if (text == _utf8Text) {
    return;
  }
  _utf8Text = text;
  _text = LabelLayout::decodeUtf8(text);
  updateContent();
}

void Label::setDimensions(float width, float height) {
  const Size dimensions(std::max(width, 0.0f), std::max(height, 0.0f));
  if (dimensions.width == _dimensions.width && dimensions.height == _dimensions.height) {
    return;
  }
  _dimensions = dimensions;
  updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (hAlignment == _hAlignment && vAlignment == _vAlignment) {
    return;
  }
  _hAlignment = hAlignment;
  _vAlignment = vAlignment;
  updateContent();
}

void Label::setTextColor(const Color4B& color) { _textColor = color; }

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
  // The colour is stored before the early return, so a call with the current size just recolours
  // the outline. A size of zero or less also changes only the colour; removing an outline is the
  // job of disableEffect.
  _effectColor = outlineColor;
  if (outlineSize <= 0 || outlineSize == _outlineSize) {
    return;
  }
  const int previous = _outlineSize;
  _outlineSize = outlineSize;
  if (!reloadFont()) {
    // reloadFont reads _outlineSize, so it had to be set first and is put back when the font
    // cannot be opened. Otherwise updateQuads would look for outline cells the old atlas does not
    // have.
    _outlineSize = previous;
    return;
  }
  _effect = LabelEffect::OUTLINE;
  if (!_usesSystemFont) {
    _ttfConfig.outlineSize = outlineSize;
  }
  updateContent();
}

void Label::disableEffect() { disableEffect(LabelEffect::ALL); }

void Label::disableEffect(LabelEffect effect) {
  if ((effect != LabelEffect::OUTLINE && effect != LabelEffect::ALL) || _outlineSize == 0) {
    return;
  }
  _outlineSize = 0;
  _ttfConfig.outlineSize = 0;
  _effect = LabelEffect::NORMAL;
  reloadFont();
  updateContent();
}

// Lays the text out in points and makes the result the node's content size, so size queries are
// right before anything is drawn. It makes no GL calls and packs no letters; that waits for
// updateQuads.
void Label::updateContent() {
  LabelLayoutRequest request;
  request.text = _text;
  request.maxWidth = _dimensions.width;
  request.maxHeight = _dimensions.height;
  request.hAlign = toLayout(_hAlignment);
  request.vAlign = toLayout(_vAlignment);
  if (_atlas) {
    ScaledGlyphs glyphs(_atlas->font(), _fontScale);
    _layout = LabelLayout::layout(request, glyphs);
  } else {
    _layout = LabelLayoutResult();
    _layout.width = _dimensions.width;
    _layout.height = _dimensions.height;
  }
  setContentSize(Size(_layout.width, _layout.height));
  _quadsDirty = true;
}

// Builds the quads grouped by atlas page, since a draw command has a single texture. Each pass
// over the glyphs keeps those on page p, and another page is tried as long as some glyph lies
// further on. The lookups for page 0 already pack every letter of the text, so all pages are
// complete before draw asks for their textures.
void Label::updateQuads() {
  _quads.clear();
  _quadIsOutline.clear();
  _runs.clear();
  _quadsDirty = false;
  if (!_atlas) {
    return;
  }
  const float pixels = 1.0f / _fontScale;
  // Moves the pen to a whole pixel so that glyph texels line up with the pixel grid. At content
  // scale 2, 10.3 points is 20.6 pixels, rounded to 21, which gives 10.5 points.
  auto snap = [pixels](float points) { return std::round(points * pixels) / pixels; };
  const float page = static_cast<float>(FontAtlas::kPageSize);
  const bool outlined = _outlineSize > 0;

  for (int p = 0;; ++p) {
    bool morePages = false;
    PageRun run;
    run.page = p;
    run.firstQuad = static_cast<int>(_quads.size());
    // Pass 0 emits the outlines and pass 1 the fills, so within a page no outline covers a
    // neighbouring letter's fill. Without an outline only pass 1 runs.
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
      for (const PlacedGlyph& glyph : _layout.glyphs) {
        const AtlasLetter& letter = _atlas->letter(glyph.codepoint);
        morePages = morePages || letter.page > p;
        // Glyphs with nothing to draw have page -1; they match no page and do not keep the outer
        // loop going.
        if (letter.page != p) {
          continue;
        }
        const GlyphMetrics& m = letter.metrics;
        const int cellX = pass == 0 ? letter.outlineX : letter.fillX;
        const int cellY = pass == 0 ? letter.outlineY : letter.fillY;
        // With pen x 10, baseline 20, left 1, top 12, a box of 9 by 12 and scale 0.5, the quad
        // spans x 10.5 to 15 and y 20 to 26. Outline and fill share this box, so they overlay
        // exactly.
        const float x0 = snap(glyph.x) + static_cast<float>(m.left) * _fontScale;
        const float y1 = snap(glyph.baseline) + static_cast<float>(m.top) * _fontScale;
        const float x1 = x0 + static_cast<float>(m.width) * _fontScale;
        const float y0 = y1 - static_cast<float>(m.height) * _fontScale;
        const float u0 = static_cast<float>(cellX) / page;
        const float v0 = static_cast<float>(cellY) / page;
        const float u1 = static_cast<float>(cellX + m.width) / page;
        const float v1 = static_cast<float>(cellY + m.height) / page;
        V3F_C4B_T2F_Quad quad;
        // Node space has y up while cells are stored top row first, so the upper edge y1 takes the
        // smaller coordinate v0.
        quad.tl.vertices = Vec3(x0, y1, 0.0f);
        quad.tl.texCoords = Tex2F(u0, v0);
        quad.bl.vertices = Vec3(x0, y0, 0.0f);
        quad.bl.texCoords = Tex2F(u0, v1);
        quad.tr.vertices = Vec3(x1, y1, 0.0f);
        quad.tr.texCoords = Tex2F(u1, v0);
        quad.br.vertices = Vec3(x1, y0, 0.0f);
        quad.br.texCoords = Tex2F(u1, v1);
        _quads.push_back(quad);
        // Kept in step with _quads, one entry per quad, so updateQuadColors can tell the two kinds
        // apart.
        _quadIsOutline.push_back(pass == 0);
      }
    }
    run.quadCount = static_cast<int>(_quads.size()) - run.firstQuad;
    if (run.quadCount > 0) {
      _runs.push_back(run);
    }
    if (!morePages) {
      break;
    }
  }
}

// The fill takes the node's tint and opacity; the outline takes the opacity but keeps its own
// colour. Alpha is scaled by opacity before premultiplying, so fading dims the colour channels as
// well.
void Label::updateQuadColors() {
  const Color3B& tint = getDisplayedColor();
  const unsigned opacity = getDisplayedOpacity();
  const Color4B fill = premultiplied(_textColor.r * tint.r / 255u, _textColor.g * tint.g / 255u,
                                     _textColor.b * tint.b / 255u, _textColor.a * opacity / 255u);
  const Color4B outline =
      premultiplied(_effectColor.r, _effectColor.g, _effectColor.b, _effectColor.a * opacity / 255u);
  for (std::size_t i = 0; i < _quads.size(); ++i) {
    setQuadColor(_quads[i], _quadIsOutline[i] ? outline : fill);
  }
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!renderer || !_atlas || _layout.glyphs.empty() || !GLContext::isAvailable()) {
    return;
  }
  if (_quadsDirty) {
    updateQuads();
  }
  // Must follow updateQuads, which creates quads without setting their colours.
  updateQuadColors();
  if (!_glProgramState) {
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    if (!_glProgramState) {
      return;
    }
  }
  // The renderer is handed raw pointers to these commands, so the label owns them. Each is
  // allocated separately, so its address holds when the vector grows; spare ones are kept for
  // reuse when the number of runs drops.
  while (_commands.size() < _runs.size()) {
    _commands.push_back(std::make_unique<QuadCommand>());
  }
  for (std::size_t i = 0; i < _runs.size(); ++i) {
    const PageRun& run = _runs[i];
    // Fetched at every draw, because another label sharing the atlas may have added letters to the
    // page and made it due for upload.
    Texture2D* texture = _atlas->pageTexture(run.page);
    _commands[i]->init(getGlobalZOrder(), texture, _glProgramState, _blendFunc,
                       &_quads[static_cast<std::size_t>(run.firstQuad)], run.quadCount, transform, flags);
    renderer->addCommand(_commands[i].get());
  }
}

}  // namespace cocos2d
