#pragma once

#include <string>

#include "base/Ref.h"
#include "qzutil/AudioType.h"

namespace qzutil {

class AudioPlayer;

// A named group of sounds with a limit on how many of its players may sound at once.
class SoundPool : public cocos2d::Ref {
 public:
  template <class T>
  static T* createSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate, int channels) {
    T* pool = new T();
    if (!pool->initSoundPool(name, maxStreams, type, sampleRate, channels)) {
      delete pool;
      return nullptr;
    }
    pool->autorelease();
    return pool;
  }

  ~SoundPool() override = default;

  virtual bool initSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate, int channels);
  virtual bool hasFreeAudioTrack();
  virtual void onSoundStarted(AudioPlayer* player);
  virtual void onSoundStopped(AudioPlayer* player);
  virtual void onSoundFinished(AudioPlayer* player);

  const std::string& getSoundPoolName() const { return name_; }
  int getMaxStreams() const { return maxStreams_; }
  AudioType getAudioType() const { return type_; }
  int getSampleRate() const { return sampleRate_; }
  int getChannelCount() const { return channels_; }
  // How many of the pool's players are counted as sounding (tests and diagnostics).
  int getActiveCount() const { return activeCount_; }

 protected:
  SoundPool() = default;

 private:
  std::string name_;
  int maxStreams_ = 0;
  AudioType type_ = AUDIO_TYPE_SFX;
  int sampleRate_ = 0;
  int channels_ = 0;
  int activeCount_ = 0;
};

}  // namespace qzutil
