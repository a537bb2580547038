#pragma once

#include <AL/al.h>

#include <array>

#include "qzutil/AudioPlayer.h"
#include "qzutil/IAudioResource.h"

struct stb_vorbis;

namespace qzutil {

// A music player that decodes its track into eight rotating OpenAL buffers as it plays.
class AudioPlayerOpenALStream : public AudioPlayer, public IAudioResource {
 public:
  static constexpr int BUFFER_COUNT = 8;

  AudioPlayerOpenALStream() = default;
  ~AudioPlayerOpenALStream() override;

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
  void cleanupAfterPlay() override;
  void destroyState() override;
  void restoreState() override;

  bool generateAlSource();
  void releaseAlSource();
  void prepareBuffers();

  ALuint getSourceId() const { return source_; }

 private:
  ALuint source_ = 0;
  std::array<ALuint, BUFFER_COUNT> buffers_{};
  stb_vorbis* handle_ = nullptr;
  float gain_ = 0.0f;
  bool destroyed_ = false;
  bool registered_ = false;
};

}  // namespace qzutil
