#pragma once

#include <cstddef>
#include <vector>

namespace cocos2d {

class Ref;

// The objects whose autorelease() is owed a release at the end of the current frame.
class AutoreleasePool {
 public:
  AutoreleasePool() = default;
  ~AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  void addObject(Ref* object);
  // Releases every queued entry once. Objects autoreleased while draining (by a destructor,
  // say) wait for the next drain.
  void clear();
  bool contains(Ref* object) const;
  size_t getObjectCount() const { return _objects.size(); }
  bool isClearing() const { return _clearing; }

 private:
  friend class Ref;
  // Drops every entry of an object that is being deleted directly.
  void forget(Ref* object);
  static void forgetEverywhere(Ref* object);

  std::vector<Ref*> _objects;
  std::vector<Ref*> _draining;
  bool _clearing = false;
};

// Owns the one pool of the main loop; the director drains it after each drawn frame.
class PoolManager {
 public:
  static PoolManager* getInstance();
  static void destroyInstance();

  AutoreleasePool* getCurrentPool() { return &_pool; }
  bool isObjectInPools(Ref* object) const { return _pool.contains(object); }

 private:
  PoolManager() = default;
  AutoreleasePool _pool;
};

// Worker threads on the phone wrapped their work in a pool of their own; here engine objects
// are created on the main thread only, so there is nothing to set up.
class ThreadHelper {
 public:
  static void* createAutoreleasePool() { return nullptr; }
  static void releaseAutoreleasePool(void*) {}
};

}  // namespace cocos2d
