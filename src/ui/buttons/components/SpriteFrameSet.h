#pragma once

#include <string>

namespace cocos2d {
class SpriteFrame;
}

// The frames of one look of a button, by name: the default one, the one shown while pressed
// ("hoover") and the one shown while highlighted ("selected"). Frames are looked up at each
// call, so a sheet loaded later is found.
class SpriteFrameSet {
 public:
  static SpriteFrameSet create(const std::string& defaultName, const std::string& hooverName,
                               const std::string& selectedName, const std::string& key);

  // Null when the cache has no frame of that name.
  cocos2d::SpriteFrame* getDefaultSpriteFrame() const { return lookUp(defaultName_); }
  cocos2d::SpriteFrame* getHooverSpriteFrame() const { return lookUp(hooverName_); }
  cocos2d::SpriteFrame* getSelectedSpriteFrame() const { return lookUp(selectedName_); }
  const std::string& getKey() const { return key_; }
  const std::string& getDefaultName() const { return defaultName_; }

 private:
  static cocos2d::SpriteFrame* lookUp(const std::string& name);

  std::string key_;
  std::string defaultName_;
  std::string hooverName_;
  std::string selectedName_;
};
