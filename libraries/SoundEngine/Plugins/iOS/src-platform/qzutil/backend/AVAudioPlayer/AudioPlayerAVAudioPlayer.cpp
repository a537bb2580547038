/*
 * Drives one platform music player for each engine player, from a file path for streamed sounds or
 * from an in-memory buffer for the rest. Ends arrive in one of two ways: the platform's finish
 * handler reports through the delegate, or, while the frames decide the ends, update() stops the
 * sound when its play time is up. acceptsFinishReport() keeps the two apart. Without a platform
 * player, playback calls do nothing and the duration is 0.
 */
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"

#include "MusicPlayer.h"
#include "base/Log.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/AVAudioPlayer/CoreAudioDelegate.h"
#include "qzutil/backend/AVAudioPlayer/SoundBackendAVAudioPlayer.h"
#include "qzutil/backend/AVAudioPlayer/SoundResourceAVAudioPlayer_Buffer.h"

namespace qzutil {

AudioPlayerAVAudioPlayer::AudioPlayerAVAudioPlayer() = default;

AudioPlayerAVAudioPlayer::~AudioPlayerAVAudioPlayer() {
  // The delegate forgets the player first, so a report already waiting for the GL thread finds
  // null. Then the handler is removed and the platform player destroyed, before this side's hold
  // on the delegate is dropped.
  if (delegate_) delegate_->clearPlayer();
  if (platform_) {
    platform_->stop();
    platform_->setFinishHandler(nullptr);
  }
  // Waits until the player's side can no longer report.
  platform_.reset();
  delegate_.reset();
}

bool AudioPlayerAVAudioPlayer::initAudioPlayer(SoundPool* pool, const std::string& file) {
  AudioPlayer::initAudioPlayer(pool, file);
  const std::shared_ptr<dfaudio::MusicService> service = SoundBackendAVAudioPlayer::activeService();
  if (SoundBackendAVAudioPlayer::isStreamed(pool, file)) {
    const std::string path = SoundBackendAVAudioPlayer::resolveStreamedSound(file);
    if (path.empty()) {
      cocos2d::log("Error: Music player: no file: sounds/%s.ogg", file.c_str());
    } else {
      platform_ = dfaudio::MusicPlayer::createWithFile(service, path);
    }
  } else {
    SoundEngine* engine = SoundEngine::sharedInstance();
    engine->allocateResource(getSoundPool(), file);
    auto* resource = dynamic_cast<SoundResourceAVAudioPlayer_Buffer*>(engine->getSoundResource(getSoundPool(), file));
    setSoundResource(resource);
    if (resource) platform_ = dfaudio::MusicPlayer::createWithData(service, resource->getBuffer());
  }
  if (platform_) {
    delegate_ = CoreAudioDelegate::createDelegateWithAudioPlayer(this);
    // The handler holds the delegate by shared pointer, not the player, so a late report has a
    // live object to land on even when the player is gone.
    platform_->setFinishHandler([delegate = delegate_](bool successfully, unsigned playId) {
      delegate->audioPlayerDidFinishPlaying(successfully, playId);
    });
  }
  // A missing file or resource isn't a failure here: the player exists but stays silent.
  return true;
}

void AudioPlayerAVAudioPlayer::play() {
  SoundEngine* engine = SoundEngine::sharedInstance();
  if (!engine->getIsActive(getAudioType())) return;
  if (getCurrentState() == AUDIO_PLAYER_PAUSED) {
    resume();
    return;
  }
  if (getCurrentState() == AUDIO_PLAYER_PLAYING || !platform_) return;
  SoundPool* pool = engine->getSoundPool(getSoundPool());
  if (!pool || !pool->hasFreeAudioTrack()) return;
  // Mute, type volume or reversed stereo may have changed since the last play, so both values are
  // worked out again before the start.
  setVolume(getVolume());
  setStereoPosition(getStereoPosition());
  if (getIsLooping()) platform_->setNumberOfLoops(-1);
  // The state changes and the pool is told only after the platform has started, so a refused start
  // leaves the player stopped and takes no track.
  if (!platform_->play()) return;
  setCurrentState(AUDIO_PLAYER_PLAYING);
  pool->onSoundStarted(this);
}

void AudioPlayerAVAudioPlayer::pause() {
  if (!platform_ || getCurrentState() != AUDIO_PLAYER_PLAYING) return;
  platform_->pause();
  setCurrentState(AUDIO_PLAYER_PAUSED);
}

void AudioPlayerAVAudioPlayer::resume() {
  if (!SoundEngine::sharedInstance()->getIsActive(getAudioType())) return;
  if (!platform_ || getCurrentState() != AUDIO_PLAYER_PAUSED) return;
  platform_->play();
  setCurrentState(AUDIO_PLAYER_PLAYING);
}

void AudioPlayerAVAudioPlayer::stop() {
  if (!platform_) return;
  platform_->stop();
  // Rewinds so that the next play() starts at the top. This also happens when the player already
  // counts as stopped, but notifyStopped() is then skipped.
  platform_->setCurrentTime(0);
  if (getCurrentState() == AUDIO_PLAYER_STOPPED) return;
  setCurrentState(AUDIO_PLAYER_STOPPED);
  notifyStopped();
}

float AudioPlayerAVAudioPlayer::getDuration() { return platform_ ? static_cast<float>(platform_->duration()) : 0.0f; }

void AudioPlayerAVAudioPlayer::setVolume(float volume) {
  AudioPlayer::setVolume(volume);
  SoundEngine* engine = SoundEngine::sharedInstance();
  effectiveVolume_ = engine->getIsMuted(getAudioType()) ? 0.0f : getVolume() * engine->getVolume(getAudioType());
  if (platform_) platform_->setVolume(effectiveVolume_);
}

void AudioPlayerAVAudioPlayer::setStereoPosition(float position) {
  AudioPlayer::setStereoPosition(position);
  // Only the value handed to the platform is mirrored; the stored position keeps its sign. With
  // reversed stereo a position of 0.3 gives a pan of -0.3.
  const float pan =
      SoundEngine::sharedInstance()->getReverseStereoEnabled() ? -getStereoPosition() : getStereoPosition();
  if (platform_) platform_->setPan(pan);
}

void AudioPlayerAVAudioPlayer::update() {
  if (!platform_ || !framesDecideEnds() || !isPlayTimeUp()) return;
  platform_->stop();
  platform_->setCurrentTime(0);
  endByFrames();
}

bool AudioPlayerAVAudioPlayer::acceptsFinishReport(unsigned playId) const {
  // Reports come through a queue and may be late. If play 4 ends but play 5 is under way when its
  // report is handled, the ids differ and the report is refused, so it can't end the new play.
  return platform_ && !framesDecideEnds() && getCurrentState() == AUDIO_PLAYER_PLAYING &&
         platform_->currentPlayId() == playId;
}

}  // namespace qzutil
