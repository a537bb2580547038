#pragma once

#include <memory>

#include "2d/PolygonInfo.h"
#include "base/Ref.h"
#include "math/Rect.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace cocos2d {

class Texture2D;

// A rectangle of a texture with its trim information. Pixel values are the
// source of truth; the point values are them divided by the content scale.
// Rotated frames are stored turned 90 degrees clockwise in the texture; their
// rect still gives the frame's own (unrotated) width and height.
class SpriteFrame : public Ref {
 public:
  // rect, offset and originalSize in pixels.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                        const Vec2& offsetInPixels, const Size& originalSizeInPixels);
  // rect in pixels, not rotated, not trimmed.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);

  SpriteFrame() = default;
  ~SpriteFrame() override;

  bool initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                       const Size& originalSizeInPixels);
  bool initWithTexture(Texture2D* texture, const Rect& rectInPixels);

  SpriteFrame* clone() const;

  Texture2D* getTexture() const { return _texture; }
  void setTexture(Texture2D* texture);

  const Rect& getRectInPixels() const { return _rectInPixels; }
  void setRectInPixels(const Rect& rect);
  Rect getRect() const;
  void setRect(const Rect& rectInPoints);

  bool isRotated() const { return _rotated; }
  void setRotated(bool rotated) { _rotated = rotated; }

  const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
  void setOffsetInPixels(const Vec2& offset) { _offsetInPixels = offset; }
  Vec2 getOffset() const;
  void setOffset(const Vec2& offsetInPoints);

  const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }
  void setOriginalSizeInPixels(const Size& size) { _originalSizeInPixels = size; }
  Size getOriginalSize() const;
  void setOriginalSize(const Size& sizeInPoints);

  // The anchor a sprite made from this frame starts with (0.5, 0.5 unless set).
  bool hasAnchorPoint() const { return _hasAnchor; }
  const Vec2& getAnchorPoint() const { return _anchor; }
  void setAnchorPoint(const Vec2& anchor) {
    _anchor = anchor;
    _hasAnchor = true;
  }

  // The frame keeps its own copy.
  void setPolygonInfo(const PolygonInfo& info) { _polygon = info; }
  const PolygonInfo& getPolygonInfo() const { return _polygon; }
  bool hasPolygonInfo() const { return !_polygon.isEmpty(); }

 private:
  Texture2D* _texture = nullptr;
  Rect _rectInPixels;
  bool _rotated = false;
  Vec2 _offsetInPixels;
  Size _originalSizeInPixels;
  Vec2 _anchor = Vec2(0.5f, 0.5f);
  bool _hasAnchor = false;
  PolygonInfo _polygon;
};

}  // namespace cocos2d
