#include "base/AutoreleasePool.h"

#include <algorithm>

#include "base/Ref.h"

namespace cocos2d {

namespace {

PoolManager* g_poolManager = nullptr;

}  // namespace

AutoreleasePool::~AutoreleasePool() { clear(); }

void AutoreleasePool::addObject(Ref* object) {
  if (!object) return;
  ++object->_pendingAutoreleases;
  _objects.push_back(object);
}

void AutoreleasePool::clear() {
  if (_clearing) return;
  _clearing = true;
  _draining.swap(_objects);
  // Indexed, not iterated: a release can delete an object that is queued again further on,
  // and its destructor blanks those entries through forget().
  for (size_t i = 0; i < _draining.size(); ++i) {
    Ref* object = _draining[i];
    if (!object) continue;
    _draining[i] = nullptr;
    --object->_pendingAutoreleases;
    object->release();
  }
  _draining.clear();
  _clearing = false;
}

bool AutoreleasePool::contains(Ref* object) const {
  if (!object) return false;
  return std::find(_objects.begin(), _objects.end(), object) != _objects.end() ||
         std::find(_draining.begin(), _draining.end(), object) != _draining.end();
}

void AutoreleasePool::forget(Ref* object) {
  _objects.erase(std::remove(_objects.begin(), _objects.end(), object), _objects.end());
  std::replace(_draining.begin(), _draining.end(), object, static_cast<Ref*>(nullptr));
  object->_pendingAutoreleases = 0;
}

void AutoreleasePool::forgetEverywhere(Ref* object) {
  if (g_poolManager) g_poolManager->getCurrentPool()->forget(object);
}

PoolManager* PoolManager::getInstance() {
  if (!g_poolManager) g_poolManager = new PoolManager();
  return g_poolManager;
}

void PoolManager::destroyInstance() {
  PoolManager* manager = g_poolManager;
  if (!manager) return;
  // Drained while still reachable, so that destructors which autorelease find this pool and
  // objects deleted mid-drain can cancel their remaining entries.
  while (manager->_pool.getObjectCount() > 0) manager->_pool.clear();
  g_poolManager = nullptr;
  delete manager;
}

}  // namespace cocos2d
