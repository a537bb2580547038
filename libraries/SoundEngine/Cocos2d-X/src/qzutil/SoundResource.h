#pragma once

#include <string>

#include "base/Ref.h"

namespace qzutil {

class SoundPool;

// The loaded data of one sound file for one pool; the base holds only the bare sound name.
class SoundResource : public cocos2d::Ref {
 public:
  template <class T>
  static T* createFromFile(SoundPool* pool, const std::string& file) {
    T* resource = new T();
    if (!resource->initWithFile(pool, file)) {
      delete resource;
      return nullptr;
    }
    resource->autorelease();
    return resource;
  }

  ~SoundResource() override = default;

  virtual bool initWithFile(SoundPool* pool, const std::string& file);

  const std::string& getFileName() const { return fileName_; }

  SoundResource() = default;

 private:
  std::string fileName_;
};

}  // namespace qzutil
