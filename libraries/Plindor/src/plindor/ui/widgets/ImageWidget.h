#pragma once

#include <string>

#include "2d/Sprite.h"
#include "ui/Scale9Sprite.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"
#include "plindor/ui/WidgetProperties.h"

namespace plindor {
namespace ui {

// One sprite frame of the shared cache at its natural size, bottom-left at the widget's origin.
// A name the cache does not know shows nothing and measures 0 x 0.
class ImageWidget : public Widget, public IImageProperty {
 public:
  ~ImageWidget() override;

  void onCreate(const std::string& name) { setImage(name); }
  cocos2d::Sprite* getSprite() const { return _sprite.get(); }

  void onInitialize() override;

 protected:
  cocos2d::Size onMeasure(const LayoutConstraints& constraints) override;
  void onLayout(const cocos2d::Rect& rect) override;
  void onImageChanged(const std::string& name) override;

 private:
  CCPtr<cocos2d::Sprite> _sprite;
};

// One sprite frame as a nine-patch stretched over the widget's whole area. Before its first
// known frame it has no sprite and measures 0 x 0.
class ImageNinePatchWidget : public Widget, public IImageProperty {
 public:
  ~ImageNinePatchWidget() override;

  void onCreate(const std::string& name) { setImage(name); }
  cocos2d::ui::Scale9Sprite* getNinePatch() const { return _ninePatch.get(); }

 protected:
  cocos2d::Size onMeasure(const LayoutConstraints& constraints) override;
  void onLayout(const cocos2d::Rect& rect) override;
  void onImageChanged(const std::string& name) override;

 private:
  CCPtr<cocos2d::ui::Scale9Sprite> _ninePatch;
};

}  // namespace ui
}  // namespace plindor
