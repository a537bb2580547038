#pragma once

#include "qzutil/SoundEngine.h"

namespace qzutil {

// The engine as this platform builds it: pools, resources and players come from the backend
// of the pool's audio type.
class SoundEnginePlatform : public SoundEngine {
 public:
  SoundEnginePlatform() = default;

  AudioPlayer* createAudioPlayer(const std::string& pool, const std::string& file) override;
  void allocateSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate,
                         int channels) override;
  void allocateResource(const std::string& pool, const std::string& file) override;

  // Advances the OpenAL effect players only; the per-frame hook uses updateEngine instead.
  void updateSoundEngine();
};

}  // namespace qzutil
