/*
 * Prepares the filled rectangle that a colour layer draws: four corner positions and four corner
 * colours. The three create overloads all reach the three-argument initWithColor, which stores the
 * colour and then the size. From then on setContentSize rewrites the positions and updateColor the
 * colours, neither touching the other's array.
 */
#include "2d/LayerColor.h"

#include "base/Director.h"

namespace cocos2d {

LayerColor::LayerColor() : _blendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED) {}

LayerColor* LayerColor::create() {
  auto* layer = new LayerColor();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

LayerColor* LayerColor::create(const Color4B& color) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(color)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(color, width, height)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  const Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) {
    return false;
  }
  // The real and displayed values are set together because updateColor below reads only the
  // displayed ones; it has to run after these assignments.
  _realColor = Color3B(color.r, color.g, color.b);
  _displayedColor = _realColor;
  _realOpacity = color.a;
  _displayedOpacity = color.a;
  setContentSize(Size(width, height));
  updateColor();
  return true;
}

void LayerColor::setContentSize(const Size& size) {
  // The corners are rebuilt here, so the change methods below go through this setter rather than
  // writing _contentSize.
  _squareVertices[0] = Vec2(0.0f, 0.0f);
  _squareVertices[1] = Vec2(size.width, 0.0f);
  _squareVertices[2] = Vec2(0.0f, size.height);
  _squareVertices[3] = Vec2(size.width, size.height);
  Layer::setContentSize(size);
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::updateColor() {
  // Bytes become fractions: an opacity of 51 gives 51 / 255 = 0.2 in each corner.
  const Color4F corner(_displayedColor.r / 255.0f, _displayedColor.g / 255.0f, _displayedColor.b / 255.0f,
                       _displayedOpacity / 255.0f);
  for (Color4F& color : _squareColors) {
    color = corner;
  }
}

}  // namespace cocos2d
