#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "qzutil/AudioType.h"

namespace qzutil {

class AudioPlayer;
class IAudioResource;
class SoundBackend;
class SoundPool;
class SoundResource;

// The framework's audio layer: named pools of sounds, their loaded resources, and the players
// that are sounding, over one backend per audio type. Main thread only.
class SoundEngine {
 public:
  static SoundEngine* sharedInstance();
  static void purgeInstance();
  // Whether an instance exists; players and resources that outlive the engine ask before
  // they reach for it, so they never create a fresh one.
  static bool hasInstance() { return instance_ != nullptr; }
  static const char* getAPIVersion() { return "1.0.0"; }

  virtual ~SoundEngine();

  bool init();

  virtual AudioPlayer* createAudioPlayer(const std::string& pool, const std::string& file) = 0;
  virtual void allocateSoundPool(const std::string& name, int maxStreams, AudioType type, int sampleRate,
                                 int channels) = 0;
  virtual void deallocateSoundPool(const std::string& name);
  virtual void allocateResource(const std::string& pool, const std::string& file) = 0;
  virtual void deallocateResource(const std::string& pool, const std::string& file);
  virtual void allocateSoundBackend();

  SoundPool* getSoundPool(const std::string& name) const;
  SoundResource* getSoundResource(const std::string& pool, const std::string& file) const;
  std::set<std::string> getAllocatedSoundPools() const;
  std::set<std::string> getAllocatedSoundResources() const;
  std::set<std::string> getAllocatedSoundResources(const std::string& pool) const;

  float getVolume(AudioType type) const { return volume_[type]; }
  void setVolume(AudioType type, float volume);
  bool getIsMuted(AudioType type) const { return muted_[type]; }
  void setMute(AudioType type, bool muted);
  bool getIsActive(AudioType type) const { return active_[type]; }
  void setIsActive(AudioType type, bool active);
  bool getReverseStereoEnabled() const { return reverseStereo_; }
  void setReverseStereoEnabled(bool enabled);

  void updatePlayerVolumes(AudioType type);
  void updatePlayerStereoPosition();

  // The flags have no effect; the game counts its own pauses.
  void pause(bool flag);
  void resume(bool flag);
  void restore() {}

  void updateEngine();

  void registerAudioResource(IAudioResource* resource);
  void unregisterAudioResource(IAudioResource* resource);

  void onSoundStarted(AudioPlayer* player);
  void onSoundStopped(AudioPlayer* player);
  void onSoundFinished(AudioPlayer* player);

  void addSoundPool(SoundPool* pool);
  void addResource(SoundResource* resource, SoundPool* pool);

  bool isInitialized() const { return initialized_; }
  // Whether the player is in the playing list.
  bool isPlayerListed(const AudioPlayer* player) const;
  const std::vector<AudioPlayer*>& getPlayingPlayers() const { return playing_; }
  size_t getPausedPlayerCount() const { return paused_.size(); }
  size_t getAudioResourceCount() const { return audioResources_.size(); }

 protected:
  SoundEngine() = default;
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  SoundBackend* backendFor(AudioType type) const { return backends_[type]; }

 private:
  static SoundEngine* instance_;

  std::array<float, AUDIO_TYPE_COUNT> volume_{{0.75f, 0.75f}};
  std::array<bool, AUDIO_TYPE_COUNT> muted_{{false, false}};
  std::array<bool, AUDIO_TYPE_COUNT> active_{{true, true}};
  bool reverseStereo_ = false;
  bool initialized_ = false;
  std::vector<AudioPlayer*> playing_;
  std::vector<AudioPlayer*> paused_;
  std::map<std::string, SoundPool*> pools_;
  // Ordered by pool identity inside a file's entry; only lookups and releases walk it.
  std::map<std::string, std::map<SoundPool*, SoundResource*>> resources_;
  std::array<SoundBackend*, AUDIO_TYPE_COUNT> backends_{{nullptr, nullptr}};
  std::vector<IAudioResource*> audioResources_;
};

}  // namespace qzutil
