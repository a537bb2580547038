/*
 * Stores the names of one look and turns them into frames on request through the shared cache.
 */
#include "ui/buttons/components/SpriteFrameSet.h"

#include "2d/SpriteFrameCache.h"

SpriteFrameSet SpriteFrameSet::create(const std::string& defaultName, const std::string& hooverName,
                                      const std::string& selectedName, const std::string& key) {
  SpriteFrameSet set;
  set.key_ = key;
  set.defaultName_ = defaultName;
  set.hooverName_ = hooverName;
  set.selectedName_ = selectedName;
  return set;
}

cocos2d::SpriteFrame* SpriteFrameSet::lookUp(const std::string& name) {
  // An empty name stands for no frame and is answered without asking the cache.
  if (name.empty()) return nullptr;
  return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}
