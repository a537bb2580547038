#pragma once

#include <vector>

#include "2d/Node.h"
#include "renderer/CustomCommand.h"

namespace plindor {

// Restricts the drawing of its subtree to its own screen rectangle with the GL scissor test.
// Nested nodes clip to the intersection with the enclosing clip; the test is on exactly while
// some scissor node's subtree is being rendered. The work runs as two render commands around
// the subtree, so it happens in queue order when the renderer executes.
class ScissorNode : public cocos2d::Node {
 public:
  // Exception bits: each opens one side of the clip by a whole frame size.
  enum Exception { EXCEPTION_LEFT = 1, EXCEPTION_TOP = 2, EXCEPTION_RIGHT = 4, EXCEPTION_BOTTOM = 8 };

  static ScissorNode* create(const cocos2d::Size& size);
  bool init(const cocos2d::Size& size);
  using cocos2d::Node::init;
  ~ScissorNode() override;

  void setScissorException(int bits) { _scissorException = bits; }
  int getScissorException() const { return _scissorException; }

  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  using cocos2d::Node::visit;

  void onBeforeVisitScissor();
  void onAfterVisitScissor();

  // The clip rectangles of the nodes being drawn, innermost last, in points.
  static const std::vector<cocos2d::Rect>& getScissorStack() { return scissorStack; }

 private:
  static std::vector<cocos2d::Rect> scissorStack;

  int _scissorException = 0;
  cocos2d::CustomCommand _beforeCommand;
  cocos2d::CustomCommand _afterCommand;
};

}  // namespace plindor
