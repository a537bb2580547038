#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Types.h"
#include "math/Rect.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

class Sprite;
class SpriteFrame;

namespace ui {

// A sprite frame stretched to any content size. Sliced, the corners keep their size, the edges stretch
// along one axis and the centre along both; the cap insets (in points of the frame's original size) say
// where the centre is, and a frame given without insets is cut into equal thirds. When the content is
// smaller than the two corners together, the corners shrink in proportion.
class Scale9Sprite : public Node {
 public:
  enum class RenderingType { SIMPLE = 0, SLICE = 1 };

  static Scale9Sprite* create();
  // Null when frame is null.
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

  bool init() override;
  virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);

  virtual void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  SpriteFrame* getSpriteFrame() const;
  void setRenderingType(RenderingType type);
  RenderingType getRenderingType() const { return _renderingType; }
  void setCapInsets(const Rect& capInsets);
  // The insets in use (the default thirds when none were given).
  Rect getCapInsets() const;
  Size getOriginalSize() const;

  void setContentSize(const Size& size) override;

  const std::vector<V3F_C4B_T2F>& getVertices() const { return _vertices; }
  const std::vector<unsigned short>& getIndices() const { return _indices; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  Scale9Sprite() = default;
  ~Scale9Sprite() override;

  void updateColor() override;
  void updateGeometry();

  Sprite* _sprite = nullptr;
  Rect _capInsets;
  RenderingType _renderingType = RenderingType::SLICE;
  std::vector<V3F_C4B_T2F> _vertices;
  std::vector<unsigned short> _indices;
  TrianglesCommand _trianglesCommand;
};

}  // namespace ui
}  // namespace cocos2d
