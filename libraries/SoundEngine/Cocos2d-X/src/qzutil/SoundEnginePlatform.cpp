/*
 * Sends requests to the backend that matches an audio type. For players and resources the pool is
 * found by name and supplies the type; for a new pool the caller gives it. New pools and resources
 * go to the base engine, which keeps the references, while players are returned to the caller.
 * Without a pool or backend, nothing is created.
 */
#include "qzutil/SoundEnginePlatform.h"

#include "qzutil/AudioPlayer.h"
#include "qzutil/SoundBackend.h"
#include "qzutil/SoundPool.h"
#include "qzutil/SoundResource.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenAL.h"

namespace qzutil {

AudioPlayer* SoundEnginePlatform::createAudioPlayer(const std::string& pool, const std::string& file) {
  SoundPool* poolObject = getSoundPool(pool);
  if (!poolObject) return nullptr;
  SoundBackend* backend = backendFor(poolObject->getAudioType());
  if (!backend) return nullptr;
  return backend->allocateAudioPlayer(pool, file);
}

void SoundEnginePlatform::allocateSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate,
                                            int channels) {
  // An existing pool keeps its settings, even when the arguments differ.
  if (getSoundPool(name)) return;
  SoundBackend* backend = backendFor(type);
  if (!backend) return;
  addSoundPool(backend->allocateSoundPool(name, maxStreams, type, sampleRate, channels));
}

void SoundEnginePlatform::allocateResource(const std::string& pool, const std::string& file) {
  if (getSoundResource(pool, file)) return;
  SoundPool* poolObject = getSoundPool(pool);
  if (!poolObject) return;
  SoundBackend* backend = backendFor(poolObject->getAudioType());
  if (!backend) return;
  // A null resource is ignored by addResource(), so a later call tries again.
  addResource(backend->allocateSoundResource(pool, file), poolObject);
}

void SoundEnginePlatform::updateSoundEngine() {
  std::vector<AudioPlayer*> copy = getPlayingPlayers();
  for (AudioPlayer* player : copy) player->retain();
  for (AudioPlayer* player : copy) {
    if (auto* effect = dynamic_cast<AudioPlayerOpenAL*>(player)) effect->update();
  }
  for (AudioPlayer* player : copy) player->release();
}

}  // namespace qzutil
