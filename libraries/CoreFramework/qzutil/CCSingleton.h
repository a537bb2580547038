#pragma once

#include "base/Ref.h"
#include "qzinternal/SingletonRegistry.h"

namespace qzutil {

// Lazily created process-wide instance of T (which also derives from cocos2d::Ref). The
// instance is registered with the singleton registry, which releases it at process exit.
// With callInit the new instance's init() runs once, after it is already visible.
template <class T, bool callInit = false>
class CCSingleton {
 public:
  virtual ~CCSingleton() {}

  static T* sharedInstance() {
    if (sharedInstance_) return sharedInstance_;
    T* created = new T();
    sharedInstance_ = created;
    if (callInit) initInstance(created);
    // init() may have purged the instance it was running on; registering the freed pointer
    // would make the registry release it a second time at exit.
    if (sharedInstance_ != created) return sharedInstance_;
    qzinternal::SingletonRegistry::instance.addSingleton(static_cast<cocos2d::Ref*>(created), &forgetInstance);
    return created;
  }

  static void purgeInstance() {
    T* doomed = sharedInstance_;
    // Cleared before the delete so that code run by the destructor sees no instance and a
    // purge from inside the instance's own callback cannot delete it twice.
    sharedInstance_ = nullptr;
    qzinternal::SingletonRegistry::instance.removeSingleton(static_cast<cocos2d::Ref*>(doomed));
    delete doomed;
  }

  static bool hasInstance() { return sharedInstance_ != nullptr; }

 protected:
  static T* sharedInstance_;

 private:
  template <class U>
  static auto initInstance(U* instance) -> decltype(instance->init(), void()) {
    instance->init();
  }
  static void initInstance(...) {}
  // The registry releases the instance at exit: destructors that run after it (or during it)
  // must see no instance rather than a freed one.
  static void forgetInstance() { sharedInstance_ = nullptr; }
};

template <class T, bool callInit>
T* CCSingleton<T, callInit>::sharedInstance_ = nullptr;

}  // namespace qzutil
