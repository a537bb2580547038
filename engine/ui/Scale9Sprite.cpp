/*
 * Builds a textured grid from one sprite frame and submits it as triangles. The inner Sprite
 * serves as the source of the frame, texture and texture coordinates, while the node's own content
 * size sets the positions. Changes to the frame, insets, rendering type or size end in
 * updateGeometry(), which rebuilds both vertex and index lists and then has updateColor() fill in
 * the colours. A colour change alone needs only updateColor(), and draw() hands over the lists as
 * they stand.
 */
#include "ui/Scale9Sprite.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "2d/SpriteMesh.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

namespace cocos2d {
namespace ui {
namespace {

Tex2F lerp(const Tex2F& a, const Tex2F& b, float t) { return Tex2F(a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t); }

// Texture coordinates of a point of the frame's unit square, taken from the sprite's quad so rotated
// frames map correctly.
Tex2F texAt(const V3F_C4B_T2F_Quad& quad, float x, float y) {
  // Blends along the bottom and top edges by x, then between those two results by y.
  return lerp(lerp(quad.bl.texCoords, quad.br.texCoords, x), lerp(quad.tl.texCoords, quad.tr.texCoords, x), y);
}

// Splits one axis: the two outer parts keep their size unless together they exceed the length.
std::vector<float> positions(float length, float before, float after) {
  // Length 30 with outer parts 20 and 40 gives a shrink of 0.5 and the cuts 0, 10, 10, 30: the
  // middle part is empty and the outer ones keep their ratio. The test for fixed > 0 keeps the
  // division away from zero.
  const float fixed = before + after;
  const float shrink = fixed > length && fixed > 0.0f ? length / fixed : 1.0f;
  return {0.0f, before * shrink, length - after * shrink, length};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
  auto* sprite = new Scale9Sprite();
  if (sprite->init()) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  if (sprite->initWithSpriteFrame(frame, capInsets)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

Scale9Sprite::~Scale9Sprite() {
  if (_sprite) {
    _sprite->release();
  }
}

bool Scale9Sprite::init() {
  if (!Node::init()) {
    return false;
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

// The null test comes first, so a missing frame fails before init() touches the node. Success is
// judged by _sprite, because setSpriteFrame() returns nothing.
bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame || !init()) {
    return false;
  }
  setSpriteFrame(frame, capInsets);
  return _sprite != nullptr;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  if (!sprite) {
    return;
  }
  // This node owns one reference to _sprite, given up here on replacement or in the destructor.
  sprite->retain();
  if (_sprite) {
    _sprite->release();
  }
  _sprite = sprite;
  _capInsets = capInsets;
  // getOriginalSize() reads through _sprite, so the new sprite must be in place by now. Calling
  // the Node version avoids building the geometry twice. Any size set earlier is replaced by the
  // frame's.
  Node::setContentSize(getOriginalSize());
  updateGeometry();
}

SpriteFrame* Scale9Sprite::getSpriteFrame() const { return _sprite ? _sprite->getSpriteFrame() : nullptr; }

void Scale9Sprite::setRenderingType(RenderingType type) {
  _renderingType = type;
  updateGeometry();
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
  _capInsets = capInsets;
  updateGeometry();
}

Size Scale9Sprite::getOriginalSize() const {
  SpriteFrame* frame = getSpriteFrame();
  return frame ? frame->getOriginalSize() : Size::ZERO;
}

Rect Scale9Sprite::getCapInsets() const {
  // A zero rect means "not given", so it cannot be used to ask for zero insets.
  if (!_capInsets.equals(Rect::ZERO)) {
    return _capInsets;
  }
  const Size size = getOriginalSize();
  return Rect(size.width / 3.0f, size.height / 3.0f, size.width / 3.0f, size.height / 3.0f);
}

void Scale9Sprite::setContentSize(const Size& size) {
  Node::setContentSize(size);
  updateGeometry();
}

void Scale9Sprite::updateGeometry() {
  _vertices.clear();
  _indices.clear();
  const Size original = getOriginalSize();
  if (!_sprite || original.width <= 0.0f || original.height <= 0.0f) {
    return;
  }
  // SIMPLE keeps these two cuts per axis, which makes 4 vertices and 6 indices; SLICE uses four
  // per axis, which makes 16 vertices and 54 indices.
  std::vector<float> xs{0.0f, _contentSize.width};
  std::vector<float> ys{0.0f, _contentSize.height};
  std::vector<float> us{0.0f, 1.0f};
  std::vector<float> vs{0.0f, 1.0f};
  if (_renderingType == RenderingType::SLICE) {
    // Insets are measured from the top-left, like the image; the unit square runs bottom-up.
    const Rect insets = getCapInsets();
    // Insets that reach past the frame would give negative borders, so each is held at zero or
    // more. With height 90, origin.y 10 and inset height 50, top is 10 and bottom is 30.
    const float left = std::max(0.0f, insets.origin.x);
    const float right = std::max(0.0f, original.width - insets.origin.x - insets.size.width);
    const float top = std::max(0.0f, insets.origin.y);
    const float bottom = std::max(0.0f, original.height - insets.origin.y - insets.size.height);
    xs = positions(_contentSize.width, left, right);
    ys = positions(_contentSize.height, bottom, top);
    // Texture cuts use the unshrunk borders, so a corner that shrinks on screen still shows its
    // whole part of the image.
    us = {0.0f, left / original.width, 1.0f - right / original.width, 1.0f};
    vs = {0.0f, bottom / original.height, 1.0f - top / original.height, 1.0f};
  }
  const V3F_C4B_T2F_Quad& quad = _sprite->getQuad();
  const std::size_t columns = xs.size();
  for (std::size_t row = 0; row < ys.size(); ++row) {
    for (std::size_t col = 0; col < columns; ++col) {
      V3F_C4B_T2F v;
      v.vertices = Vec3(xs[col], ys[row], 0.0f);
      v.texCoords = texAt(quad, us[col], vs[row]);
      _vertices.push_back(v);
    }
  }
  for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
    for (std::size_t col = 0; col + 1 < columns; ++col) {
      // Vertices are stored row by row from the bottom. With four columns, row 1 and col 2 give bl
      // 6, br 7, tl 10 and tr 11.
      const auto bl = static_cast<unsigned short>(row * columns + col);
      const auto br = static_cast<unsigned short>(bl + 1);
      const auto tl = static_cast<unsigned short>(bl + columns);
      const auto tr = static_cast<unsigned short>(tl + 1);
      _indices.insert(_indices.end(), {bl, br, tl, tl, br, tr});
    }
  }
  // The new vertices have no node colour yet, so this must follow the rebuild.
  updateColor();
}

void Scale9Sprite::updateColor() {
  const bool premultiplied = _sprite && _sprite->getTexture() && _sprite->getTexture()->hasPremultipliedAlpha();
  Color4B color(_displayedColor, _displayedOpacity);
  if (premultiplied) {
    // Colour 200 at opacity 128 becomes 200 * 128 / 255 = 100 after truncation.
    color.r = static_cast<GLubyte>(color.r * _displayedOpacity / 255);
    color.g = static_cast<GLubyte>(color.g * _displayedOpacity / 255);
    color.b = static_cast<GLubyte>(color.b * _displayedOpacity / 255);
  }
  for (V3F_C4B_T2F& v : _vertices) {
    v.colors = color;
  }
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  submitSpriteMesh(renderer, _trianglesCommand, *this, _glProgramState, _sprite, _vertices, _indices, transform, flags);
}

}  // namespace ui
}  // namespace cocos2d
