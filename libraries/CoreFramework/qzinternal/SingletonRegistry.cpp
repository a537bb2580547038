#include "qzinternal/SingletonRegistry.h"

#include <algorithm>

#include "base/Ref.h"

namespace qzinternal {

SingletonRegistry SingletonRegistry::instance;
bool SingletonRegistry::sIsExiting = false;

SingletonRegistry::~SingletonRegistry() {
  sIsExiting = true;
  releaseNewestFirst();
}

void SingletonRegistry::addSingleton(cocos2d::Ref* singleton) { singletons_.push_back(singleton); }

void SingletonRegistry::removeSingleton(cocos2d::Ref* singleton) {
  auto it = std::find(singletons_.begin(), singletons_.end(), singleton);
  if (it != singletons_.end()) singletons_.erase(it);
}

void SingletonRegistry::removeAllSingletons() { releaseNewestFirst(); }

bool SingletonRegistry::isExiting() { return sIsExiting; }

void SingletonRegistry::releaseNewestFirst() {
  // A release may run a destructor that registers or purges another singleton, so the list is
  // re-read after every release instead of being walked with a saved iterator.
  while (!singletons_.empty()) {
    cocos2d::Ref* newest = singletons_.back();
    singletons_.pop_back();
    if (newest) newest->release();
  }
}

}  // namespace qzinternal
