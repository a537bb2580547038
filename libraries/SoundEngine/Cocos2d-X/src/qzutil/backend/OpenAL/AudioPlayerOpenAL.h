/*
 * Declares the effect player, which adds its own initialisation, playback, frame update and device
 * drop and restore to the OpenAL source that the base class owns, with two private fields kept
 * between calls.
 */
#pragma once

#include <AL/al.h>

#include "qzutil/backend/OpenAL/OpenALSourcePlayer.h"

namespace qzutil {

// One OpenAL source playing one decoded effect buffer.
class AudioPlayerOpenAL : public OpenALSourcePlayer {
 public:
  AudioPlayerOpenAL() = default;
  ~AudioPlayerOpenAL() override;

  bool initAudioPlayer(SoundPool* pool, const std::string& file) override;
  void play() override;
  void stop() override;
  float getDuration() override;
  void update() override;
  void destroyState() override;
  void restoreState() override;

  bool generateAlSource();

 private:
  ALint savedPosition_ = 0;
  bool destroyed_ = false;
};

}  // namespace qzutil
