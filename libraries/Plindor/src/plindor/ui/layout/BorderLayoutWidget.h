/*
 * Holds one counted reference per place beside the attached child itself; the setters share place,
 * which changes both and invalidates the layout. onMeasureChildren has to come before
 * onLayoutChildren, which works from the measured sizes. The focus overrides read the same five
 * slots.
 */
#pragma once

#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

// Up to five children in named places: the four borders take their measured size, the centre
// gets what is left. The corners stay empty.
class BorderLayoutWidget : public Widget {
 public:
  // Null empties the place, and a widget already there is detached first.
  void setCenterWidget(Widget* widget) { place(_center, widget); }
  void setLeftWidget(Widget* widget) { place(_left, widget); }
  void setRightWidget(Widget* widget) { place(_right, widget); }
  void setTopWidget(Widget* widget) { place(_top, widget); }
  void setBottomWidget(Widget* widget) { place(_bottom, widget); }
  // The getters return borrowed pointers, null for an empty place.
  Widget* getCenterWidget() const { return _center.get(); }
  Widget* getLeftWidget() const { return _left.get(); }
  Widget* getRightWidget() const { return _right.get(); }
  Widget* getTopWidget() const { return _top.get(); }
  Widget* getBottomWidget() const { return _bottom.get(); }

  // A null current means that the focus is entering from outside, and findEntering picks the
  // child.
  Widget* findNextFocus(Widget* current, FocusDirection direction) override;
  using Widget::findNextFocus;

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  void onLayoutChildren(const cocos2d::Rect& rect) override;

 private:
  // Takes the slot by reference, since it replaces the pointer held there.
  void place(CCPtr<Widget>& slot, Widget* widget);
  Widget* findEntering(FocusDirection direction);

  CCPtr<Widget> _center;
  CCPtr<Widget> _left;
  CCPtr<Widget> _right;
  CCPtr<Widget> _top;
  CCPtr<Widget> _bottom;
};

extern const declarative::Property<BorderLayoutWidget, Widget*> center_widget;
extern const declarative::Property<BorderLayoutWidget, Widget*> border_top_widget;
extern const declarative::Property<BorderLayoutWidget, Widget*> border_left_widget;
extern const declarative::Property<BorderLayoutWidget, Widget*> border_right_widget;
extern const declarative::Property<BorderLayoutWidget, Widget*> border_bottom_widget;

}  // namespace ui
}  // namespace plindor
