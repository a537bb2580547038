/*
 * Keeps one engine colour layer that each layout moves and resizes and each colour change
 * repaints; both do nothing while there is no layer.
 */
#include "plindor/ui/widgets/ColorAreaWidget.h"

#include "2d/LayerColor.h"

namespace plindor {
namespace ui {

ColorAreaWidget::~ColorAreaWidget() = default;

void ColorAreaWidget::onInitialize() {
  _layer = cocos2d::LayerColor::create();
  if (!_layer) return;
  _layer->setCascadeColorEnabled(true);
  _layer->setCascadeOpacityEnabled(true);
  _layer->setAnchorPoint(cocos2d::Vec2::ZERO);
  // Layers ignore their anchor point by default. With that off, the zero anchor set above puts the
  // bottom-left corner on the position.
  _layer->setIgnoreAnchorPointForPosition(false);
  addChild(_layer.get());
}

void ColorAreaWidget::onLayout(const cocos2d::Rect& rect) {
  if (!_layer) return;
  _layer->setPosition(rect.origin);
  _layer->setContentSize(rect.size);
}

void ColorAreaWidget::onBackgroundColorChanged(const cocos2d::Color4B& color) {
  if (!_layer) return;
  // Color3B carries no alpha, so that part goes to the opacity: (255, 0, 0, 128) becomes red at
  // opacity 128.
  _layer->setColor(cocos2d::Color3B(color.r, color.g, color.b));
  _layer->setOpacity(color.a);
}

}  // namespace ui
}  // namespace plindor
