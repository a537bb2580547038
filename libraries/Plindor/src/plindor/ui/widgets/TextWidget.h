#pragma once

#include <string>

#include "2d/Label.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"
#include "plindor/ui/WidgetProperties.h"

namespace plindor {
namespace ui {

// Foreground colour, font and font size of a text.
class ITextStyle : public IForegroundColorProperty, public IFontProperty, public IFontSizeProperty {
 public:
  ~ITextStyle() override = default;
};

// A label in the engine's text rendering: one line at its natural width when max lines is 1,
// otherwise wrapped at the offered width and cut to the offered height. The label is made at
// the first measure (TrueType when the font names an existing file, else the system font).
class TextWidget : public Widget, public ITextProperty, public ITextStyle, public IMaxLinesProperty {
 public:
  ~TextWidget() override;

  void onCreate(const std::string& value) { setText(value); }
  void lazyCreateLabel();
  cocos2d::Label* getLabel() const { return _label.get(); }

 protected:
  cocos2d::Size onMeasure(const LayoutConstraints& constraints) override;
  void onLayout(const cocos2d::Rect& rect) override;
  void onForegroundColorChanged(const cocos2d::Color4B& color) override;
  void onTextChanged(const std::string& value) override;
  void onFontChanged(const std::string& name) override;
  void onFontSizeChanged(const int32_t& fontSize) override;
  void onMaxLinesChanged(const int32_t& lines) override;

 private:
  CCPtr<cocos2d::Label> _label;
};

// A text widget that wraps without a limit on the number of lines.
class TextAreaWidget : public TextWidget {
 public:
  void onInitialize() override;
};

}  // namespace ui
}  // namespace plindor
