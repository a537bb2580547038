#pragma once

#include <new>

#include "plindor/ui/CCPtr.h"

namespace plindor {
namespace ui {

// Two-phase creation of a widget: construct without throwing, init, autorelease; finish runs
// the post-initialisation hook and hands the widget out. Holds null when anything failed.
template <class T>
class WidgetFactory {
 public:
  WidgetFactory() : _widget(new (std::nothrow) T()) {
    if (!_widget) return;
    if (_widget->init()) {
      _widget->autorelease();
    } else {
      delete _widget;
      _widget = nullptr;
    }
  }
  WidgetFactory(const WidgetFactory&) = delete;
  WidgetFactory& operator=(const WidgetFactory&) = delete;

  T* get() const { return _widget; }

  CCPtr<T> finish() {
    if (_widget) _widget->onPostInitialize();
    return CCPtr<T>(_widget);
  }

 private:
  T* _widget;
};

template <class T>
CCPtr<T> Create() {
  WidgetFactory<T> factory;
  return factory.finish();
}

}  // namespace ui
}  // namespace plindor
