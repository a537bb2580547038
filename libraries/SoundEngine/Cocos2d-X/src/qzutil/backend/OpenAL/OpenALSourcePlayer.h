#pragma once

#include <AL/al.h>

#include <string>

#include "qzutil/AudioPlayer.h"
#include "qzutil/IAudioResource.h"

namespace qzutil {

// What the effect and the stream player share: one OpenAL source with its gain and place, the
// pause and resume of it, and the engine's registration that lets the device drop and restore it.
class OpenALSourcePlayer : public AudioPlayer, public IAudioResource {
 public:
  void pause() override;
  void resume() override;
  void setVolume(float volume) override;
  void setStereoPosition(float position) override;
  void onFinished() override;

  void releaseAlSource();

  ALuint getSourceId() const { return source_; }
  float getEffectiveGain() const { return gain_; }

 protected:
  OpenALSourcePlayer() = default;

  // A new source unless one exists; false, with a log line, when the device refuses one.
  bool generateSource();
  // The pool's resource for the file, loaded if the pool does not hold it yet.
  void attachSoundResource(SoundPool* pool, const std::string& file);
  void registerWithEngine();
  // From the destructors: the engine must not drop or restore a player that is going.
  void unregisterFromEngine();

  static void logAlError(const char* what, ALenum error);

  ALuint source_ = 0;

 private:
  float gain_ = 0.0f;
  bool registered_ = false;
};

}  // namespace qzutil
