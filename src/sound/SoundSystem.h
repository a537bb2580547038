#pragma once

#include <map>
#include <string>
#include <vector>

#include "2d/Node.h"

namespace qzutil {
class AudioPlayer;
}

namespace velmora {

struct SoundPoolSpec;

// The game's one way to sound: every sound by its bare name, the pools of each stage, one-shot
// and delayed sounds, and one background loop with its optional first piece and in-game music
// rotation. A node that is never added to a scene; it enters itself so its delayed starts run.
class SoundSystem : public cocos2d::Node {
 public:
  // Tags of the delayed starts the node runs on itself.
  enum DelayedStartTag { TAG_PENDING_TRACK = 0, TAG_SOUND = 1, TAG_LOOP = 2 };

  static SoundSystem* sharedInstance();
  static void purgeInstance();
  static bool hasInstance() { return instance_ != nullptr; }
  static SoundSystem* createByStep(cocos2d::Ref* target, cocos2d::SEL_CallFunc finished, cocos2d::SEL_CallFunc step);

  ~SoundSystem() override;

  bool init() override;
  bool initByStep(cocos2d::Ref* target, cocos2d::SEL_CallFunc finished, cocos2d::SEL_CallFunc step);
  void loadOneStep(float dt);

  bool allocateGlobalSounds();
  bool allocateMenuSounds();
  bool allocateGameSounds();
  // The game's sounds one by one in the order allocateGameSounds makes them, so a loading screen
  // can decode a few a frame: makes at most count of them from index first and returns the index
  // after the last one made. Index 0 first sets up the game's pools and drops an earlier match's
  // tracks.
  int allocateGameSounds(int first, int count);
  static int gameSoundCount();
  bool deallocateMenuSounds();
  bool deallocateGameSounds();

  qzutil::AudioPlayer* createPlayer(const char* name);
  void playSound(const char* name);
  void playSoundWithDelay(const char* name, float delay);
  void playSoundWithDelay(qzutil::AudioPlayer* player, float delay);
  void playDelayedSound(cocos2d::Ref* object);
  void cancelDelayedSounds();
  void cancelDelayedMusic();
  void cancelDelayedJingle();

  static void pauseSystem();
  static void resumeSystem();

  void playBackgroundLoop(const char* name, bool withInGameMusic, float delay, int firstTrack);
  void playMusicBeforeMusicLoop(const char* firstPiece, const char* loopName, float delay);
  void stopBackgroundLoop();
  void fadeOutBackgroundLoop(float duration);
  bool isBackgroundLoopPlaying() const;
  bool isBackgroundLoopPlaying(const char* name) const;
  bool isMenuBackgroundLoopPlaying() const;

  void onFirstMusicFinished(qzutil::AudioPlayer* player);
  void onMusicJingleFinished(qzutil::AudioPlayer* player);

  // What the system holds, for the scenes' checks and the tests.
  const std::map<std::string, std::string>& getSoundMap() const { return soundMap_; }
  const std::vector<qzutil::AudioPlayer*>& getInGameTracks() const { return inGameTracks_; }
  qzutil::AudioPlayer* getLoopPlayer() const { return loopPlayer_; }
  qzutil::AudioPlayer* getPendingTrack() const { return pendingTrack_; }
  qzutil::AudioPlayer* getFirstTrackPlayer() const { return firstTrackPlayer_; }
  int getLastTrackIndex() const { return lastTrackIndex_; }
  const std::string& getFollowUpLoopName() const { return followUpLoopName_; }

 private:
  SoundSystem() = default;

  static void installPauseHandlers();
  void registerSound(const std::string& pool, const std::string& name);
  void allocatePool(const SoundPoolSpec& spec);
  void allocatePoolWithNames(const SoundPoolSpec& spec);
  void registerPoolName(const SoundPoolSpec& spec, const std::string& name);
  void addInGameTrack(qzutil::AudioPlayer* player);
  void clearInGameTracks();
  bool isRegistered(const std::string& name) const { return soundMap_.count(name) != 0; }
  qzutil::AudioPlayer* createRegisteredPlayer(const char* name) const;
  void stopAllByTag(int tag);
  // Clears the callback, stops the player and gives back the system's reference.
  static void dropPlayer(qzutil::AudioPlayer*& player);
  static void releasePlayer(qzutil::AudioPlayer*& player);
  int chooseNextTrack();

  static SoundSystem* instance_;

  int stepIndex_ = 0;
  cocos2d::Ref* stepTarget_ = nullptr;
  cocos2d::SEL_CallFunc finishedCallback_ = nullptr;
  cocos2d::SEL_CallFunc stepCallback_ = nullptr;
  std::map<std::string, std::string> soundMap_;
  std::vector<qzutil::AudioPlayer*> inGameTracks_;
  qzutil::AudioPlayer* loopPlayer_ = nullptr;
  qzutil::AudioPlayer* pendingTrack_ = nullptr;
  qzutil::AudioPlayer* firstTrackPlayer_ = nullptr;
  int lastTrackIndex_ = 0;
  std::string followUpLoopName_;
};

}  // namespace velmora
