#include "qzutil/backend/OpenAL/AudioPlayerOpenALStream.h"

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include <algorithm>

#include "AlDevice.h"
#include "base/Log.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/OpenAL/OpenALPlacement.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenALStream.h"

namespace qzutil {

namespace {

void logAlError(const char* what, ALenum error) {
  const std::string text = std::string(what) + " (Error: 0x" + dfaudio::alErrorText(error) + ")";
  cocos2d::log("Error: %s", text.c_str());
}

SoundResourceOpenALStream* streamResource(AudioPlayer* player) {
  return dynamic_cast<SoundResourceOpenALStream*>(player->getSoundResource());
}

}  // namespace

AudioPlayerOpenALStream::~AudioPlayerOpenALStream() {
  cleanupAfterPlay();
  releaseAlSource();
  if (buffers_[0] != 0) alDeleteBuffers(BUFFER_COUNT, buffers_.data());
  buffers_ = {};
  if (registered_ && SoundEngine::hasInstance()) SoundEngine::sharedInstance()->unregisterAudioResource(this);
}

bool AudioPlayerOpenALStream::initAudioPlayer(SoundPool* pool, const std::string& file) {
  AudioPlayer::initAudioPlayer(pool, file);
  SoundEngine* engine = SoundEngine::sharedInstance();
  engine->allocateResource(getSoundPool(), file);
  alGetError();
  setSoundResource(engine->getSoundResource(getSoundPool(), file));
  alGenBuffers(BUFFER_COUNT, buffers_.data());
  ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    buffers_ = {};
    logAlError("Cannot create OpenAL buffers", error);
    return false;
  }
  if (!generateAlSource()) return false;
  engine->registerAudioResource(this);
  registered_ = true;
  return true;
}

bool AudioPlayerOpenALStream::generateAlSource() {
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

void AudioPlayerOpenALStream::releaseAlSource() {
  if (source_ == 0) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  source_ = 0;
}

void AudioPlayerOpenALStream::prepareBuffers() {
  SoundResourceOpenALStream* resource = streamResource(this);
  if (!resource || !handle_) return;
  int filled = 0;
  while (filled < BUFFER_COUNT && resource->updateBuffers(handle_, buffers_[filled], getIsLooping()) > 0) ++filled;
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) logAlError("Error buffering for playback", error);
  if (filled > 0) alSourceQueueBuffers(source_, filled, buffers_.data());
}

void AudioPlayerOpenALStream::play() {
  SoundEngine* engine = SoundEngine::sharedInstance();
  if (!engine->getIsActive(getAudioType())) return;
  SoundPool* pool = engine->getSoundPool(getSoundPool());
  SoundResourceOpenALStream* resource = streamResource(this);
  if (!pool || !resource) return;
  if (getCurrentState() != AUDIO_PLAYER_STOPPED) {
    resume();
    return;
  }
  alGetError();
  if (!pool->hasFreeAudioTrack()) return;
  // A handle left from a play that ended by itself is replaced: each play starts at the top.
  cleanupAfterPlay();
  handle_ = resource->createHandle();
  if (!handle_) return;
  prepareBuffers();
  setVolume(getVolume());
  setStereoPosition(getStereoPosition());
  alSourcePlay(source_);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) logAlError("Error starting playback", error);
  setCurrentState(AUDIO_PLAYER_PLAYING);
  pool->onSoundStarted(this);
}

void AudioPlayerOpenALStream::pause() {
  if (source_ == 0 || getCurrentState() != AUDIO_PLAYER_PLAYING) return;
  alSourcePause(source_);
  setCurrentState(AUDIO_PLAYER_PAUSED);
}

void AudioPlayerOpenALStream::resume() {
  if (!SoundEngine::sharedInstance()->getIsActive(getAudioType())) return;
  if (source_ == 0 || getCurrentState() != AUDIO_PLAYER_PAUSED) return;
  alSourcePlay(source_);
  setCurrentState(AUDIO_PLAYER_PLAYING);
}

void AudioPlayerOpenALStream::stop() {
  if (source_ == 0) return;
  alSourceStop(source_);
  cleanupAfterPlay();
  if (getCurrentState() == AUDIO_PLAYER_STOPPED) return;
  setCurrentState(AUDIO_PLAYER_STOPPED);
  notifyStopped();
}

float AudioPlayerOpenALStream::getDuration() {
  SoundResourceOpenALStream* resource = streamResource(this);
  return resource ? resource->getDuration() : 0.0f;
}

void AudioPlayerOpenALStream::setVolume(float volume) {
  AudioPlayer::setVolume(volume);
  gain_ = effectiveGain(getAudioType(), getVolume());
  if (source_ != 0) alSourcef(source_, AL_GAIN, gain_);
}

void AudioPlayerOpenALStream::setStereoPosition(float position) {
  AudioPlayer::setStereoPosition(position);
  if (source_ != 0) placeSource(source_, getStereoPosition());
}

void AudioPlayerOpenALStream::onFinished() {
  cleanupAfterPlay();
  AudioPlayer::onFinished();
}

void AudioPlayerOpenALStream::cleanupAfterPlay() {
  if (handle_) {
    stb_vorbis_close(handle_);
    handle_ = nullptr;
  }
  if (source_ == 0) return;
  // A stopped source has processed all it held; unqueue exactly what is queued, since a
  // stream shorter than the ring never queued all eight.
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  if (queued > 0) {
    std::array<ALuint, BUFFER_COUNT> unqueued{};
    alSourceUnqueueBuffers(source_, std::min<ALint>(queued, BUFFER_COUNT), unqueued.data());
  }
  alGetError();
}

void AudioPlayerOpenALStream::update() {
  if (getCurrentState() != AUDIO_PLAYER_PLAYING || source_ == 0) return;
  SoundResourceOpenALStream* resource = streamResource(this);
  ALint state = 0;
  ALint processed = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  alGetError();
  while (processed > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    --processed;
    if (resource && handle_ && resource->updateBuffers(handle_, buffer, getIsLooping()) > 0) {
      alSourceQueueBuffers(source_, 1, &buffer);
    }
  }
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) logAlError("Error buffering data", error);
  if (state == AL_PLAYING || state == AL_PAUSED) return;
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  if (queued > 0) {
    // Ran dry before the refill (a long frame): data remains, so carry on.
    alSourcePlay(source_);
    alGetError();
    return;
  }
  setCurrentState(AUDIO_PLAYER_STOPPED);
  postFinishReport();
}

void AudioPlayerOpenALStream::destroyState() {
  if (source_ != 0) {
    releaseAlSource();
    destroyed_ = true;
  }
  if (buffers_[0] != 0) {
    alDeleteBuffers(BUFFER_COUNT, buffers_.data());
    buffers_[0] = 0;
  }
}

void AudioPlayerOpenALStream::restoreState() {
  alGenBuffers(BUFFER_COUNT, buffers_.data());
  if (!destroyed_) return;
  generateAlSource();
  if (handle_) prepareBuffers();
  setVolume(getVolume());
  setStereoPosition(getStereoPosition());
  destroyed_ = false;
}

}  // namespace qzutil
