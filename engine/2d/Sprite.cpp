/*
 * Turns a texture, a rectangle in points and an optional sprite frame into a coloured quad or
 * polygon mesh, and queues it for the renderer. The initialisers lead to initWithTexture, which
 * resets the state, then sets the texture and the rectangle. Setters update the local corners,
 * texture coordinates or colours at once, and those steps clear the flag of the cached world-space
 * quad. The draw method rebuilds that quad when the flag is clear or the model view has changed.
 * Rectangles are kept in points and multiplied by the content scale when they meet the texture's
 * pixel size.
 */
#include "2d/Sprite.h"

#include <utility>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/Image.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

namespace {
const char* const kWhiteTextureKey = "/engine/white-2x2";

// A scale of zero or less counts as 1, so callers can divide by the result.
float contentScale() {
  const float scale = Director::getInstance()->getContentScaleFactor();
  return scale > 0.0f ? scale : 1.0f;
}

// On success the autorelease pool takes over the creation reference, so a caller that keeps the
// sprite must retain it or add it to a parent. On failure nothing else holds the object and it is
// deleted directly.
template <class Init>
Sprite* make(Init init) {
  auto* sprite = new Sprite();
  if (init(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}
}  // namespace

Texture2D* Sprite::whiteTexture() {
  TextureCache* cache = Director::getInstance()->getTextureCache();
  // One texture under a fixed key serves all sprites without an image, which lets them batch
  // together.
  if (Texture2D* texture = cache->getTextureForKey(kWhiteTextureKey)) return texture;
  const unsigned char white[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                          255, 255, 255, 255, 255, 255, 255, 255};
  auto* image = new Image();
  Texture2D* texture = nullptr;
  if (image->initWithRawData(white, sizeof(white), 2, 2, 8, true)) texture = cache->addImage(image, kWhiteTextureKey);
  // Drops the reference from new, whether or not the image could be filled.
  image->release();
  return texture;
}

Sprite* Sprite::create() {
  return make([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
  return make([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  return make([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return make([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  return make([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    log("Sprite: no sprite frame named '%s'", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite::Sprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() {
  if (_spriteFrame) _spriteFrame->release();
  if (_texture) _texture->release();
}

// The null texture is replaced by the white one, and the empty rectangle gives a content size of
// zero until a caller sets another.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithFile(const std::string& filename) {
  if (filename.empty()) return false;
  TextureCache* cache = Director::getInstance()->getTextureCache();
  Texture2D* page = nullptr;
  Rect pixels;
  // The image may be a region of a larger page. Its bounds come in pixels and are divided by the
  // content scale: at scale 2, a region at x 64 with width 32 becomes x 32 with width 16.
  if (cache->getImageRegion(filename, &page, &pixels)) {
    const float scale = contentScale();
    return initWithTexture(
        page,
        Rect(pixels.origin.x / scale, pixels.origin.y / scale, pixels.size.width / scale, pixels.size.height / scale),
        false);
  }
  Texture2D* texture = cache->addImage(filename);
  if (!texture) return false;
  const Size size = texture->getContentSize();
  return initWithTexture(texture, Rect(0.0f, 0.0f, size.width, size.height), false);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
  Texture2D* texture = filename.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(filename);
  return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  const Size size = texture->getContentSize();
  return initWithTexture(texture, Rect(0.0f, 0.0f, size.width, size.height), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

// The other initialisers end up here. The texture must be set before the rectangle, because
// texture coordinates are fractions of the texture's pixel size. Flips, offset and polygon use are
// reset first, since the rectangle step reads the flips and the offset.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  _flippedX = false;
  _flippedY = false;
  _usesPolygon = false;
  _unflippedOffsetPositionFromCenter = Vec2::ZERO;
  _quad = V3F_C4B_T2F_Quad();
  _worldQuadValid = false;
  _quad.tl.colors = _quad.bl.colors = _quad.tr.colors = _quad.br.colors = Color4B::WHITE;
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  setTexture(texture);
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
  // Must follow initWithTexture, which centres the anchor and zeroes the offset; this call then
  // applies the frame's own offset, untrimmed size, anchor and mesh.
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    log("Sprite: no sprite frame named '%s'", name.c_str());
    return false;
  }
  return initWithSpriteFrame(frame);
}

void Sprite::setTexture(const std::string& filename) {
  setTexture(Director::getInstance()->getTextureCache()->addImage(filename));
}

// Null selects the white texture. Setting the current texture again returns early and so keeps a
// blend function chosen by the caller, while a different texture replaces it. The rectangle and
// texture coordinates are not touched here.
void Sprite::setTexture(Texture2D* texture) {
  if (!texture) texture = whiteTexture();
  if (texture == _texture) return;
  // The new texture is retained before the old one is released, so an object reachable only
  // through the old one survives the switch.
  if (texture) texture->retain();
  if (_texture) _texture->release();
  _texture = texture;
  updateBlendFunc();
}

// With premultiplied alpha the vertex colour must be scaled by opacity too, or a fading sprite
// would stay too bright; hence the blend function and the colour flag change together.
void Sprite::updateBlendFunc() {
  const bool premultiplied = !_texture || _texture->hasPremultipliedAlpha();
  _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  _opacityModifyRGB = premultiplied;
  updateColor();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The order matters: the rotation flag is read by setTextureCoords, and the content size and
// stored rectangle by updateQuadVertices.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  _rectRotated = rotated;
  setContentSize(untrimmedSize);
  setVertexRect(rect);
  setTextureCoords(rect);
  updateQuadVertices();
}

void Sprite::setVertexRect(const Rect& rectInPoints) { _rect = rectInPoints; }

// Centres the trimmed rectangle in the content size, then shifts it by the offset, negated on
// flipped axes. For content 100 by 80, a 60 by 40 rectangle and offset (5, -10), the quad runs
// from (25, 10) to (85, 50). Flipped in x it spans 15 to 75, the mirror image within the same 100.
void Sprite::updateQuadVertices() {
  Vec2 relative = _unflippedOffsetPositionFromCenter;
  if (_flippedX) relative.x = -relative.x;
  if (_flippedY) relative.y = -relative.y;
  _offsetPosition.x = relative.x + (_contentSize.width - _rect.size.width) / 2.0f;
  _offsetPosition.y = relative.y + (_contentSize.height - _rect.size.height) / 2.0f;

  const float x1 = _offsetPosition.x;
  const float y1 = _offsetPosition.y;
  const float x2 = x1 + _rect.size.width;
  const float y2 = y1 + _rect.size.height;
  _worldQuadValid = false;
  _quad.bl.vertices = Vec3(x1, y1, 0.0f);
  _quad.br.vertices = Vec3(x2, y1, 0.0f);
  _quad.tl.vertices = Vec3(x1, y2, 0.0f);
  _quad.tr.vertices = Vec3(x2, y2, 0.0f);
}

void Sprite::setTextureCoords(const Rect& rectInPoints) {
  if (!_texture) return;
  // The world-space quad carries texture coordinates as well as corners, so it is stale even if
  // nothing moved.
  _worldQuadValid = false;
  const float scale = contentScale();
  const Rect rect(rectInPoints.origin.x * scale, rectInPoints.origin.y * scale, rectInPoints.size.width * scale,
                  rectInPoints.size.height * scale);
  const float w = static_cast<float>(_texture->getPixelsWide());
  const float h = static_cast<float>(_texture->getPixelsHigh());
  if (w <= 0.0f || h <= 0.0f) return;

  if (_rectRotated) {
    // Stored turned 90 degrees clockwise: the frame's width runs down the texture.
    float left = rect.origin.x / w;
    // Width and height trade places. A 60 by 40 pixel frame at (10, 20) in a 200 by 200 texture
    // covers 40 pixels across and 60 down: left 0.05, right 0.25, top 0.1, bottom 0.4.
    float right = (rect.origin.x + rect.size.height) / w;
    float top = rect.origin.y / h;
    float bottom = (rect.origin.y + rect.size.width) / h;
    // The sprite's horizontal axis runs along the texture's vertical one here, so a horizontal
    // flip swaps top and bottom.
    if (_flippedX) std::swap(top, bottom);
    if (_flippedY) std::swap(left, right);
    _quad.bl.texCoords = Tex2F(left, top);
    _quad.br.texCoords = Tex2F(left, bottom);
    _quad.tl.texCoords = Tex2F(right, top);
    _quad.tr.texCoords = Tex2F(right, bottom);
    return;
  }
  float left = rect.origin.x / w;
  float right = (rect.origin.x + rect.size.width) / w;
  float top = rect.origin.y / h;
  float bottom = (rect.origin.y + rect.size.height) / h;
  if (_flippedX) std::swap(left, right);
  if (_flippedY) std::swap(top, bottom);
  // Lower corners take the larger vertical coordinate, because rectangles are measured down from
  // the image's top row while node space points up.
  _quad.bl.texCoords = Tex2F(left, bottom);
  _quad.br.texCoords = Tex2F(right, bottom);
  _quad.tl.texCoords = Tex2F(left, top);
  _quad.tr.texCoords = Tex2F(right, top);
}

void Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    log("Sprite: no sprite frame named '%s'", name.c_str());
    return;
  }
  setSpriteFrame(frame);
}

// Setting the same frame again still reapplies its values, which picks up changes made to the
// frame. The offset has to be stored before setTextureRect, which places the quad with it.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  if (frame != _spriteFrame) {
    frame->retain();
    if (_spriteFrame) _spriteFrame->release();
    _spriteFrame = frame;
  }
  _unflippedOffsetPositionFromCenter = frame->getOffset();
  setTexture(frame->getTexture());
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  // A frame without an anchor of its own leaves the sprite's anchor alone.
  if (frame->hasAnchorPoint()) setAnchorPoint(frame->getAnchorPoint());
  _usesPolygon = frame->hasPolygonInfo();
  if (_usesPolygon) {
    _polygon = frame->getPolygonInfo();
    updatePolygon();
  }
}

// Without a stored frame, a new one is built on each call, with points converted back to pixels.
// It is autoreleased and not remembered by the sprite.
SpriteFrame* Sprite::getSpriteFrame() const {
  if (_spriteFrame) return _spriteFrame;
  const float scale = contentScale();
  return SpriteFrame::createWithTexture(
      _texture,
      Rect(_rect.origin.x * scale, _rect.origin.y * scale, _rect.size.width * scale, _rect.size.height * scale),
      _rectRotated, _unflippedOffsetPositionFromCenter * scale, _contentSize * scale);
}

// Matches by texture and rectangle rather than by pointer, so another frame object covering the
// same region also counts as displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  if (!frame || frame->getTexture() != _texture) return false;
  const Rect r = frame->getRect();
  return r.origin == _rect.origin && r.size == _rect.size;
}

void Sprite::setFlippedX(bool flipped) {
  if (_flippedX == flipped) return;
  _flippedX = flipped;
  // A flip alters both the texture coordinates and the side on which the trimmed offset falls, so
  // the whole rectangle is applied again.
  setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setFlippedY(bool flipped) {
  if (_flippedY == flipped) return;
  _flippedY = flipped;
  setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setOpacityModifyRGB(bool modify) {
  if (_opacityModifyRGB == modify) return;
  _opacityModifyRGB = modify;
  updateColor();
}

void Sprite::updateColor() {
  Color4B color;
  color.r = _displayedColor.r;
  color.g = _displayedColor.g;
  color.b = _displayedColor.b;
  color.a = _displayedOpacity;
  if (_opacityModifyRGB) {
    // The product is computed as int, so it cannot overflow a byte, and the division truncates:
    // red 200 at opacity 128 gives 100.
    color.r = static_cast<GLubyte>(color.r * _displayedOpacity / 255);
    color.g = static_cast<GLubyte>(color.g * _displayedOpacity / 255);
    color.b = static_cast<GLubyte>(color.b * _displayedOpacity / 255);
  }
  _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
  _worldQuadValid = false;
  for (V3F_C4B_T2F& v : _polygon.getVerts()) v.colors = color;
}

void Sprite::updatePolygon() {
  // Mesh colours follow the sprite's like the quad's do.
  updateColor();
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!renderer || !_texture || !_glProgramState) return;
  if (!renderer->checkVisibility(transform, _contentSize)) return;
  if (_usesPolygon) {
    // Names the base class's init because a mesh supplies triangles, whereas the QuadCommand
    // versions take quads.
    _quadCommand.TrianglesCommand::init(_globalZOrder, _texture, _glProgramState, _blendFunc, _polygon.getTriangles(),
                                        transform, flags);
    renderer->addCommand(&_quadCommand);
    return;
  }
  // Compares addresses: _modelViewVersion describes the node's own matrix, so the cached quad
  // can't be matched to any other.
  if (&transform != &_modelViewTransform) {
    // Drawn with some other transform: nothing to keep.
    _quadCommand.init(_globalZOrder, _texture, _glProgramState, _blendFunc, &_quad, 1, transform, flags);
    renderer->addCommand(&_quadCommand);
    return;
  }
  if (!_worldQuadValid || _worldQuadVersion != _modelViewVersion) {
    // The casts treat the quad as four consecutive vertices, so its struct must hold exactly
    // those, without padding.
    TrianglesCommand::transformVertices(transform, reinterpret_cast<const V3F_C4B_T2F*>(&_quad), 4,
                                        reinterpret_cast<V3F_C4B_T2F*>(&_worldQuad));
    _worldQuadVersion = _modelViewVersion;
    _worldQuadValid = true;
  }
  // These corners are already in world space, so no transform is passed and a still sprite skips
  // the multiplication.
  _quadCommand.initTransformed(_globalZOrder, _texture, _glProgramState, _blendFunc, &_worldQuad, 1, flags);
  renderer->addCommand(&_quadCommand);
}

}  // namespace cocos2d
