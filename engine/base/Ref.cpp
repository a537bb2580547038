#include "base/Ref.h"

#include "base/AutoreleasePool.h"

namespace cocos2d {

Ref::Ref() = default;

Ref::~Ref() {
  // Deleting outright (a singleton's purge, say) must not leave the pool a dangling entry.
  if (_pendingAutoreleases > 0) AutoreleasePool::forgetEverywhere(this);
}

Ref* Ref::autorelease() {
  PoolManager::getInstance()->getCurrentPool()->addObject(this);
  return this;
}

}  // namespace cocos2d
