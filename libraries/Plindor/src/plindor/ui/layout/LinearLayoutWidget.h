#pragma once

#include "plindor/ui/WidgetProperties.h"
#include "plindor/ui/layout/ChildAlignmentProperties.h"
#include "plindor/ui/layout/Layout.h"

namespace plindor {
namespace ui {

// Stacks its items in one column (top down) or one row (left to right) with a fixed gap, and
// moves the focus along that axis, wrapping round from one end to the other when cycle is set.
class LinearLayoutWidget : public Layout,
                           public IOrientationProperty,
                           public IChildHorizontalAlgignmentProperty,
                           public IChildVerticalAlgignmentProperty {
 public:
  void onCreate(Orientation value) { setOrientation(value); }

  void setGap(float gap);
  float getGap() const { return _gap; }
  // Only focus movement reads it, so it leaves the layout clean.
  void setCycle(bool cycle) { _cycle = cycle; }
  bool getCycle() const { return _cycle; }

  Widget* findFirstSelectableItem();
  Widget* findLastSelectableItem();

  Widget* findNextFocus(Widget* current, FocusDirection direction) override;
  using Widget::findNextFocus;

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  void onLayoutChildren(const cocos2d::Rect& rect) override;
  Command::Result onCommand(const Command& command) override;

  void onOrientationChanged(const Orientation&) override { invalidateLayout(); }
  void onChildHorizontalAlgignmentChanged(const HorizontalAlignment&) override { invalidateLayout(); }
  void onChildVerticalAlgignmentChanged(const VerticalAlignment&) override { invalidateLayout(); }

 private:
  bool isHorizontal() const { return getOrientation() == Orientation::Horizontal; }
  bool isVertical() const { return getOrientation() == Orientation::Vertical; }
  Widget* firstCatching(long from, FocusDirection direction);
  Widget* lastCatching(long before, FocusDirection direction);

  float _gap = 2.0f;
  bool _cycle = false;
};

extern const declarative::Property<LinearLayoutWidget, float> gap;
extern const declarative::Property<LinearLayoutWidget, bool> cycle;

}  // namespace ui
}  // namespace plindor
