#pragma once

#include "2d/LayerColor.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"
#include "plindor/ui/WidgetProperties.h"

namespace plindor {
namespace ui {

// Fills its whole area, inner border included, with one colour. The layer starts transparent
// and only a change of the background colour reaches it, so a colour area left at (or set to)
// the default opaque black shows nothing.
class ColorAreaWidget : public Widget, public IBackgroundColorProperty {
 public:
  ~ColorAreaWidget() override;

  void onCreate(const cocos2d::Color4B& color) { setBackgroundColor(color); }
  cocos2d::LayerColor* getColorLayer() const { return _layer.get(); }

  void onInitialize() override;

 protected:
  void onLayout(const cocos2d::Rect& rect) override;
  void onBackgroundColorChanged(const cocos2d::Color4B& color) override;

 private:
  CCPtr<cocos2d::LayerColor> _layer;
};

}  // namespace ui
}  // namespace plindor
