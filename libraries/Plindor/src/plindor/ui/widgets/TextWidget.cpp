/*
 * Draws text through an engine label built from the widget's text, font, size and colour
 * properties. Changes made before the first measure are picked up when the label is created, and
 * later ones are passed to it directly. Text, font, font size and line limit changes also ask for
 * a new layout; a colour change does not, as it leaves the size alone. Measuring sets the label's
 * dimensions, so layout has nothing left to do.
 */
#include "plindor/ui/widgets/TextWidget.h"

#include "2d/Label.h"

namespace plindor {
namespace ui {

TextWidget::~TextWidget() = default;

void TextWidget::lazyCreateLabel() {
  if (_label) return;
  _label = cocos2d::Label::create(getText(), getFont(), static_cast<float>(getFontSize()), cocos2d::Size::ZERO,
                                  cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  if (!_label) return;
  const cocos2d::Color4B& color = getForegroundColor();
  _label->setColor(cocos2d::Color3B(color.r, color.g, color.b));
  _label->setOpacity(color.a);
  _label->setCascadeColorEnabled(true);
  _label->setCascadeOpacityEnabled(true);
  _label->setAnchorPoint(cocos2d::Vec2::ZERO);
  _label->setPosition(cocos2d::Vec2::ZERO);
  addChild(_label.get());
}

cocos2d::Size TextWidget::onMeasure(const LayoutConstraints& constraints) {
  lazyCreateLabel();
  if (!_label) return cocos2d::Size::ZERO;
  if (getMaxLines() == 1) {
    // Zero dimensions remove any wrapping left by an earlier multi-line measure.
    _label->setDimensions(0.0f, 0.0f);
    return _label->getContentSize();
  }
  // Height 0 lets the label grow with its wrapped lines. If 200 x 50 is offered and the text comes
  // out 80 high, it is set again at 200 x 50.
  _label->setDimensions(constraints.width, 0.0f);
  cocos2d::Size size = _label->getContentSize();
  if (size.height > constraints.height) {
    _label->setDimensions(constraints.width, constraints.height);
    size = _label->getContentSize();
  }
  return size;
}

void TextWidget::onLayout(const cocos2d::Rect&) {}

void TextWidget::onForegroundColorChanged(const cocos2d::Color4B& color) {
  if (!_label) return;
  _label->setColor(cocos2d::Color3B(color.r, color.g, color.b));
  _label->setOpacity(color.a);
}

void TextWidget::onTextChanged(const std::string& value) {
  if (_label) _label->setString(value);
  invalidateLayout();
}

void TextWidget::onFontChanged(const std::string& name) {
  if (_label) _label->setSystemFontName(name);
  invalidateLayout();
}

void TextWidget::onFontSizeChanged(const int32_t& fontSize) {
  if (_label) _label->setSystemFontSize(static_cast<float>(fontSize));
  invalidateLayout();
}

void TextWidget::onMaxLinesChanged(const int32_t&) { invalidateLayout(); }

void TextAreaWidget::onInitialize() {
  TextWidget::onInitialize();
  // Any value other than 1 makes onMeasure take the wrapping path.
  setMaxLines(-1);
}

}  // namespace ui
}  // namespace plindor
