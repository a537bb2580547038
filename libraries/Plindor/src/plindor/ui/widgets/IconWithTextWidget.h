#pragma once

#include <string>

#include "2d/Sprite.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"
#include "plindor/ui/WidgetProperties.h"
#include "plindor/ui/widgets/TextWidget.h"

namespace plindor {
namespace ui {

// An optional icon at the left with a text beside it. The icon area and the text area may be
// given fixed widths (0: as wide as what they show). The text widget is made by the first text
// or style change; until then the row measures as its icon alone.
class IconWithTextWidgetBase : public Widget, public IIconProperty, public ITextStyle {
 public:
  ~IconWithTextWidgetBase() override;

  void setIconAreaWidth(float width);
  float getIconAreaWidth() const { return _iconAreaWidth; }
  void setTextAreaWidth(float width);
  float getTextAreaWidth() const { return _textAreaWidth; }

  cocos2d::Sprite* getIconNode() const { return _icon.get(); }
  TextWidget* getTextWidget();
  // The text widget if it was made, without making it.
  TextWidget* peekTextWidget() const { return _text.get(); }

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  void onLayoutChildren(const cocos2d::Rect& rect) override;
  void onIconChanged(const std::string& name) override;
  void onForegroundColorChanged(const cocos2d::Color4B& color) override;
  void onFontChanged(const std::string& name) override;
  void onFontSizeChanged(const int32_t& fontSize) override;
  // Where the text widget comes from (tests give one of a known size).
  virtual CCPtr<TextWidget> makeTextWidget();

 private:
  void dropIcon();

  float _iconAreaWidth = 0.0f;
  float _textAreaWidth = 0.0f;
  CCPtr<cocos2d::Sprite> _icon;
  CCPtr<TextWidget> _text;
};

class IconWithTextWidget : public IconWithTextWidgetBase, public ITextProperty {
 protected:
  void onTextChanged(const std::string& value) override;
};

}  // namespace ui
}  // namespace plindor
