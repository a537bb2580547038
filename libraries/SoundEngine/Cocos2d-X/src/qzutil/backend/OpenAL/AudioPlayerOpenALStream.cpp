/*
 * Plays a music track by keeping a ring of OpenAL buffers filled from a Vorbis decoder. play()
 * opens a decoder on the shared resource, fills and queues the ring and starts the source;
 * update() then recycles the processed buffers frame by frame until the decoder gives no more
 * data. The decoder belongs to the player, while the compressed bytes it reads belong to the
 * resource. destroyState() gives up the source and buffers but keeps the decoder, so
 * restoreState() can refill from where decoding stood.
 */
#include "qzutil/backend/OpenAL/AudioPlayerOpenALStream.h"

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include <algorithm>

#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenALStream.h"

namespace qzutil {

namespace {

// Null when the player has no resource or one of another kind, so callers test the result before
// they use it.
SoundResourceOpenALStream* streamResource(AudioPlayer* player) {
  return dynamic_cast<SoundResourceOpenALStream*>(player->getSoundResource());
}

}  // namespace

AudioPlayerOpenALStream::~AudioPlayerOpenALStream() {
  // The source goes before the buffers, because OpenAL refuses to delete a buffer that is still
  // queued on a source.
  cleanupAfterPlay();
  releaseAlSource();
  if (buffers_[0] != 0) alDeleteBuffers(BUFFER_COUNT, buffers_.data());
  buffers_ = {};
  unregisterFromEngine();
}

bool AudioPlayerOpenALStream::initAudioPlayer(SoundPool* pool, const std::string& file) {
  attachSoundResource(pool, file);
  alGenBuffers(BUFFER_COUNT, buffers_.data());
  ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    buffers_ = {};
    logAlError("Cannot create OpenAL buffers", error);
    return false;
  }
  if (!generateAlSource()) return false;
  registerWithEngine();
  return true;
}

bool AudioPlayerOpenALStream::generateAlSource() { return generateSource(); }

// Fills the ring in order and stops at the first block without frames, so a short track queues
// fewer buffers. A stereo track of 10000 frames gives blocks of 4096, 4096 and 1808, and three
// buffers are queued.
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
  // resume() acts on a paused player alone, so play() on one that is already playing changes
  // nothing.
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
  // Setting the stored volume and position again pushes them to the source with the engine's
  // present mute, type volume and stereo setting.
  setVolume(getVolume());
  setStereoPosition(getStereoPosition());
  alSourcePlay(source_);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) logAlError("Error starting playback", error);
  setCurrentState(AUDIO_PLAYER_PLAYING);
  pool->onSoundStarted(this);
}

void AudioPlayerOpenALStream::stop() {
  if (source_ == 0) return;
  alSourceStop(source_);
  // Cleanup comes before the state test, so a decoder left by a play that ended by itself is
  // closed too, while notifyStopped() runs just for a play that was under way.
  cleanupAfterPlay();
  if (getCurrentState() == AUDIO_PLAYER_STOPPED) return;
  setCurrentState(AUDIO_PLAYER_STOPPED);
  notifyStopped();
}

float AudioPlayerOpenALStream::getDuration() {
  SoundResourceOpenALStream* resource = streamResource(this);
  return resource ? resource->getDuration() : 0.0f;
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
  const bool framesDecide = framesDecideEnds();
  if (framesDecide && isPlayTimeUp()) {
    alSourceStop(source_);
    endByFrames();
    return;
  }
  SoundResourceOpenALStream* resource = streamResource(this);
  ALint state = 0;
  ALint processed = 0;
  // The state is read before the refill: a source that ran dry reports stopped here even though
  // the loop below may queue new data on it.
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  alGetError();
  while (processed > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    --processed;
    // A buffer that gets no frames is left out of the queue. After the last block of a track that
    // doesn't loop, the queue therefore shrinks to zero, which is how the end is recognised below.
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
  // In a run of fixed steps the device's end waits for the frames' one.
  if (framesDecide) return;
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

// Playback isn't started here. A player still marked as playing gets its new source started by the
// next update(), which finds buffers queued on a source that isn't running; a paused one waits for
// resume().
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
