/*
 * Raises the offered constraints before the base class measures, then holds the result to the
 * minimum.
 */
#include "plindor/ui/widgets/FrameWidget.h"

#include <algorithm>

namespace plindor {
namespace ui {

cocos2d::Size FrameWidget::onMeasure(const LayoutConstraints& constraints) {
  const cocos2d::Size& own = getSize();
  const cocos2d::Size& minimum = getMinSize();
  // Taken per axis: with 100 offered, size 150 and minimum 120, the base class measures against
  // 150, and a result of 90 is returned as 120.
  const LayoutConstraints raised(std::max({constraints.width, own.width, minimum.width}),
                                 std::max({constraints.height, own.height, minimum.height}));
  const cocos2d::Size measured = Widget::onMeasure(raised);
  return cocos2d::Size(std::max(measured.width, minimum.width), std::max(measured.height, minimum.height));
}

}  // namespace ui
}  // namespace plindor
