/*
 * Supplies plain base pools and resources, and players whose controls do nothing, so that the
 * engine's bookkeeping of pools and resources works without sound output.
 */
#include "qzutil/backend/NullSound/SoundBackendNullSound.h"

#include "qzutil/PluginDescriptor.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/SoundResource.h"
#include "qzutil/backend/NullSound/AudioPlayerNullSound.h"

namespace qzutil {

namespace {

// Constructed during static initialisation; getAPIVersion() is static and returns a literal, so no
// engine is created for it.
[[maybe_unused]] const PluginDescriptor kDescriptor("SoundBackend-NullSound", SoundEngine::getAPIVersion(), "");

}  // namespace

AudioPlayer* SoundBackendNullSound::allocateAudioPlayer(const std::string& pool, const std::string& file) {
  return AudioPlayer::createAudioPlayer<AudioPlayerNullSound>(SoundEngine::sharedInstance()->getSoundPool(pool), file);
}

SoundPool* SoundBackendNullSound::allocateSoundPool(const std::string& name, int maxStreams, AudioType type,
                                                    int sampleRate, int channels) {
  return SoundPool::createSoundPool<SoundPool>(name, maxStreams, type, sampleRate, channels);
}

SoundResource* SoundBackendNullSound::allocateSoundResource(const std::string& pool, const std::string& file) {
  // The base resource ignores its pool, so an unknown pool name still yields a resource.
  return SoundResource::createFromFile<SoundResource>(SoundEngine::sharedInstance()->getSoundPool(pool), file);
}

}  // namespace qzutil
