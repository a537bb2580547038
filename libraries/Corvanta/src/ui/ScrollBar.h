#pragma once

#include "2d/Node.h"
#include "math/Rect.h"

namespace cocos2d {
class EventMouse;
}

// StandIn: the vertical scroll bar of the shared menus, narrowed to what a scroll layer asks of
// it; the menu-frame issue builds the bar itself in place of these two operations.
class ScrollBar : public cocos2d::Node {
 public:
  ~ScrollBar() override = default;

  // The bar's rectangle in its own node space.
  virtual cocos2d::Rect getScrollBarRect() = 0;
  // Moves the handle for one wheel event and tells the bar's owner.
  virtual void handleMouseScroll(cocos2d::EventMouse* event) = 0;

 protected:
  ScrollBar() = default;
};
