#pragma once

#include <cstddef>
#include <utility>

namespace plindor {
namespace ui {

// Holds one reference to an engine object. A new object is retained before the old one is
// released, so assigning the object already held is safe.
template <class T>
class CCPtr {
 public:
  CCPtr() = default;
  CCPtr(std::nullptr_t) {}
  CCPtr(T* object) { reset(object); }
  CCPtr(const CCPtr& other) { reset(other._object); }
  CCPtr(CCPtr&& other) noexcept : _object(other._object) { other._object = nullptr; }
  template <class U>
  CCPtr(const CCPtr<U>& other) {
    reset(other.get());
  }
  ~CCPtr() { reset(nullptr); }

  CCPtr& operator=(const CCPtr& other) {
    reset(other._object);
    return *this;
  }
  CCPtr& operator=(CCPtr&& other) noexcept {
    if (this != &other) {
      reset(nullptr);
      std::swap(_object, other._object);
    }
    return *this;
  }
  CCPtr& operator=(T* object) {
    reset(object);
    return *this;
  }

  void reset(T* object) {
    if (object) object->retain();
    T* old = _object;
    _object = object;
    if (old) old->release();
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }
  operator T*() const { return _object; }

 private:
  T* _object = nullptr;
};

}  // namespace ui
}  // namespace plindor
