#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Types.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

class Sprite;

// Shows part of a sprite: a bar that grows from the midpoint, or a clockwise sweep around it. The sprite
// is not a child: the timer draws its texture itself, with the sprite's current vertex colours, so a
// colour or opacity given to the sprite shows at the next draw.
class ProgressTimer : public Node {
 public:
  enum class Type { RADIAL = 0, BAR = 1 };

  // Null when sprite is null.
  static ProgressTimer* create(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);

  Type getType() const { return _type; }
  void setType(Type type);
  // Clamped to 0..100.
  float getPercentage() const { return _percentage; }
  void setPercentage(float percentage);
  Sprite* getSprite() const { return _sprite; }
  void setSprite(Sprite* sprite);
  // Reversed sweeps run anticlockwise.
  void setReverseDirection(bool reverse);
  bool isReverseDirection() const { return _reverseDirection; }
  // In the sprite's unit square: where a bar grows from, or the centre of a sweep.
  void setMidpoint(const Vec2& point);
  Vec2 getMidpoint() const { return _midpoint; }
  // How much each axis of a bar follows the percentage: (1, 0) grows horizontally only.
  void setBarChangeRate(const Vec2& rate);
  Vec2 getBarChangeRate() const { return _barChangeRate; }

  void setColor(const Color3B& color) override;
  const Color3B& getColor() const override;
  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override;

  // The drawn triangles in node space; refreshed by every change, and by a draw that finds the
  // sprite changed.
  const std::vector<V3F_C4B_T2F>& getVertices() const { return _vertices; }
  const std::vector<unsigned short>& getIndices() const { return _indices; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  ProgressTimer() = default;
  ~ProgressTimer() override;

  void updateProgress();

  Type _type = Type::RADIAL;
  float _percentage = 0.0f;
  Sprite* _sprite = nullptr;
  bool _reverseDirection = false;
  Vec2 _midpoint = Vec2(0.5f, 0.5f);
  Vec2 _barChangeRate = Vec2(1.0f, 1.0f);
  std::vector<V3F_C4B_T2F> _vertices;
  std::vector<unsigned short> _indices;
  // The sprite's quad the vertices were made from: whoever holds the sprite may recolour it or
  // give it another frame, and only then does a draw have to make them again.
  V3F_C4B_T2F_Quad _builtFrom{};
  bool _built = false;
  TrianglesCommand _trianglesCommand;
};

}  // namespace cocos2d
