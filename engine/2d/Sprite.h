#pragma once

#include <string>

#include "2d/Node.h"
#include "2d/PolygonInfo.h"
#include "base/Types.h"
#include "renderer/QuadCommand.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// A textured quad (or a polygon mesh from a sheet). The content size is the
// frame's untrimmed size; the trimmed rectangle sits at the frame's offset.
// Sprites of one texture, program and blend function batch into one draw.
class Sprite : public Node {
 public:
  static Sprite* create();
  // Null when the image cannot be loaded.
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // Null when the cache has no frame of that name.
  static Sprite* createWithSpriteFrameName(const std::string& name);

  Sprite();
  ~Sprite() override;

  bool init() override;
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithFile(const std::string& filename, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  // rect in points.
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  virtual bool initWithSpriteFrameName(const std::string& name);

  virtual void setTexture(Texture2D* texture);
  virtual void setTexture(const std::string& filename);
  virtual Texture2D* getTexture() const { return _texture; }

  // Keeps the current flips.
  virtual void setSpriteFrame(SpriteFrame* frame);
  virtual void setSpriteFrame(const std::string& name);
  // The frame shown now (made from the texture and rect when none was set).
  virtual SpriteFrame* getSpriteFrame() const;
  virtual bool isFrameDisplayed(SpriteFrame* frame) const;

  // rect in points; the content size becomes the rect's size.
  virtual void setTextureRect(const Rect& rect);
  virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return _rect; }
  bool isTextureRectRotated() const { return _rectRotated; }
  const Vec2& getOffsetPosition() const { return _offsetPosition; }

  virtual void setFlippedX(bool flipped);
  virtual void setFlippedY(bool flipped);
  bool isFlippedX() const { return _flippedX; }
  bool isFlippedY() const { return _flippedY; }

  virtual void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
  virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }

  const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }
  const PolygonInfo& getPolygonInfo() const { return _polygon; }
  bool isPolygon() const { return _usesPolygon; }

  void setOpacityModifyRGB(bool modify) override;
  bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // Where sprites without an image get their texture: a small white square.
  static Texture2D* whiteTexture();

 protected:
  void updateColor() override;
  virtual void setTextureCoords(const Rect& rectInPoints);
  virtual void setVertexRect(const Rect& rectInPoints);
  void updateBlendFunc();
  void updateQuadVertices();
  void updatePolygon();

  V3F_C4B_T2F_Quad _quad;
  SpriteFrame* _spriteFrame = nullptr;
  Rect _rect;
  bool _rectRotated = false;
  Vec2 _offsetPosition;
  Vec2 _unflippedOffsetPositionFromCenter;
  bool _flippedX = false;
  bool _flippedY = false;
  PolygonInfo _polygon;
  // What draw reads, together, ahead of the command it fills.
  Texture2D* _texture = nullptr;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  bool _usesPolygon = false;
  // Quads and polygon meshes go through the same command.
  QuadCommand _quadCommand;
  // _quad multiplied by the model-view, kept between frames: a sprite that neither moves
  // nor changes hands the renderer the same world-space corners again without recomputing.
  V3F_C4B_T2F_Quad _worldQuad;
  uint32_t _worldQuadVersion = 0;
  bool _worldQuadValid = false;
};

}  // namespace cocos2d
