#pragma once

#include "plindor/ui/WidgetTypes.h"
#include "plindor/ui/declarative/Property.h"

namespace plindor {
namespace ui {

// The alignment a layout gives the items that have none of their own. The class and operation
// names keep their established spelling; the property objects are spelt correctly.
class IChildHorizontalAlgignmentProperty {
 public:
  virtual ~IChildHorizontalAlgignmentProperty() = default;
  void setChildHorizontalAlgignment(HorizontalAlignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    onChildHorizontalAlgignmentChanged(_alignment);
  }
  HorizontalAlignment getChildHorizontalAlgignment() const { return _alignment; }

 protected:
  virtual void onChildHorizontalAlgignmentChanged(const HorizontalAlignment&) {}

 private:
  HorizontalAlignment _alignment = HorizontalAlignment::Left;
};

class IChildVerticalAlgignmentProperty {
 public:
  virtual ~IChildVerticalAlgignmentProperty() = default;
  void setChildVerticalAlgignment(VerticalAlignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    onChildVerticalAlgignmentChanged(_alignment);
  }
  VerticalAlignment getChildVerticalAlgignment() const { return _alignment; }

 protected:
  virtual void onChildVerticalAlgignmentChanged(const VerticalAlignment&) {}

 private:
  VerticalAlignment _alignment = VerticalAlignment::Top;
};

extern const declarative::Property<IChildHorizontalAlgignmentProperty, HorizontalAlignment> child_horizontal_alignment;
extern const declarative::Property<IChildVerticalAlgignmentProperty, VerticalAlignment> child_vertical_alignment;

}  // namespace ui
}  // namespace plindor
