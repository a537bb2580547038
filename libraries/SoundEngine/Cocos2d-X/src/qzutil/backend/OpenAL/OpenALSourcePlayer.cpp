/*
 * Handles the OpenAL source shared by the effect and stream players: its creation and release,
 * pause and resume, gain and position, and its registration with the engine. A source id of zero
 * means there is no source, and the methods that touch the device test for it. Volume and position
 * are stored in the base player first, so they survive a dropped source and can be applied to the
 * next one.
 */
#include "qzutil/backend/OpenAL/OpenALSourcePlayer.h"

#include "AlDevice.h"
#include "base/Log.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/backend/OpenAL/OpenALPlacement.h"

namespace qzutil {

void OpenALSourcePlayer::logAlError(const char* what, ALenum error) {
  const std::string text = std::string(what) + " (Error: 0x" + dfaudio::alErrorText(error) + ")";
  cocos2d::log("Error: %s", text.c_str());
}

bool OpenALSourcePlayer::generateSource() {
  if (source_ != 0) return true;
  alGenSources(1, &source_);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    source_ = 0;
    logAlError("Cannot create OpenAL source", error);
    return false;
  }
  return true;
}

// The source is stopped and its buffers detached before it is deleted, which frees those buffers
// for deletion. Zeroing the id makes a second call harmless.
void OpenALSourcePlayer::releaseAlSource() {
  if (source_ == 0) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  source_ = 0;
}

void OpenALSourcePlayer::attachSoundResource(SoundPool* pool, const std::string& file) {
  AudioPlayer::initAudioPlayer(pool, file);
  SoundEngine* engine = SoundEngine::sharedInstance();
  engine->allocateResource(getSoundPool(), file);
  // Clears an error left by loading, so that the caller's next check reports its own OpenAL calls.
  alGetError();
  setSoundResource(engine->getSoundResource(getSoundPool(), file));
}

void OpenALSourcePlayer::registerWithEngine() {
  SoundEngine::sharedInstance()->registerAudioResource(this);
  registered_ = true;
}

void OpenALSourcePlayer::unregisterFromEngine() {
  // The flag skips players whose initialisation failed before registration, and hasInstance()
  // covers a player that outlives the engine.
  if (registered_ && SoundEngine::hasInstance()) SoundEngine::sharedInstance()->unregisterAudioResource(this);
  registered_ = false;
}

void OpenALSourcePlayer::pause() {
  if (source_ == 0 || getCurrentState() != AUDIO_PLAYER_PLAYING) return;
  alSourcePause(source_);
  setCurrentState(AUDIO_PLAYER_PAUSED);
}

void OpenALSourcePlayer::resume() {
  if (!SoundEngine::sharedInstance()->getIsActive(getAudioType())) return;
  if (source_ == 0 || getCurrentState() != AUDIO_PLAYER_PAUSED) return;
  alSourcePlay(source_);
  setCurrentState(AUDIO_PLAYER_PLAYING);
}

void OpenALSourcePlayer::setVolume(float volume) {
  AudioPlayer::setVolume(volume);
  // A volume of 0.5 under a type volume of 0.8 gives a gain of 0.4, and a muted type gives 0. The
  // gain is recorded even without a source.
  gain_ = effectiveGain(getAudioType(), getVolume());
  if (source_ != 0) alSourcef(source_, AL_GAIN, gain_);
}

void OpenALSourcePlayer::setStereoPosition(float position) {
  AudioPlayer::setStereoPosition(position);
  if (source_ != 0) placeSource(source_, getStereoPosition());
}

void OpenALSourcePlayer::onFinished() {
  cleanupAfterPlay();
  AudioPlayer::onFinished();
}

}  // namespace qzutil
