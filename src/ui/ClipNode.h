#pragma once

#include "2d/Layer.h"
#include "cocos2dextensions/ScissorData.h"
#include "renderer/CustomCommand.h"

// A layer that draws its children only inside its own rectangle (the scissor test). Clip nodes
// do not nest: the end of one switches the test off.
class ClipNode : public cocos2d::Layer {
 public:
  // The layer's own initialisation (window size) is not run: the size given is the content size.
  static ClipNode* createWithSize(cocos2d::Size size);
  bool initWithSize(cocos2d::Size size);
  ~ClipNode() override = default;

  void clipping(ScissorData& rect, bool enable);
  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;

 protected:
  ClipNode();

 private:
  cocos2d::Size size_;
  ScissorData rect_;
  cocos2d::CustomCommand startClipping_;
  cocos2d::CustomCommand endClipping_;
};
