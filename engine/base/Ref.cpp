#include "base/Ref.h"

#include "base/AutoreleasePool.h"

namespace cocos2d {

Ref::Ref() = default;

Ref::~Ref() {
  // Deleting outright (a singleton's purge, say) must not leave the pool a dangling entry.
  if (_pendingAutoreleases > 0) AutoreleasePool::forgetEverywhere(this);
}

void Ref::retain() {
  CCASSERT(_referenceCount > 0, "retain of an object whose count already reached zero");
  ++_referenceCount;
}

void Ref::release() {
  CCASSERT(_referenceCount > 0, "release of an object whose count already reached zero");
  if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
  PoolManager::getInstance()->getCurrentPool()->addObject(this);
  return this;
}

}  // namespace cocos2d
