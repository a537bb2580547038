/*
 * Draws the part of a sprite that a percentage uncovers. Every setter that affects the picture
 * ends in updateProgress(), which asks ProgressTimerShape for triangles in the unit square and
 * maps them through the sprite's quad into vertices. Drawing compares the sprite's current quad
 * with the one last used and rebuilds on a difference, then submits the mesh. The sprite is
 * retained for as long as the timer refers to it.
 */
#include "2d/ProgressTimer.h"

#include <algorithm>
#include <cstring>

#include "2d/ProgressTimerShape.h"
#include "2d/Sprite.h"
#include "2d/SpriteMesh.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace cocos2d {
namespace {

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  return Vec3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

Tex2F lerp(const Tex2F& a, const Tex2F& b, float t) { return Tex2F(a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t); }

// A point of the sprite's unit square, placed and textured by the sprite's own quad, so trimmed,
// rotated and flipped frames come out as the sprite would draw them.
V3F_C4B_T2F vertexAt(const V3F_C4B_T2F_Quad& quad, const Vec2& p) {
  V3F_C4B_T2F v;
  // Blends along the bottom and top edges by x, then between them by y, so (0.5, 0.5) gives the
  // quad's centre. Colour is not blended: the top-left corner's serves for the whole mesh.
  v.vertices = lerp(lerp(quad.bl.vertices, quad.br.vertices, p.x), lerp(quad.tl.vertices, quad.tr.vertices, p.x), p.y);
  v.texCoords =
      lerp(lerp(quad.bl.texCoords, quad.br.texCoords, p.x), lerp(quad.tl.texCoords, quad.tr.texCoords, p.x), p.y);
  v.colors = quad.tl.colors;
  return v;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new ProgressTimer();
  if (timer->initWithSprite(sprite)) {
    timer->autorelease();
    return timer;
  }
  delete timer;
  return nullptr;
}

ProgressTimer::~ProgressTimer() {
  if (_sprite) {
    _sprite->release();
  }
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!sprite || !Node::init()) {
    return false;
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (!sprite || sprite == _sprite) {
    return;
  }
  // Retained before the old sprite is released, because that release may drop the last other
  // reference to the new one.
  sprite->retain();
  if (_sprite) {
    _sprite->release();
  }
  _sprite = sprite;
  setContentSize(_sprite->getContentSize());
  updateProgress();
}

void ProgressTimer::setType(Type type) {
  _type = type;
  updateProgress();
}

void ProgressTimer::setPercentage(float percentage) {
  _percentage = std::min(100.0f, std::max(0.0f, percentage));
  updateProgress();
}

void ProgressTimer::setReverseDirection(bool reverse) {
  _reverseDirection = reverse;
  updateProgress();
}

void ProgressTimer::setMidpoint(const Vec2& point) {
  _midpoint = Vec2(std::min(1.0f, std::max(0.0f, point.x)), std::min(1.0f, std::max(0.0f, point.y)));
  updateProgress();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  _barChangeRate = rate;
  updateProgress();
}

void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  if (_sprite) {
    _sprite->setColor(color);
  }
  // The vertices copy their colour from the sprite's quad, so the rebuild has to follow the
  // sprite's own change.
  updateProgress();
}

// The sprite's value wins, so a colour set directly on the sprite is reported here too.
const Color3B& ProgressTimer::getColor() const { return _sprite ? _sprite->getColor() : Node::getColor(); }

void ProgressTimer::setOpacity(GLubyte opacity) {
  Node::setOpacity(opacity);
  if (_sprite) {
    _sprite->setOpacity(opacity);
  }
  updateProgress();
}

GLubyte ProgressTimer::getOpacity() const { return _sprite ? _sprite->getOpacity() : Node::getOpacity(); }

void ProgressTimer::updateProgress() {
  _vertices.clear();
  _indices.clear();
  _built = false;
  if (!_sprite) {
    return;
  }
  ProgressTimerShape shape;
  if (_type == Type::BAR) {
    shape = ProgressTimerShape::bar(_percentage, _midpoint, _barChangeRate);
  } else {
    // An anticlockwise sweep is the clockwise one mirrored about the vertical through the midpoint.
    const Vec2 centre = _reverseDirection ? Vec2(1.0f - _midpoint.x, _midpoint.y) : _midpoint;
    // With midpoint x = 0.3 reversed, the sweep is built around 0.7 and mirroring brings its
    // centre back to 0.3.
    shape = ProgressTimerShape::radial(_percentage, centre);
    if (_reverseDirection) {
      for (Vec2& p : shape.points) {
        p.x = 1.0f - p.x;
      }
    }
  }
  const V3F_C4B_T2F_Quad& quad = _sprite->getQuad();
  // Kept as the reference for the comparison in draw(); it must be the very quad the vertices
  // below are made from.
  _builtFrom = quad;
  _built = true;
  _vertices.reserve(shape.points.size());
  for (const Vec2& p : shape.points) {
    _vertices.push_back(vertexAt(quad, p));
  }
  _indices = std::move(shape.indices);
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!_sprite) {
    return;
  }
  // Refreshed even when nothing is drawn, so the vertices always carry the sprite's current colour.
  if (!_built || std::memcmp(&_builtFrom, &_sprite->getQuad(), sizeof _builtFrom) != 0) {
    // The comparison covers the whole quad byte by byte, so a new position, colour or texture
    // coordinate leads here.
    updateProgress();
  }
  submitSpriteMesh(renderer, _trianglesCommand, *this, _glProgramState, _sprite, _vertices, _indices, transform, flags);
}

}  // namespace cocos2d
