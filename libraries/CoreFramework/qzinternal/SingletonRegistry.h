#pragma once

#include <vector>

namespace cocos2d {
class Ref;
}

namespace qzinternal {

// Remembers every framework singleton in creation order and releases them newest first when
// the process exits, so a singleton created by another one's constructor outlives it.
class SingletonRegistry {
 public:
  SingletonRegistry() = default;
  ~SingletonRegistry();
  SingletonRegistry(const SingletonRegistry&) = delete;
  SingletonRegistry& operator=(const SingletonRegistry&) = delete;

  // Called just before the registry releases its entry, so the singleton's accessor stops
  // handing out an object that is about to go.
  using ForgetFunction = void (*)();

  void addSingleton(cocos2d::Ref* singleton, ForgetFunction forget = nullptr);
  // Forgets the first entry equal to singleton without releasing it; unknown pointers are ignored.
  void removeSingleton(cocos2d::Ref* singleton);
  void removeAllSingletons();

  const std::vector<cocos2d::Ref*>& getSingletons() const { return singletons_; }

  static bool isExiting();

  static SingletonRegistry instance;

 private:
  void releaseNewestFirst();

  std::vector<cocos2d::Ref*> singletons_;
  std::vector<ForgetFunction> forgetters_;  // one per entry of singletons_
  static bool sIsExiting;
};

}  // namespace qzinternal
