#include "qzinternal/SingletonRegistry.h"

#include <algorithm>

#include "base/Ref.h"

namespace qzinternal {

SingletonRegistry SingletonRegistry::instance;
bool SingletonRegistry::sIsExiting = false;

SingletonRegistry::~SingletonRegistry() {
  // Only the process-wide registry goes at exit; a registry of its own may end any time.
  if (this == &instance) sIsExiting = true;
  releaseNewestFirst();
}

void SingletonRegistry::addSingleton(cocos2d::Ref* singleton, ForgetFunction forget) {
  singletons_.push_back(singleton);
  forgetters_.push_back(forget);
}

void SingletonRegistry::removeSingleton(cocos2d::Ref* singleton) {
  auto it = std::find(singletons_.begin(), singletons_.end(), singleton);
  if (it == singletons_.end()) return;
  forgetters_.erase(forgetters_.begin() + (it - singletons_.begin()));
  singletons_.erase(it);
}

void SingletonRegistry::removeAllSingletons() { releaseNewestFirst(); }

bool SingletonRegistry::isExiting() { return sIsExiting; }

void SingletonRegistry::releaseNewestFirst() {
  // A release may run a destructor that registers or purges another singleton, so the list is
  // re-read after every release instead of being walked with a saved iterator.
  while (!singletons_.empty()) {
    cocos2d::Ref* newest = singletons_.back();
    const ForgetFunction forget = forgetters_.back();
    singletons_.pop_back();
    forgetters_.pop_back();
    if (forget) forget();
    if (newest) newest->release();
  }
}

}  // namespace qzinternal
