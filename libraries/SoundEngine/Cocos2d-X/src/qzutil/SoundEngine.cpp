/*
 * Keeps the books of the audio layer: which pools and resources are loaded, which players are
 * sounding, and the volume, mute and active flags of each audio type. init() must run first to
 * obtain the backends; pools are then added, then resources keyed by file and pool. A starting
 * player reports to onSoundStarted(), which lists it in playing_, and leaves through
 * onSoundStopped() or onSoundFinished(). Pools, resources, backends and listed players are held by
 * reference count, so each entry added to a container is matched by one release when it goes.
 */
#include "qzutil/SoundEngine.h"

#include <algorithm>

#include "base/Director.h"
#include "base/Log.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/SoundBackend.h"
#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundEnginePlatform.h"
#include "qzutil/SoundPool.h"
#include "qzutil/SoundResource.h"

namespace qzutil {

namespace {

// Stopping or finishing a player changes the lists and may drop the last reference to a
// player further down: every walk runs over a copy whose entries are kept alive meanwhile.
std::vector<AudioPlayer*> keptCopy(const std::vector<AudioPlayer*>& list) {
  for (AudioPlayer* player : list) player->retain();
  return list;
}

void dropCopy(const std::vector<AudioPlayer*>& copy) {
  for (AudioPlayer* player : copy) player->release();
}

bool matchesResource(const AudioPlayer* player, const std::string& pool, const std::string& file) {
  if (player->getSoundPool() != pool) return false;
  const SoundResource* resource = player->getSoundResource();
  // A player without a resource counts as a match for every file of its pool.
  return resource == nullptr || resource->getFileName() == file;
}

}  // namespace

SoundEngine* SoundEngine::instance_ = nullptr;

SoundEngine* SoundEngine::sharedInstance() {
  // This only constructs the engine; the backends come with a separate init() call.
  if (!instance_) instance_ = new SoundEnginePlatform();
  return instance_;
}

void SoundEngine::purgeInstance() {
  // The instance stays reachable while it is torn down: the players it stops report back to it.
  SoundEngine* doomed = instance_;
  delete doomed;
  instance_ = nullptr;
}

SoundEngine::~SoundEngine() {
  // Players are stopped while pools, resources and backends still exist, because a stopping player
  // may report through its pool.
  const std::vector<AudioPlayer*> copy = keptCopy(playing_);
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)->stop();
  dropCopy(copy);
  // Players that did not leave the list (a backend without a device object) still hold the
  // list's reference.
  dropCopy(playing_);
  playing_.clear();
  dropCopy(paused_);
  paused_.clear();

  for (auto& entry : pools_) {
    if (entry.second) entry.second->release();
  }
  pools_.clear();
  // Each entry owns a reference to its pool besides the one pools_ held, so the pool keys stay
  // alive until this point.
  for (auto& file : resources_) {
    for (auto& inner : file.second) {
      inner.first->release();
      inner.second->release();
    }
  }
  resources_.clear();

  SoundBackend* sfx = backends_[AUDIO_TYPE_SFX];
  SoundBackend* music = backends_[AUDIO_TYPE_MUSIC];
  // When both types share one backend, its two references are dropped one by one below.
  backends_ = {{nullptr, nullptr}};
  if (sfx) sfx->release();
  if (music) music->release();
}

bool SoundEngine::init() {
  // A repeated call changes nothing, so settings made since the first one survive.
  if (initialized_) return true;
  initialized_ = true;
  volume_ = {{0.75f, 0.75f}};
  muted_ = {{false, false}};
  active_ = {{true, true}};
  reverseStereo_ = false;
  allocateSoundBackend();
  // Backends arrive autoreleased. The engine takes one reference per slot, two when both types
  // share a backend, to match the two releases in the destructor.
  for (SoundBackend* backend : backends_) {
    if (backend) backend->retain();
  }
  if (!backends_[AUDIO_TYPE_SFX]) cocos2d::log("Error: %s", "QZAUDIO: failed to create sfx sound backend");
  if (!backends_[AUDIO_TYPE_MUSIC]) cocos2d::log("Error: %s", "QZAUDIO: failed to create music sound backend");
  // A missing backend is logged but does not fail init(); the other type can still work.
  return true;
}

void SoundEngine::allocateSoundBackend() {
  const std::string musicName = "SoundBackendAVAudioPlayer";
  const std::string sfxName = "SoundBackendOpenAL";
  const std::string musicFallbackName = "SoundBackendAVAudioPlayer";
  const std::string sfxFallbackName = "SoundBackendAVAudioPlayer";

  // Each type is first tried under its own name. If music starts but OpenAL does not, the effects
  // fallback equals the music name, so both slots get the same object rather than a second one. If
  // music fails, its fallback is tried, and effects that failed as well take the result of that
  // attempt, even null.
  SoundBackend* music = SoundBackendRegistry::create(musicName);
  SoundBackend* sfx = sfxName == musicName ? music : SoundBackendRegistry::create(sfxName);
  if (!music) {
    music = SoundBackendRegistry::create(musicFallbackName);
    if (!sfx) sfx = sfxFallbackName == musicFallbackName ? music : SoundBackendRegistry::create(sfxFallbackName);
  } else if (!sfx) {
    sfx = sfxFallbackName == musicName ? music : SoundBackendRegistry::create(sfxFallbackName);
  }
  backends_[AUDIO_TYPE_MUSIC] = music;
  backends_[AUDIO_TYPE_SFX] = sfx;
}

