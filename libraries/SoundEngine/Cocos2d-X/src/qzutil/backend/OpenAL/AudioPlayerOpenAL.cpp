/*
 * Plays a sound on an OpenAL source of its own. initAudioPlayer() attaches the resource, creates
 * the source with the resource's buffer and registers with the engine. play() starts the source
 * and reports to the pool, which counts the player and has the engine list it; update() then
 * watches for the end. destroyState() and restoreState() drop and rebuild the source around the
 * loss of the device.
 */
#include "qzutil/backend/OpenAL/AudioPlayerOpenAL.h"

#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenAL.h"

namespace qzutil {

namespace {

// Null both for a player without a resource and for a resource of another backend.
SoundResourceOpenAL* effectResource(AudioPlayer* player) {
  return dynamic_cast<SoundResourceOpenAL*>(player->getSoundResource());
}

}  // namespace

AudioPlayerOpenAL::~AudioPlayerOpenAL() {
  cleanupAfterPlay();
  releaseAlSource();
  unregisterFromEngine();
}

bool AudioPlayerOpenAL::initAudioPlayer(SoundPool* pool, const std::string& file) {
  attachSoundResource(pool, file);
  if (!generateAlSource()) return false;
  registerWithEngine();
  return true;
}

bool AudioPlayerOpenAL::generateAlSource() {
  if (source_ != 0) return true;
  if (!generateSource()) return false;
  SoundResourceOpenAL* resource = effectResource(this);
  if (!resource) return false;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(resource->getBufferId()));
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    logAlError("Cannot attach OpenAL buffer", error);
    return false;
  }
  return true;
}

void AudioPlayerOpenAL::play() {
  SoundEngine* engine = SoundEngine::sharedInstance();
  if (!engine->getIsActive(getAudioType())) return;
  SoundPool* pool = engine->getSoundPool(getSoundPool());
  if (!pool || !getSoundResource()) return;
  // A playing or paused player goes to resume() and skips the track limit, so it is not counted a
  // second time.
  if (getCurrentState() != AUDIO_PLAYER_STOPPED) {
    resume();
    return;
  }
  if (!pool->hasFreeAudioTrack()) return;
  alGetError();
  setVolume(getVolume());
  setStereoPosition(getStereoPosition());
  alSourcei(source_, AL_BYTE_OFFSET, 0);
  alSourcePlay(source_);
  alSourcei(source_, AL_LOOPING, getIsLooping() ? AL_TRUE : AL_FALSE);
  setCurrentState(AUDIO_PLAYER_PLAYING);
  pool->onSoundStarted(this);
}

void AudioPlayerOpenAL::stop() {
  if (source_ == 0) return;
  alSourceStop(source_);
  // Repeated calls end here, so one start is reported as stopped only once.
  if (getCurrentState() == AUDIO_PLAYER_STOPPED) return;
  setCurrentState(AUDIO_PLAYER_STOPPED);
  notifyStopped();
}

float AudioPlayerOpenAL::getDuration() {
  if (source_ == 0) return 0.0f;
  // Clears an error left by earlier calls, so the check below sees only these queries.
  alGetError();
  ALint buffer = 0;
  alGetSourcei(source_, AL_BUFFER, &buffer);
  ALint size = 0, frequency = 0, channels = 0, bits = 0;
  const ALuint id = static_cast<ALuint>(buffer);
  alGetBufferi(id, AL_SIZE, &size);
  alGetBufferi(id, AL_FREQUENCY, &frequency);
  alGetBufferi(id, AL_CHANNELS, &channels);
  alGetBufferi(id, AL_BITS, &bits);
  if (alGetError() != AL_NO_ERROR) return 0.0f;
  // This is bytes per second: 44100 Hz, 2 channels and 16 bits give 176400, so a buffer of 352800
  // bytes lasts 2 seconds.
  const int bytesPerFrame = frequency * channels * (bits / 8);
  if (bytesPerFrame <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(size) / static_cast<double>(bytesPerFrame));
}

void AudioPlayerOpenAL::update() {
  if (getCurrentState() != AUDIO_PLAYER_PLAYING || source_ == 0) return;
  if (framesDecideEnds()) {
    if (!isPlayTimeUp()) return;
    // A device running behind the frames is cut at the frames' end.
    alSourceStop(source_);
    endByFrames();
    return;
  }
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_STOPPED) return;
  // The state changes before the report, so a play() that follows it starts afresh instead of
  // taking the resume branch.
  setCurrentState(AUDIO_PLAYER_STOPPED);
  postFinishReport();
}

void AudioPlayerOpenAL::destroyState() {
  if (source_ == 0) return;
  // The offset must be read while the source still exists.
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &savedPosition_);
  releaseAlSource();
  destroyed_ = true;
}

void AudioPlayerOpenAL::restoreState() {
  if (!destroyed_) return;
  destroyed_ = false;
  alGetError();
  alGenSources(1, &source_);
  if (SoundResourceOpenAL* resource = effectResource(this)) {
    // The resource is restored first so that its buffer id is current when attached; the saved
    // offset follows because it applies to the attached buffer.
    resource->restoreState();
    ALenum error = alGetError();
    if (error != AL_NO_ERROR) logAlError("Cannot restore OpenAL buffer", error);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(resource->getBufferId()));
    error = alGetError();
    if (error != AL_NO_ERROR) logAlError("Cannot add OpenAL buffer", error);
    alSourcei(source_, AL_SAMPLE_OFFSET, savedPosition_);
    error = alGetError();
    if (error != AL_NO_ERROR) logAlError("Cannot set OpenAL buffer position", error);
  }
  setVolume(getVolume());
  setStereoPosition(getStereoPosition());
  alSourcei(source_, AL_LOOPING, getIsLooping() ? AL_TRUE : AL_FALSE);
}

}  // namespace qzutil
