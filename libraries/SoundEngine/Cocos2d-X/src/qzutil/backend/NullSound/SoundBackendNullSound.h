/*
 * Declares a backend that starts without opening a device, so its creation does not fail in
 * initSoundBackend(), and that makes its pools, resources and players on request.
 */
#pragma once

#include "qzutil/SoundBackend.h"

namespace qzutil {

// The silent backend.
class SoundBackendNullSound : public SoundBackend {
 public:
  SoundBackendNullSound() = default;

  bool initSoundBackend() override { return true; }
  AudioPlayer* allocateAudioPlayer(const std::string& pool, const std::string& file) override;
  SoundPool* allocateSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate,
                               int channels) override;
  SoundResource* allocateSoundResource(const std::string& pool, const std::string& file) override;
};

}  // namespace qzutil
