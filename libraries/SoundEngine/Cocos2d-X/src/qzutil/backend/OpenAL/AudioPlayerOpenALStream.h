#pragma once

#include <AL/al.h>

#include <array>

#include "qzutil/backend/OpenAL/OpenALSourcePlayer.h"

struct stb_vorbis;

namespace qzutil {

// A music player that decodes its track into eight rotating OpenAL buffers as it plays.
class AudioPlayerOpenALStream : public OpenALSourcePlayer {
 public:
  static constexpr int BUFFER_COUNT = 8;

  AudioPlayerOpenALStream() = default;
  ~AudioPlayerOpenALStream() override;

  bool initAudioPlayer(SoundPool* pool, const std::string& file) override;
  void play() override;
  void stop() override;
  float getDuration() override;
  void update() override;
  void cleanupAfterPlay() override;
  void destroyState() override;
  void restoreState() override;

  bool generateAlSource();
  void prepareBuffers();

 private:
  std::array<ALuint, BUFFER_COUNT> buffers_{};
  stb_vorbis* handle_ = nullptr;
  bool destroyed_ = false;
};

}  // namespace qzutil
