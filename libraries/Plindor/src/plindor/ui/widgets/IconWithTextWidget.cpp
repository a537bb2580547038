/*
 * Shows one engine sprite and one child text widget in a row. Icon changes act on the sprite
 * directly, while text and style changes are passed to the text widget, which is created on
 * demand. Measuring adds the widths of the parts present and takes the larger height; layout then
 * aligns each part within the content rectangle independently. Layout uses the text's measured
 * size, so measuring has to come first.
 */
#include "plindor/ui/widgets/IconWithTextWidget.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "plindor/ui/declarative/WidgetBuilder.h"

namespace plindor {
namespace ui {

IconWithTextWidgetBase::~IconWithTextWidgetBase() = default;

void IconWithTextWidgetBase::setIconAreaWidth(float width) {
  if (width == _iconAreaWidth) return;
  _iconAreaWidth = width;
  invalidateLayout();
}

void IconWithTextWidgetBase::setTextAreaWidth(float width) {
  if (width == _textAreaWidth) return;
  _textAreaWidth = width;
  invalidateLayout();
}

// Text and style changes all come through here, so the first of them creates and attaches the
// widget. The result is null when makeTextWidget gives none, which is why callers test it.
TextWidget* IconWithTextWidgetBase::getTextWidget() {
  if (!_text) {
    _text = makeTextWidget();
    if (!_text) return nullptr;
    attachChildWidget(_text.get());
    invalidateLayout();
  }
  return _text.get();
}

CCPtr<TextWidget> IconWithTextWidgetBase::makeTextWidget() { return declarative::WidgetBuilder<TextWidget>().get(); }

void IconWithTextWidgetBase::dropIcon() {
  if (!_icon) return;
  // The sprite was added with addChild as a plain node, not attached as a child widget, so it
  // leaves through the engine call.
  _icon->removeFromParentAndCleanup(true);
  _icon = nullptr;
}

void IconWithTextWidgetBase::onIconChanged(const std::string& name) {
  // A frame the cache does not know removes the icon, as an empty name does.
  cocos2d::SpriteFrame* frame =
      name.empty() ? nullptr : cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    dropIcon();
  } else if (_icon) {
    // Swapping the frame keeps the existing sprite with its anchor and its place in the node tree.
    _icon->setSpriteFrame(frame);
  } else {
    _icon = cocos2d::Sprite::createWithSpriteFrame(frame);
    if (_icon) {
      // Layout positions the sprite by the midpoint of its area, which needs a centred anchor.
      _icon->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      addChild(_icon.get());
    }
  }
  invalidateLayout();
}

void IconWithTextWidgetBase::onForegroundColorChanged(const cocos2d::Color4B& color) {
  if (TextWidget* text = getTextWidget()) text->setForegroundColor(color);
}

void IconWithTextWidgetBase::onFontChanged(const std::string& name) {
  if (TextWidget* text = getTextWidget()) text->setFont(name);
}

void IconWithTextWidgetBase::onFontSizeChanged(const int32_t& fontSize) {
  if (TextWidget* text = getTextWidget()) text->setFontSize(fontSize);
}

cocos2d::Size IconWithTextWidgetBase::onMeasureChildren(const LayoutConstraints& constraints) {
  cocos2d::Size size;
  if (_icon) {
    const cocos2d::Size& icon = _icon->getContentSize();
    size.width += _iconAreaWidth != 0.0f ? _iconAreaWidth : icon.width;
    size.height = std::max(size.height, icon.height);
  }
  if (_text) {
    const float width = _textAreaWidth != 0.0f ? _textAreaWidth : constraints.width;
    const cocos2d::Size text = _text->measure(LayoutConstraints(width, constraints.height));
    // The text area width acts as a lower bound: an icon area of 40 with a text area of 100 gives
    // 140 for a text 60 wide, but 160 for one 120 wide.
    size.width += std::max(_textAreaWidth, text.width);
    size.height = std::max(size.height, text.height);
  }
  return size;
}

void IconWithTextWidgetBase::onLayoutChildren(const cocos2d::Rect& rect) {
  if (_icon) {
    cocos2d::Rect area(cocos2d::Vec2::ZERO, _icon->getContentSize());
    // Widening the area, not the sprite, centres the icon in it: an area from x 0 to 40 puts the
    // sprite's middle at x 20, whatever its own width.
    if (_iconAreaWidth != 0.0f) area.size.width = _iconAreaWidth;
    area = applyAlignment(area, rect, VerticalAlignment::Center);
    _icon->setPosition(cocos2d::Vec2(area.getMidX(), area.getMidY()));
  }
  if (_text) {
    cocos2d::Rect area(cocos2d::Vec2::ZERO, _text->getMeasuredOuterSize());
    // Without an icon the text has the row to itself, so its fallback is the centre instead of the
    // right side.
    const HorizontalAlignment fallback = _icon ? HorizontalAlignment::Right : HorizontalAlignment::Center;
    area = applyAlignment(area, rect, _text->getHorizontalAlignment(), fallback);
    area = applyAlignment(area, rect, _text->getVerticalAlignment(), VerticalAlignment::Center);
    _text->layout(area);
  }
}

void IconWithTextWidget::onTextChanged(const std::string& value) {
  if (TextWidget* text = getTextWidget()) text->setText(value);
}

}  // namespace ui
}  // namespace plindor
