/*
 * Chooses how each sound is played and makes the matching player, pool or resource. A music pool's
 * sound, or any sound with an openable ".m4a", is streamed and gets no shared resource; the others
 * are decoded into a buffer resource. Starting the backend creates the music service and publishes
 * it through a weak pointer, so static callers can reach it without owning it. The service mode
 * must be set before that start to have effect.
 */
#include "qzutil/backend/AVAudioPlayer/SoundBackendAVAudioPlayer.h"

#include <cstdio>

#include "platform/FileUtils.h"
#include "platform/QuietFileLookups.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"
#include "qzutil/backend/AVAudioPlayer/SoundResourceAVAudioPlayer_Buffer.h"

namespace qzutil {

namespace {

// Function-local statics are built on first use, so a mode set before a backend exists is kept. It
// is read once, in initSoundBackend; a later change leaves a service that is already running as it
// was.
dfaudio::MusicService::Mode& serviceMode() {
  static dfaudio::MusicService::Mode mode = dfaudio::MusicService::Mode::Threaded;
  return mode;
}

// Weak on purpose of ownership: the backend's service_ holds the service, and this reference
// expires with its last owner, so activeService() then gives null.
std::weak_ptr<dfaudio::MusicService>& liveService() {
  static std::weak_ptr<dfaudio::MusicService> service;
  return service;
}

// The full path of "sounds/<file><extension>" when it can be opened for reading, else "".
std::string resolveSound(const std::string& file, const char* extension) {
  std::string path;
  {
    cocos2d::QuietFileLookups quiet;
    path = cocos2d::FileUtils::getInstance()->fullPathForFilename("sounds/" + file + extension);
  }
  if (path.empty()) return path;
  // A resolved path does not prove that the file can be read. The probe makes such a file count as
  // absent, which lets resolveStreamedSound go on from ".m4a" to ".ogg".
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) return std::string();
  std::fclose(probe);
  return path;
}

}  // namespace

SoundBackendAVAudioPlayer::~SoundBackendAVAudioPlayer() {
  if (service_) service_->shutdown();
}

bool SoundBackendAVAudioPlayer::initSoundBackend() {
  service_ = dfaudio::MusicService::create(serviceMode());
  liveService() = service_;
  return true;
}

AudioPlayer* SoundBackendAVAudioPlayer::allocateAudioPlayer(const std::string& pool, const std::string& file) {
  return AudioPlayer::createAudioPlayer<AudioPlayerAVAudioPlayer>(SoundEngine::sharedInstance()->getSoundPool(pool),
                                                                  file);
}

SoundPool* SoundBackendAVAudioPlayer::allocateSoundPool(const std::string& name, int maxStreams, AudioType type,
                                                        int sampleRate, int channels) {
  return SoundPool::createSoundPool<SoundPool>(name, maxStreams, type, sampleRate, channels);
}

SoundResource* SoundBackendAVAudioPlayer::allocateSoundResource(const std::string& pool, const std::string& file) {
  SoundPool* owner = SoundEngine::sharedInstance()->getSoundPool(pool);
  // Null is the normal answer for a streamed sound, not a load failure: its players read the file
  // themselves.
  if (isStreamed(owner, file)) return nullptr;
  return SoundResource::createFromFile<SoundResourceAVAudioPlayer_Buffer>(owner, file);
}

bool SoundBackendAVAudioPlayer::isM4ASoundAvailable(const std::string& file) { return !resolveM4ASound(file).empty(); }

std::string SoundBackendAVAudioPlayer::resolveM4ASound(const std::string& file) { return resolveSound(file, ".m4a"); }

bool SoundBackendAVAudioPlayer::isStreamed(const SoundPool* pool, const std::string& file) {
  // A match's music decoded whole is minutes of PCM held for the match, and its decoding stalls
  // the frame that loads it; effects are short and played many at once, so they stay decoded.
  return (pool && pool->getAudioType() == AUDIO_TYPE_MUSIC) || isM4ASoundAvailable(file);
}

std::string SoundBackendAVAudioPlayer::resolveStreamedSound(const std::string& file) {
  const std::string m4a = resolveM4ASound(file);
  return m4a.empty() ? resolveSound(file, ".ogg") : m4a;
}

std::shared_ptr<dfaudio::MusicService> SoundBackendAVAudioPlayer::activeService() { return liveService().lock(); }

void SoundBackendAVAudioPlayer::setServiceMode(dfaudio::MusicService::Mode mode) { serviceMode() = mode; }

}  // namespace qzutil
