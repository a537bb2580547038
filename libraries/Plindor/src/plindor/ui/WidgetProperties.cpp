/*
 * Defines the shader setter and the global property objects, which each wrap one interface's
 * setter so that a builder can apply it to a widget deriving from that interface. Calling such an
 * object with a value only makes a PropertyValue; the setter runs when that is applied.
 */
#include "plindor/ui/WidgetProperties.h"

#include "renderer/GLProgramState.h"

namespace plindor {
namespace ui {

// Compares pointers, so setting the same state object again is silent whatever changed inside it.
// The hook runs after the store, so getShader already agrees with its argument.
void IShaderProperty::setShader(cocos2d::GLProgramState* shader) {
  if (shader == _value.get()) return;
  _value = shader;
  onShaderChanged(_value.get());
}

// These are built by dynamic initialisation, so static initialisers in other translation units
// cannot count on them being ready.
const declarative::Property<ISizeProperty, cocos2d::Size> size(&ISizeProperty::setSize);
const declarative::Property<IMinSizeProperty, cocos2d::Size> min_size(&IMinSizeProperty::setMinSize);
const declarative::Property<IMaxSizeProperty, cocos2d::Size> max_size(&IMaxSizeProperty::setMaxSize);
const declarative::Property<IForegroundColorProperty, cocos2d::Color4B> foreground_color(
    &IForegroundColorProperty::setForegroundColor);
const declarative::Property<IBackgroundColorProperty, cocos2d::Color4B> background_color(
    &IBackgroundColorProperty::setBackgroundColor);
const declarative::Property<IFontProperty, std::string> font(&IFontProperty::setFont);
const declarative::Property<IFontSizeProperty, int32_t> font_size(&IFontSizeProperty::setFontSize);
const declarative::Property<ITextProperty, std::string> text(&ITextProperty::setText);
const declarative::Property<IMaxLinesProperty, int32_t> max_lines(&IMaxLinesProperty::setMaxLines);
const declarative::Property<IIDProperty, std::string> id(&IIDProperty::setID);
const declarative::Property<ITitleProperty, std::string> title(&ITitleProperty::setTitle);
const declarative::Property<IIconProperty, std::string> icon(&IIconProperty::setIcon);
const declarative::Property<IImageProperty, std::string> image(&IImageProperty::setImage);
const declarative::Property<IOnActionProperty, IOnActionProperty::Action> on_action(&IOnActionProperty::setOnAction);
// The value is a raw pointer: a PropertyValue waiting to be applied does not keep the shader state
// alive.
const declarative::Property<IShaderProperty, cocos2d::GLProgramState*> shader(&IShaderProperty::setShader);
const declarative::Property<IOrientationProperty, Orientation> orientation(&IOrientationProperty::setOrientation);

}  // namespace ui
}  // namespace plindor
