#pragma once

#include "2d/Layer.h"
#include "renderer/CustomCommand.h"

namespace cocos2d {

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
 public:
  // Transparent black, window size.
  static LayerColor* create();
  // Window size.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color);
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void setContentSize(const Size& size) override;
  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);

  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const { return _blendFunc; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // Corners in node space: bottom-left, bottom-right, top-left, top-right.
  const Vec2* getSquareVertices() const { return _squareVertices; }
  // Corner colours from the displayed colour and opacity, 0..1.
  const Color4F* getSquareColors() const { return _squareColors; }

 protected:
  LayerColor();

  void updateColor() override;
  void onDraw(const Mat4& transform, uint32_t flags);

  BlendFunc _blendFunc;
  Vec2 _squareVertices[4];
  Color4F _squareColors[4];
  CustomCommand _customCommand;
};

}  // namespace cocos2d
