#include "base/Ref.h"

#include "base/AutoreleasePool.h"

namespace cocos2d {

Ref::ScriptObjectFreedHook Ref::_scriptObjectFreedHook = nullptr;

Ref::Ref() = default;

Ref::~Ref() {
  if (_scriptObject && _scriptObjectFreedHook != nullptr) _scriptObjectFreedHook(this);
  // Deleting outright (a singleton's purge, say) must not leave the pool a dangling entry.
  if (_pendingAutoreleases > 0) AutoreleasePool::forgetEverywhere(this);
}

Ref* Ref::autorelease() {
  PoolManager::getInstance()->getCurrentPool()->addObject(this);
  return this;
}

}  // namespace cocos2d