void SoundEngine::deallocateSoundPool(const std::string& name) {
  auto it = pools_.find(name);
  if (it == pools_.end() || !it->second) return;
  // The names come as a separate set, so entries can be erased from resources_ during the loop.
  for (const std::string& file : getAllocatedSoundResources(name)) deallocateResource(name, file);
  // Looked up again because the loop stops players, and code run from there could change pools_.
  it = pools_.find(name);
  if (it == pools_.end()) return;
  SoundPool* pool = it->second;
  pools_.erase(it);
  if (pool) pool->release();
}

void SoundEngine::deallocateResource(const std::string& pool, const std::string& file) {
  auto poolIt = pools_.find(pool);
  if (poolIt == pools_.end() || !poolIt->second) return;
  SoundPool* poolObject = poolIt->second;
  // Keeps the pool alive to the end of the method, as it is still the key for the lookup in
  // resources_ after players have been released and stopped.
  poolObject->retain();

  std::vector<AudioPlayer*> forgotten;
  // Moves the matching players to the tail without reordering the rest. With paused players A, B,
  // C and only B matching, the list becomes A, C, B; B goes to forgotten and A, C stay. The list
  // is already shortened when the release may destroy B.
  auto keep = std::stable_partition(paused_.begin(), paused_.end(),
                                    [&](AudioPlayer* player) { return !matchesResource(player, pool, file); });
  forgotten.assign(keep, paused_.end());
  paused_.erase(keep, paused_.end());
  dropCopy(forgotten);

  const std::vector<AudioPlayer*> copy = keptCopy(playing_);
  for (AudioPlayer* player : copy) {
    if (matchesResource(player, pool, file)) {
      player->stop();
      break;
    }
  }
  dropCopy(copy);

  auto fileIt = resources_.find(file);
  if (fileIt != resources_.end()) {
    auto inner = fileIt->second.find(poolObject);
    if (inner != fileIt->second.end()) {
      // Both pointers are copied out first because erasing invalidates the iterator. An emptied
      // file entry is removed too, so that no file remains without a resource.
      SoundPool* heldPool = inner->first;
      SoundResource* resource = inner->second;
      fileIt->second.erase(inner);
      if (fileIt->second.empty()) resources_.erase(fileIt);
      resource->release();
      heldPool->release();
    }
  }
  poolObject->release();
}

SoundPool* SoundEngine::getSoundPool(const std::string& name) const {
  auto it = pools_.find(name);
  return it == pools_.end() ? nullptr : it->second;
}

SoundResource* SoundEngine::getSoundResource(const std::string& pool, const std::string& file) const {
  auto fileIt = resources_.find(file);
  if (fileIt == resources_.end()) return nullptr;
  SoundPool* poolObject = getSoundPool(pool);
  if (!poolObject) return nullptr;
  auto inner = fileIt->second.find(poolObject);
  return inner == fileIt->second.end() ? nullptr : inner->second;
}

std::set<std::string> SoundEngine::getAllocatedSoundPools() const {
  std::set<std::string> names;
  for (const auto& entry : pools_) names.insert(entry.first);
  return names;
}

std::set<std::string> SoundEngine::getAllocatedSoundResources() const {
  std::set<std::string> names;
  for (const auto& entry : resources_) {
    if (!entry.second.empty()) names.insert(entry.first);
  }
  return names;
}

std::set<std::string> SoundEngine::getAllocatedSoundResources(const std::string& pool) const {
  std::set<std::string> names;
  SoundPool* poolObject = getSoundPool(pool);
  if (!poolObject) return names;
  for (const auto& entry : resources_) {
    if (entry.second.count(poolObject)) names.insert(entry.first);
  }
  return names;
}

void SoundEngine::setVolume(AudioType type, float volume) {
  // A request of 1.7 is stored as 1.0; if 1.0 was already set, the players are left alone.
  const float clamped = std::min(1.0f, std::max(0.0f, volume));
  if (clamped == volume_[type]) return;
  volume_[type] = clamped;
  updatePlayerVolumes(type);
}

void SoundEngine::setMute(AudioType type, bool muted) {
  if (muted == muted_[type]) return;
  muted_[type] = muted;
  updatePlayerVolumes(type);
}

