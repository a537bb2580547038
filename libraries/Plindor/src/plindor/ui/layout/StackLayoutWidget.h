#pragma once

#include "plindor/ui/layout/Layout.h"

namespace plindor {
namespace ui {

// All items on the same rectangle, the last one on top; focus goes to the topmost that takes it.
class StackLayoutWidget : public Layout {
 public:
  Widget* findNextFocus(Widget* current, FocusDirection direction) override;
  using Widget::findNextFocus;

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  void onLayoutChildren(const cocos2d::Rect& rect) override;
};

}  // namespace ui
}  // namespace plindor
