/*
 * Builds one textured quad per mapped byte of a string and hands the quads to the renderer. Both
 * factories go through the initWithString overloads, which narrow a file name or a texture down to
 * a texture plus a pixel rect; only the last overload stores state. After that a changed string
 * rebuilds geometry, size and colours in updateAtlasValues, updateColor alone rewrites just the
 * vertex colours, and draw submits what is already built.
 */
#include "2d/LabelAtlas.h"

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap) {
  // Autorelease comes only after a successful init. A failed label is deleted directly, and its
  // destructor finds a null _texture because the texture is taken only once every check has
  // passed.
  auto* label = new LabelAtlas();
  if (label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

LabelAtlas* LabelAtlas::create(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight,
                               int startCharMap) {
  auto* label = new LabelAtlas();
  if (label->initWithString(text, texture, itemWidth, itemHeight, startCharMap)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

LabelAtlas::~LabelAtlas() {
  if (_texture) {
    _texture->release();
  }
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startCharMap) {
  TextureCache* cache = Director::getInstance()->getTextureCache();
  Texture2D* page = nullptr;
  Rect map;
  if (cache->getImageRegion(charMapFile, &page, &map))
    return initWithString(text, page, map, itemWidth, itemHeight, startCharMap);
  Texture2D* texture = cache->addImage(charMapFile);
  if (!texture) {
    log("LabelAtlas: cannot load the character map \"%s\"", charMapFile.c_str());
    return false;
  }
  return initWithString(text, texture, itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::initWithString(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight,
                                int startCharMap) {
  if (!texture) {
    log("LabelAtlas: no character map texture");
    return false;
  }
  return initWithString(
      text, texture,
      Rect(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())),
      itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::initWithString(const std::string& text, Texture2D* texture, const Rect& mapInPixels, int itemWidth,
                                int itemHeight, int startCharMap) {
  if (!texture || itemWidth <= 0 || itemHeight <= 0) {
    log("LabelAtlas: refusing a character map of %dx%d items", itemWidth, itemHeight);
    return false;
  }
  const Rect whole(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                   static_cast<float>(texture->getPixelsHigh()));
  // Written as a negated list of accepted conditions, so a NaN in the rect, for which these
  // comparisons are false, is refused too.
  if (!(mapInPixels.origin.x >= 0.0f && mapInPixels.origin.y >= 0.0f && mapInPixels.size.width > 0.0f &&
        mapInPixels.size.height > 0.0f && mapInPixels.getMaxX() <= whole.getMaxX() &&
        mapInPixels.getMaxY() <= whole.getMaxY())) {
    log("LabelAtlas: the character map rect lies outside its %dx%d texture", texture->getPixelsWide(),
        texture->getPixelsHigh());
    return false;
  }
  if (!Node::init()) {
    return false;
  }
  // Retain precedes release so that initialising again with the same texture cannot drop its last
  // reference in between.
  texture->retain();
  if (_texture) {
    _texture->release();
  }
  _texture = texture;
  _itemWidth = itemWidth;
  _itemHeight = itemHeight;
  _startChar = startCharMap;
  _mapInPixels = mapInPixels;
  _opacityModifyRGB = texture->hasPremultipliedAlpha();
  _blendFunc = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  _string = text;
  // Needs the texture, item size, start character, map rect and _opacityModifyRGB to be set, as it
  // reads them itself or through updateColor.
  updateAtlasValues();
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  if (text == _string) {
    return;
  }
  _string = text;
  updateAtlasValues();
}

void LabelAtlas::updateAtlasValues() {
  const float scale =
      Director::getInstance()->getContentScaleFactor() > 0.0f ? Director::getInstance()->getContentScaleFactor() : 1.0f;
  const float itemW = static_cast<float>(_itemWidth);
  const float itemH = static_cast<float>(_itemHeight);
  const float cellW = itemW * scale;
  const float cellH = itemH * scale;
  const float texW = static_cast<float>(_texture->getPixelsWide());
  const float texH = static_cast<float>(_texture->getPixelsHigh());
  // Cells are counted in the map's own rect, so a map packed into a page never reaches its neighbours.
  const int columns = static_cast<int>(_mapInPixels.size.width / cellW);
  // Truncation drops partial cells at the right and bottom: a map 100 pixels wide with 16 point
  // items at scale 2 has 32 pixel cells, so 3 columns and 4 unused pixels.
  const int rows = static_cast<int>(_mapInPixels.size.height / cellH);
  const float originU = _mapInPixels.origin.x / texW;
  const float originV = _mapInPixels.origin.y / texH;

  _quads.clear();
  for (std::size_t i = 0; i < _string.size(); ++i) {
    // The cast keeps bytes from 128 up positive. Cells are chosen by byte, so a multi-byte UTF-8
    // character takes several places. With _startChar 48 and 4 columns, '7' is byte 55, index 7,
    // hence column 3 of row 1, both counted from 0.
    const int index = static_cast<unsigned char>(_string[i]) - _startChar;
    // A map smaller than one cell yields no quads, and the divisions by columns below are never
    // reached with zero.
    if (columns <= 0 || index < 0 || index >= columns * rows) {
      continue;
    }
    const float u0 = originU + static_cast<float>(index % columns) * cellW / texW;
    const float v0 = originV + static_cast<float>(index / columns) * cellH / texH;
    const float u1 = u0 + cellW / texW;
    const float v1 = v0 + cellH / texH;
    // The position follows i rather than the number of quads, which is how a skipped character
    // keeps its gap.
    const float x0 = static_cast<float>(i) * itemW;
    const float x1 = x0 + itemW;
    V3F_C4B_T2F_Quad quad;
    quad.tl.vertices = Vec3(x0, itemH, 0.0f);
    quad.tl.texCoords = Tex2F(u0, v0);
    quad.bl.vertices = Vec3(x0, 0.0f, 0.0f);
    quad.bl.texCoords = Tex2F(u0, v1);
    quad.tr.vertices = Vec3(x1, itemH, 0.0f);
    quad.tr.texCoords = Tex2F(u1, v0);
    quad.br.vertices = Vec3(x1, 0.0f, 0.0f);
    quad.br.texCoords = Tex2F(u1, v1);
    _quads.push_back(quad);
  }
  updateColor();
  setContentSize(Size(static_cast<float>(_string.size()) * itemW, itemH));
}

void LabelAtlas::updateColor() {
  Color4B color(_displayedColor, _displayedOpacity);
  // Premultiplied textures need the colour scaled by alpha as well: red 200 at opacity 128 becomes
  // 200 * 128 / 255 = 100.
  if (_opacityModifyRGB) {
    color.r = static_cast<GLubyte>(color.r * _displayedOpacity / 255);
    color.g = static_cast<GLubyte>(color.g * _displayedOpacity / 255);
    color.b = static_cast<GLubyte>(color.b * _displayedOpacity / 255);
  }
  for (V3F_C4B_T2F_Quad& quad : _quads) {
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
  }
}

void LabelAtlas::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!renderer || _quads.empty() || !GLContext::isAvailable()) {
    return;
  }
  // Looked up at the first draw, once the check above has found a GL context; the label can be
  // built and measured without one.
  if (!_glProgramState) {
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    if (!_glProgramState) {
      return;
    }
  }
  // The command receives a pointer into _quads and the renderer a pointer to the member
  // _quadCommand, which, unlike a local, still exists after draw returns.
  _quadCommand.init(getGlobalZOrder(), _texture, _glProgramState, _blendFunc, _quads.data(),
                    static_cast<int>(_quads.size()), transform, flags);
  renderer->addCommand(&_quadCommand);
}

}  // namespace cocos2d
