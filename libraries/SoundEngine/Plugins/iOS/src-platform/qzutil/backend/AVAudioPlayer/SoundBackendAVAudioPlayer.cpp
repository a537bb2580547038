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

dfaudio::MusicService::Mode& serviceMode() {
  static dfaudio::MusicService::Mode mode = dfaudio::MusicService::Mode::Threaded;
  return mode;
}

std::weak_ptr<dfaudio::MusicService>& liveService() {
  static std::weak_ptr<dfaudio::MusicService> service;
  return service;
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
  if (isM4ASoundAvailable(file)) return nullptr;
  return SoundResource::createFromFile<SoundResourceAVAudioPlayer_Buffer>(
      SoundEngine::sharedInstance()->getSoundPool(pool), file);
}

bool SoundBackendAVAudioPlayer::isM4ASoundAvailable(const std::string& file) { return !resolveM4ASound(file).empty(); }

std::string SoundBackendAVAudioPlayer::resolveM4ASound(const std::string& file) {
  std::string path;
  {
    cocos2d::QuietFileLookups quiet;
    path = cocos2d::FileUtils::getInstance()->fullPathForFilename("sounds/" + file + ".m4a");
  }
  if (path.empty()) return path;
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) return std::string();
  std::fclose(probe);
  return path;
}

std::shared_ptr<dfaudio::MusicService> SoundBackendAVAudioPlayer::activeService() { return liveService().lock(); }

void SoundBackendAVAudioPlayer::setServiceMode(dfaudio::MusicService::Mode mode) { serviceMode() = mode; }

}  // namespace qzutil
