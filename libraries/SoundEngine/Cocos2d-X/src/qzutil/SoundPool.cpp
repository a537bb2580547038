/*
 * Counts the sounding players of a pool and passes each start, stop and finish on to the shared
 * engine.
 */
#include "qzutil/SoundPool.h"

#include "qzutil/SoundEngine.h"

namespace qzutil {

bool SoundPool::initSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate, int channels) {
  name_ = name;
  maxStreams_ = maxStreams;
  type_ = type;
  sampleRate_ = sampleRate;
  channels_ = channels;
  return true;
}

// With a limit of 2, a count of 1 leaves room and 2 does not. onSoundStarted() does not check
// this, so callers ask first.
bool SoundPool::hasFreeAudioTrack() { return activeCount_ < maxStreams_; }

void SoundPool::onSoundStarted(AudioPlayer* player) {
  ++activeCount_;
  SoundEngine::sharedInstance()->onSoundStarted(player);
}

void SoundPool::onSoundStopped(AudioPlayer* player) {
  --activeCount_;
  SoundEngine::sharedInstance()->onSoundStopped(player);
}

void SoundPool::onSoundFinished(AudioPlayer* player) {
  --activeCount_;
  SoundEngine::sharedInstance()->onSoundFinished(player);
}

}  // namespace qzutil
