#pragma once

#include "plindor/ui/CCPtr.h"
#include "plindor/ui/WidgetFactory.h"
#include "plindor/ui/declarative/Property.h"

namespace plindor {
namespace ui {
namespace declarative {

// Creates a T and applies the given property values in order, so a later value for the same
// property wins. The setters run after post-initialisation, so notifications see a whole widget.
template <class T>
class WidgetBuilder {
 public:
  template <class... Values>
  explicit WidgetBuilder(const Values&... values) : _widget(Create<T>()) {
    if (!_widget) return;
    (values.applyTo(_widget.get()), ...);
  }

  const CCPtr<T>& get() const { return _widget; }
  operator CCPtr<T>() const { return _widget; }
  T* widget() const { return _widget.get(); }

 private:
  CCPtr<T> _widget;
};

}  // namespace declarative
}  // namespace ui
}  // namespace plindor
