#pragma once

#include <string>

#include "base/Ref.h"
#include "qzutil/AudioType.h"

namespace qzutil {

class AudioPlayer;
class SoundPool;
class SoundResource;

// One way of making sound: creates the pools, resources and players of the audio types the
// engine hands it.
class SoundBackend : public cocos2d::Ref {
 public:
  template <class T>
  static T* createSoundBackend() {
    T* backend = new T();
    if (!backend->initSoundBackend()) {
      delete backend;
      return nullptr;
    }
    backend->autorelease();
    return backend;
  }

  ~SoundBackend() override = default;

  virtual bool initSoundBackend() = 0;
  virtual AudioPlayer* allocateAudioPlayer(const std::string& pool, const std::string& file) = 0;
  virtual SoundPool* allocateSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate,
                                       int channels) = 0;
  virtual SoundResource* allocateSoundResource(const std::string& pool, const std::string& file) = 0;
  virtual void onSystemPause() {}
  virtual void onSystemResume() {}

 protected:
  SoundBackend() = default;
};

}  // namespace qzutil
