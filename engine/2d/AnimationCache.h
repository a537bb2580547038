#pragma once

#include <string>

#include "base/Map.h"
#include "base/Ref.h"

namespace cocos2d {

class Animation;

// Animations by name. destroyInstance() drops them all; the next
// getInstance() starts with an empty cache.
class AnimationCache : public Ref {
 public:
  static AnimationCache* getInstance();
  static void destroyInstance();

  // Replaces an animation of the same name.
  void addAnimation(Animation* animation, const std::string& name);
  void removeAnimation(const std::string& name);
  // Null when missing.
  Animation* getAnimation(const std::string& name) const;
  size_t getAnimationCount() const { return _animations.size(); }

 private:
  Map<std::string, Animation*> _animations;
};

}  // namespace cocos2d
