#pragma once

#include <functional>
#include <utility>

namespace plindor {
namespace ui {
namespace declarative {

template <class C, class V>
class Property;

// One property object paired with one value, ready to be applied to a widget.
template <class C, class V>
struct PropertyValue {
  const Property<C, V>& property;
  V value;

  template <class T>
  void applyTo(T* widget) const {
    property.apply(static_cast<C*>(widget), value);
  }
};

// A settable property of target class C (a property interface or a widget class) with value
// type V. The global property objects are built once at load and never change:
//   WidgetBuilder<FrameWidget> frame(min_size(cocos2d::Size(100, 40)), content(inner));
template <class C, class V>
class Property {
 public:
  using Setter = std::function<void(C*, V)>;

  explicit Property(Setter setter) : _setter(std::move(setter)) {}
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;

  void apply(C* target, V value) const { _setter(target, std::move(value)); }

  PropertyValue<C, V> operator()(V value) const { return PropertyValue<C, V>{*this, std::move(value)}; }

 private:
  Setter _setter;
};

}  // namespace declarative
}  // namespace ui
}  // namespace plindor
