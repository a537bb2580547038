#pragma once

#include "plindor/ui/WidgetProperties.h"
#include "plindor/ui/widgets/ContentWidget.h"

namespace plindor {
namespace ui {

// A content widget with a size and a minimum size. The size widens the space offered to the
// content; the frame measures as its content plus inner border, never below the minimum.
class FrameWidget : public ContentWidget, public ISizeProperty, public IMinSizeProperty {
 public:
  void onCreate(const cocos2d::Size& value) { setSize(value); }

 protected:
  cocos2d::Size onMeasure(const LayoutConstraints& constraints) override;
  void onContentChanged(Widget*, Widget*) override { invalidateLayout(); }
  void onSizeChanged(const cocos2d::Size&) override { invalidateLayout(); }
  void onMinSizeChanged(const cocos2d::Size&) override { invalidateLayout(); }
};

}  // namespace ui
}  // namespace plindor
