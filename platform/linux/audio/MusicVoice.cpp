/*
 * Streams PCM through one OpenAL source and a small ring of buffers. start() fills and queues the
 * ring; step() must then run regularly to refill the buffers OpenAL has played, until fill() has
 * nothing more and the queue drains, which ends the play. The playing_ and paused_ flags, not
 * OpenAL's state, decide which calls take effect.
 */
#include "MusicVoice.h"

#include <algorithm>
#include <vector>

namespace dfaudio {

MusicVoice::MusicVoice(std::unique_ptr<PcmSource> source) : pcm_(std::move(source)) {}

MusicVoice::~MusicVoice() = default;

bool MusicVoice::attach() {
  if (attached_) return true;
  // OpenAL holds an error until it is read; an old one left here would fail the check below.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    source_ = 0;
    return false;
  }
  alGenBuffers(BUFFER_COUNT, buffers_.data());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &source_);
    source_ = 0;
    buffers_ = {};
    return false;
  }
  // Stereo buffers are never placed by OpenAL; the pan lives in the samples.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  attached_ = true;
  return true;
}

void MusicVoice::detach() {
  onFinish_ = nullptr;
  if (!attached_) return;
  alSourceStop(source_);
  // A buffer still queued on a source cannot be deleted, so the stopped source lets go of its
  // queue first.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(BUFFER_COUNT, buffers_.data());
  source_ = 0;
  buffers_ = {};
  attached_ = false;
  playing_ = false;
  paused_ = false;
}

int MusicVoice::fill(ALuint buffer) {
  const int channels = pcm_->channels();
  std::vector<short> block(static_cast<size_t>(BLOCK_FRAMES) * channels);
  int frames = pcm_->read(block.data(), BLOCK_FRAMES);
  // With loops_ at 2, loopsLeft_ goes 2, 1, 0 for three plays in all; -1 is never counted down. An
  // empty source reads 0 again and ends instead of spinning.
  if (frames == 0 && loopsLeft_ != 0) {
    pcm_->rewind();
    if (loopsLeft_ > 0) --loopsLeft_;
    frames = pcm_->read(block.data(), BLOCK_FRAMES);
  }
  if (frames < 0) {
    // Returned as 0, like a normal end, so the queued sound plays out before step() reports the
    // failure.
    decodeFailed_ = true;
    return 0;
  }
  if (frames == 0) return 0;
  // Pan only lowers the opposite side: 0.5 gives left 0.5, right 1.0. Blocks already queued keep
  // the old pan.
  const float left = pan_ > 0.0f ? 1.0f - pan_ : 1.0f;
  const float right = pan_ < 0.0f ? 1.0f + pan_ : 1.0f;
  std::vector<short> stereo(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const float l = block[static_cast<size_t>(i) * channels];
    const float r = channels == 2 ? block[static_cast<size_t>(i) * 2 + 1] : l;
    stereo[2 * i] = static_cast<short>(l * left);
    stereo[2 * i + 1] = static_cast<short>(r * right);
  }
  alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), frames * 4, pcm_->sampleRate());
  return frames;
}

void MusicVoice::flushQueue() {
  // Stopping marks the whole queue as processed, and only processed buffers can be unqueued.
  alSourceStop(source_);
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  std::array<ALuint, BUFFER_COUNT> unqueued{};
  if (queued > 0) alSourceUnqueueBuffers(source_, std::min<ALint>(queued, BUFFER_COUNT), unqueued.data());
  alGetError();
}

void MusicVoice::start(unsigned playId) {
  // Stored before the early returns, so a play already under way reports its end with the newest
  // id.
  playId_ = playId;
  if (!attached_ || (playing_ && !paused_)) return;
  if (paused_) {
    resume();
    return;
  }
  flushQueue();
  decodeFailed_ = false;
  loopsLeft_ = loops_;
  // Reading goes on from where pcm_ stands; nothing rewinds it here. With 10000 frames left and no
  // loops, the blocks are 4096, 4096 and 1808, so three buffers are queued.
  int queued = 0;
  while (queued < BUFFER_COUNT && fill(buffers_[queued]) > 0) ++queued;
  if (queued > 0) alSourceQueueBuffers(source_, queued, buffers_.data());
  alSourcePlay(source_);
  alGetError();
  playing_ = true;
  paused_ = false;
}

void MusicVoice::pause() {
  if (!attached_ || !playing_ || paused_) return;
  alSourcePause(source_);
  paused_ = true;
}

void MusicVoice::resume() {
  if (!attached_ || !playing_ || !paused_) return;
  alSourcePlay(source_);
  paused_ = false;
}

void MusicVoice::stop() {
  if (!attached_) return;
  flushQueue();
  playing_ = false;
  paused_ = false;
}

void MusicVoice::rewind() {
  pcm_->rewind();
  if (!attached_ || !playing_) return;
  const bool wasPaused = paused_;
  // With the flags left set, start() would return early or merely resume the old queue.
  playing_ = false;
  paused_ = false;
  start(playId_);
  if (wasPaused) pause();
}

void MusicVoice::setVolume(float volume) {
  if (attached_) alSourcef(source_, AL_GAIN, volume);
}

void MusicVoice::step() {
  if (!attached_ || !playing_ || paused_) return;
  ALint state = 0;
  ALint processed = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    if (fill(buffer) > 0) alSourceQueueBuffers(source_, 1, &buffer);
  }
  alGetError();
  // state was read before the refills: a source that ran dry shows as stopped although its queue
  // may be full again, and is restarted below.
  if (state == AL_PLAYING || state == AL_PAUSED) return;
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  if (queued > 0) {
    alSourcePlay(source_);
    alGetError();
    return;
  }
  playing_ = false;
  if (onFinish_) onFinish_(!decodeFailed_, playId_);
}

}  // namespace dfaudio
