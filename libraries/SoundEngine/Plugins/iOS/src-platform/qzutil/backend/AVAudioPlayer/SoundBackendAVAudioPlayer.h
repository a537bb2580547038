#pragma once

#include <memory>

#include "MusicService.h"
#include "qzutil/SoundBackend.h"

namespace qzutil {

// Music through the platform's music player, which owns its own device and thread; also
// serves the effect pools when OpenAL cannot start.
class SoundBackendAVAudioPlayer : public SoundBackend {
 public:
  SoundBackendAVAudioPlayer() = default;
  // Ends the music thread and closes its device.
  ~SoundBackendAVAudioPlayer() override;

  bool initSoundBackend() override;
  AudioPlayer* allocateAudioPlayer(const std::string& pool, const std::string& file) override;
  SoundPool* allocateSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate,
                               int channels) override;
  SoundResource* allocateSoundResource(const std::string& pool, const std::string& file) override;

  static bool isM4ASoundAvailable(const std::string& file);
  // The full path of "sounds/<file>.m4a" when it can be opened, else "".
  static std::string resolveM4ASound(const std::string& file);

  // The service of the backend that lives now (null without one).
  static std::shared_ptr<dfaudio::MusicService> activeService();
  // Tests drive the music player's side themselves (manual mode); the game runs its thread.
  static void setServiceMode(dfaudio::MusicService::Mode mode);

 private:
  std::shared_ptr<dfaudio::MusicService> service_;
};

}  // namespace qzutil
