#pragma once

#include <AL/alc.h>

#include "qzutil/SoundBackend.h"

namespace qzutil {

// Effects through OpenAL: whole-file buffers shared by one source per player, and streamed
// players for music pools. Owns the device and the context current on the main thread.
class SoundBackendOpenAL : public SoundBackend {
 public:
  SoundBackendOpenAL() = default;
  ~SoundBackendOpenAL() override;

  bool initSoundBackend() override;
  AudioPlayer* allocateAudioPlayer(const std::string& pool, const std::string& file) override;
  SoundPool* allocateSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate,
                               int channels) override;
  SoundResource* allocateSoundResource(const std::string& pool, const std::string& file) override;

  ALCdevice* getDevice() const { return device_; }

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
};

// The per-frame sound hook the backend installs in the framework.
void updateOpenALEngine();

}  // namespace qzutil
