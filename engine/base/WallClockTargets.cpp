#include "base/WallClockTargets.h"

#include <unordered_set>

namespace cocos2d {
namespace {

// Main thread only, like the action manager and the scheduler whose targets it names.
std::unordered_set<const void*>& targets() {
  static std::unordered_set<const void*> marked;
  return marked;
}

}  // namespace

void setWallClockTarget(const void* target, bool wallClock) {
  if (target == nullptr) return;
  if (wallClock) {
    targets().insert(target);
  } else {
    targets().erase(target);
  }
}

bool isWallClockTarget(const void* target) { return target != nullptr && targets().count(target) != 0; }

}  // namespace cocos2d
