#pragma once

#include <AL/al.h>

#include <array>
#include <functional>
#include <memory>

#include "PcmSource.h"

namespace dfaudio {

// The service-thread side of one music player: an OpenAL source fed from a PCM source through
// a ring of stereo buffers. Every member runs on the service thread with its context current.
class MusicVoice {
 public:
  static constexpr int BUFFER_COUNT = 4;
  static constexpr int BLOCK_FRAMES = 4096;
  using FinishHandler = std::function<void(bool successfully, unsigned playId)>;

  explicit MusicVoice(std::unique_ptr<PcmSource> source);
  ~MusicVoice();
  MusicVoice(const MusicVoice&) = delete;
  MusicVoice& operator=(const MusicVoice&) = delete;

  // Creates the OpenAL objects; false leaves the voice silent.
  bool attach();
  // Deletes the OpenAL objects and forgets the handler; the voice reports nothing after it.
  void detach();

  void setFinishHandler(FinishHandler handler) { onFinish_ = std::move(handler); }
  void start(unsigned playId);
  void pause();
  void resume();
  void stop();
  void rewind();
  // -1 loops endlessly; n > 0 plays n more times after the first.
  void setLoops(int loops) { loops_ = loops; }
  void setVolume(float volume);
  // -1 left only .. +1 right only, applied to the samples as they are queued.
  void setPan(float pan) { pan_ = pan; }

  // One refill pass: requeues what OpenAL finished, restarts a source that ran dry, and
  // reports the end once nothing is left.
  void step();

  ALuint sourceId() const { return source_; }

 private:
  int fill(ALuint buffer);
  void flushQueue();

  std::unique_ptr<PcmSource> pcm_;
  FinishHandler onFinish_;
  ALuint source_ = 0;
  std::array<ALuint, BUFFER_COUNT> buffers_{};
  bool attached_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool decodeFailed_ = false;
  int loops_ = 0;
  int loopsLeft_ = 0;
  float pan_ = 0.0f;
  unsigned playId_ = 0;
};

}  // namespace dfaudio
