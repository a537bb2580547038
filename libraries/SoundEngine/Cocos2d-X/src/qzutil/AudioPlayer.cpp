/*
 * Keeps the state common to all players and carries the end of a play to the pool and engine. A
 * sound that ends by itself is reported through postFinishReport() and handled later in
 * onAudioPlayerFinished(), while a stop goes directly through notifyStopped(). Both look the pool
 * up by name and turn to the engine when there is none.
 */
#include "qzutil/AudioPlayer.h"

#include <algorithm>

#include "base/Director.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/SoundResource.h"

namespace qzutil {

AudioPlayer::~AudioPlayer() {
  if (resource_) resource_->release();
  resource_ = nullptr;
  finishCallback_ = nullptr;
}

bool AudioPlayer::initAudioPlayer(SoundPool* pool, const std::string& file) {
  fileName_ = file;
  // Keeping the name instead of the pointer means a pool freed during the play is merely not found
  // later.
  poolName_ = pool ? pool->getSoundPoolName() : std::string();
  state_ = AUDIO_PLAYER_STOPPED;
  if (pool) audioType_ = pool->getAudioType();
  return true;
}

// A backend that keeps this default has a play length of 0, so isPlayTimeUp() holds as soon as a
// play without looping is running.
float AudioPlayer::getDuration() { return 0.0f; }

void AudioPlayer::setVolume(float volume) { volume_ = std::min(1.0f, std::max(0.0f, volume)); }

void AudioPlayer::setStereoPosition(float position) { stereoPosition_ = std::min(1.0f, std::max(-1.0f, position)); }

void AudioPlayer::onFinished() {
  state_ = AUDIO_PLAYER_STOPPED;
  if (finishCallback_) {
    // The callback may clear itself or drop the last outside reference to this player.
    FinishCallback callback = finishCallback_;
    retain();
    callback(this);
    release();
  }
}

void AudioPlayer::onAudioPlayerFinished() {
  SoundEngine* engine = SoundEngine::hasInstance() ? SoundEngine::sharedInstance() : nullptr;
  // A report for a player that already left the playing list (stopped meanwhile, or the engine
  // purged) would count the pool down a second time.
  if (engine && engine->isPlayerListed(this)) {
    if (SoundPool* pool = engine->getSoundPool(poolName_)) {
      pool->onSoundFinished(this);
    } else {
      engine->onSoundFinished(this);
    }
  }
  // Gives back the reference from postFinishReport() on every path; the player may be destroyed
  // here, so nothing may touch it afterwards.
  release();
}

void AudioPlayer::setSoundResource(SoundResource* resource) {
  if (resource == resource_) return;
  if (resource) resource->retain();
  if (resource_) resource_->release();
  resource_ = resource;
}

void AudioPlayer::postFinishReport() {
  // The lambda holds a bare this, so the reference must keep the player alive while the report is
  // queued.
  retain();
  Framework::runOnGLThread([this] { onAudioPlayerFinished(); });
}

bool AudioPlayer::framesDecideEnds() { return cocos2d::Director::getInstance()->isFrameTimeFixed(); }

bool AudioPlayer::isPlayTimeUp() const {
  return state_ == AUDIO_PLAYER_PLAYING && !looping_ && playedTime_ >= playLength_;
}

void AudioPlayer::endByFrames() {
  // Leaving the playing state at once makes isPlayTimeUp() false, so later frames do not post a
  // second report.
  state_ = AUDIO_PLAYER_STOPPED;
  postFinishReport();
}

void AudioPlayer::notifyStopped() {
  if (!SoundEngine::hasInstance()) return;
  SoundEngine* engine = SoundEngine::sharedInstance();
  if (SoundPool* pool = engine->getSoundPool(poolName_)) {
    pool->onSoundStopped(this);
  } else {
    engine->onSoundStopped(this);
  }
}

}  // namespace qzutil
