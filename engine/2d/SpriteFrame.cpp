/*
 * Describes a rectangle of a texture together with its rotation, trim offset and untrimmed size.
 * Measurements are stored in pixels, and the point-based getters and setters convert with the
 * director's content scale at the time of the call, so a later change of scale shows in the next
 * read.
 */
#include "2d/SpriteFrame.h"

#include "base/Director.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

namespace {
// Falls back to 1 for a scale of zero or less, which keeps the getters from dividing by zero.
float contentScale() {
  const float scale = Director::getInstance()->getContentScaleFactor();
  return scale > 0.0f ? scale : 1.0f;
}
}  // namespace

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
  auto* frame = new SpriteFrame();
  if (frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels)) {
    frame->autorelease();
    return frame;
  }
  delete frame;
  return nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
  return createWithTexture(texture, rectInPixels, false, Vec2::ZERO, rectInPixels.size);
}

SpriteFrame::~SpriteFrame() {
  if (_texture) _texture->release();
}

// Accepts a null texture and reports success regardless.
bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                  const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
  setTexture(texture);
  _rectInPixels = rectInPixels;
  _rotated = rotated;
  _offsetInPixels = offsetInPixels;
  _originalSizeInPixels = originalSizeInPixels;
  return true;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rectInPixels) {
  return initWithTexture(texture, rectInPixels, false, Vec2::ZERO, rectInPixels.size);
}

SpriteFrame* SpriteFrame::clone() const {
  SpriteFrame* copy = createWithTexture(_texture, _rectInPixels, _rotated, _offsetInPixels, _originalSizeInPixels);
  if (!copy) return nullptr;
  // The factory doesn't take the anchor or the polygon, so they are carried over afterwards. The
  // copy holds its own reference to the same texture.
  copy->_anchor = _anchor;
  copy->_hasAnchor = _hasAnchor;
  copy->_polygon = _polygon;
  return copy;
}

void SpriteFrame::setTexture(Texture2D* texture) {
  if (texture == _texture) return;
  // Retaining first keeps the new texture alive if releasing the old one frees its last other
  // owner.
  if (texture) texture->retain();
  if (_texture) _texture->release();
  _texture = texture;
}

void SpriteFrame::setRectInPixels(const Rect& rect) { _rectInPixels = rect; }

Rect SpriteFrame::getRect() const {
  const float s = contentScale();
  return Rect(_rectInPixels.origin.x / s, _rectInPixels.origin.y / s, _rectInPixels.size.width / s,
              _rectInPixels.size.height / s);
}

// At scale 2, a rectangle at (10, 5) sized 30 by 20 points is stored as (20, 10) sized 60 by 40,
// and getRect halves it again.
void SpriteFrame::setRect(const Rect& rectInPoints) {
  const float s = contentScale();
  _rectInPixels = Rect(rectInPoints.origin.x * s, rectInPoints.origin.y * s, rectInPoints.size.width * s,
                       rectInPoints.size.height * s);
}

Vec2 SpriteFrame::getOffset() const { return _offsetInPixels / contentScale(); }

void SpriteFrame::setOffset(const Vec2& offsetInPoints) { _offsetInPixels = offsetInPoints * contentScale(); }

Size SpriteFrame::getOriginalSize() const { return _originalSizeInPixels / contentScale(); }

void SpriteFrame::setOriginalSize(const Size& sizeInPoints) { _originalSizeInPixels = sizeInPoints * contentScale(); }

}  // namespace cocos2d
