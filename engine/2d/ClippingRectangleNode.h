#pragma once

#include "2d/Node.h"
#include "renderer/CustomCommand.h"

namespace cocos2d {

// Draws its children only inside a rectangle (node space), with the scissor
// test: the rectangle is taken to window points through the node's world
// transform, so rotation is not supported. Nested clipping is not either.
class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& clippingRegion);

  const Rect& getClippingRegion() const { return _clippingRegion; }
  void setClippingRegion(const Rect& clippingRegion) { _clippingRegion = clippingRegion; }
  bool isClippingEnabled() const { return _clippingEnabled; }
  void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }

  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

 protected:
  ClippingRectangleNode() = default;

 private:
  void onBeforeVisit(const Mat4& world);
  void onAfterVisit();

  Rect _clippingRegion;
  bool _clippingEnabled = true;
  CustomCommand _before;
  CustomCommand _after;
};

}  // namespace cocos2d
