#pragma once

#include <AL/al.h>

#include "qzutil/AudioPlayer.h"
#include "qzutil/IAudioResource.h"

namespace qzutil {

// One OpenAL source playing one decoded effect buffer.
class AudioPlayerOpenAL : public AudioPlayer, public IAudioResource {
 public:
  AudioPlayerOpenAL() = default;
  ~AudioPlayerOpenAL() override;

  bool initAudioPlayer(SoundPool* pool, const std::string& file) override;
  void play() override;
  void pause() override;
  void resume() override;
  void stop() override;
  float getDuration() override;
  void setVolume(float volume) override;
  void setStereoPosition(float position) override;
  void onFinished() override;
  void update() override;
  void destroyState() override;
  void restoreState() override;

  bool generateAlSource();
  void releaseAlSource();

  ALuint getSourceId() const { return source_; }
  float getEffectiveGain() const { return gain_; }

 private:
  ALuint source_ = 0;
  float gain_ = 0.0f;
  ALint savedPosition_ = 0;
  bool destroyed_ = false;
  bool registered_ = false;
};

}  // namespace qzutil