void SoundEngine::setIsActive(AudioType type, bool active) {
  if (active == active_[type]) return;
  active_[type] = active;
  // A change in either direction stops the listed players of this type, last listed first.
  const std::vector<AudioPlayer*> copy = keptCopy(playing_);
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    if ((*it)->getAudioType() == type) (*it)->stop();
  }
  dropCopy(copy);
}

void SoundEngine::setReverseStereoEnabled(bool enabled) {
  if (enabled == reverseStereo_) return;
  reverseStereo_ = enabled;
  updatePlayerStereoPosition();
}

void SoundEngine::updatePlayerVolumes(AudioType) {
  // Players of either type re-apply: each knows its own type's master volume.
  const std::vector<AudioPlayer*> copy = keptCopy(playing_);
  for (AudioPlayer* player : copy) player->setVolume(player->getVolume());
  dropCopy(copy);
}

void SoundEngine::updatePlayerStereoPosition() {
  const std::vector<AudioPlayer*> copy = keptCopy(playing_);
  for (AudioPlayer* player : copy) player->setStereoPosition(player->getStereoPosition());
  dropCopy(copy);
}

void SoundEngine::pause(bool) {
  paused_.reserve(paused_.size() + playing_.size());
  const std::vector<AudioPlayer*> copy = keptCopy(playing_);
  for (AudioPlayer* player : copy) {
    // Only players sounding now are remembered, so one that was already paused by itself is not
    // restarted by resume(). The reference taken here belongs to paused_ and keeps the player
    // alive even if it leaves playing_.
    if (player->getCurrentState() == AUDIO_PLAYER_PLAYING) {
      player->retain();
      paused_.push_back(player);
    }
    player->pause();
  }
  dropCopy(copy);
}

void SoundEngine::resume(bool) {
  std::vector<AudioPlayer*> remembered;
  // Taking the whole list first leaves paused_ empty, so a pause() made while players resume fills
  // a fresh list and does not disturb this loop.
  remembered.swap(paused_);
  for (AudioPlayer* player : remembered) {
    player->resume();
    player->release();
  }
}

void SoundEngine::updateEngine() {
  const float dt = cocos2d::Director::getInstance()->getDeltaTime();
  const std::vector<AudioPlayer*> copy = keptCopy(playing_);
  for (AudioPlayer* player : copy) {
    // The time is advanced before update(), so the player judges its end with this frame included.
    player->advancePlayedTime(dt);
    player->update();
  }
  dropCopy(copy);
}

void SoundEngine::registerAudioResource(IAudioResource* resource) {
  // No reference is taken, so a registered object must unregister before it is destroyed.
  if (resource) audioResources_.push_back(resource);
}

void SoundEngine::unregisterAudioResource(IAudioResource* resource) {
  auto it = std::find(audioResources_.begin(), audioResources_.end(), resource);
  if (it != audioResources_.end()) audioResources_.erase(it);
}

void SoundEngine::onSoundStarted(AudioPlayer* player) {
  if (!player) return;
  player->restartPlayedTime();
  // A player holds one place and one reference in the list, however often it reports a start; its
  // played time restarts each time.
  if (isPlayerListed(player)) return;
  player->retain();
  playing_.push_back(player);
}

void SoundEngine::onSoundStopped(AudioPlayer* player) {
  auto it = std::find(playing_.begin(), playing_.end(), player);
  // An unlisted player is not released, which keeps references balanced when a stop is reported
  // twice.
  if (it == playing_.end()) return;
  playing_.erase(it);
  player->release();
}

void SoundEngine::onSoundFinished(AudioPlayer* player) {
  if (!player) return;
  // The list may hold the last reference, so the player is kept alive for onFinished(). It leaves
  // the list beforehand, so a replay started from that callback is listed anew and not removed
  // afterwards.
  player->retain();
  onSoundStopped(player);
  player->onFinished();
  player->release();
}

void SoundEngine::addSoundPool(SoundPool* pool) {
  if (!pool) return;
  // Retaining before releasing the old occupant keeps a pool alive when it is added again under
  // its own name.
  pool->retain();
  SoundPool*& slot = pools_[pool->getSoundPoolName()];
  if (slot) slot->release();
  slot = pool;
}

void SoundEngine::addResource(SoundResource* resource, SoundPool* pool) {
  if (!resource || !pool) return;
  auto& inner = resources_[resource->getFileName()];
  // The new references are taken before the old ones are dropped, so adding the same pair again is
  // harmless to both objects.
  resource->retain();
  pool->retain();
  auto it = inner.find(pool);
  if (it != inner.end()) {
    it->second->release();
    it->first->release();
    inner.erase(it);
  }
  inner.emplace(pool, resource);
}

bool SoundEngine::isPlayerListed(const AudioPlayer* player) const {
  return std::find(playing_.begin(), playing_.end(), player) != playing_.end();
}

}  // namespace qzutil
