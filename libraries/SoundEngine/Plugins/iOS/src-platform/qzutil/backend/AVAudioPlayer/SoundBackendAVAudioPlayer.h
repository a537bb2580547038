#pragma once

#include <memory>

#include "MusicService.h"
#include "qzutil/SoundBackend.h"

namespace qzutil {

// Music through the platform's music player, which owns its own device and thread; also
// serves the effect pools when OpenAL cannot start. Music is played straight from its
// compressed file, decoded as it plays; effects are decoded once into a shared resource.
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
  // Whether players of this sound read its file themselves, holding no decoded samples: a
  // ".m4a" that ships, or any sound of a music pool (Ogg Vorbis is this platform's compressed
  // music format).
  static bool isStreamed(const SoundPool* pool, const std::string& file);
  // The file a streamed sound plays from: its ".m4a" when one ships, else the full path of
  // "sounds/<file>.ogg"; "" when neither can be opened.
  static std::string resolveStreamedSound(const std::string& file);

  // The service of the backend that lives now (null without one).
  static std::shared_ptr<dfaudio::MusicService> activeService();
  // Tests drive the music player's side themselves (manual mode); the game runs its thread.
  static void setServiceMode(dfaudio::MusicService::Mode mode);

 private:
  std::shared_ptr<dfaudio::MusicService> service_;
};

}  // namespace qzutil
