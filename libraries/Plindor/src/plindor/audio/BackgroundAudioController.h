#pragma once

#include <set>
#include <string>
#include <vector>

#include "plindor/ui/CCPtr.h"
#include "plindor/util/FlagSet.h"

namespace cocos2d {
class Action;
class Node;
}  // namespace cocos2d

namespace qzutil {
class AudioPlayer;
}

namespace plindor {

// Background music from a set of tracks: a random next track (never the one just heard),
// queued to cross-fade in shortly before the current one ends, a single track looping, and
// jingles that cut the music and hand back to it. Fades and timers are engine actions on a
// private node that never joins a scene. Main thread only.
class BackgroundAudioController {
 public:
  enum PlayerFlag : unsigned {
    // Starts silent and fades up; the music playing so far fades out after half the fade time.
    FLAG_FADE_IN = 1,
    // Fades out when replaced instead of stopping at once; the next track comes a fade earlier.
    FLAG_FADE_OUT = 2,
    // Loops; no next track is queued.
    FLAG_LOOP = 4,
    // While one plays, a new set of tracks does not switch the music.
    FLAG_JINGLE = 8,
  };
  using PlayerFlags = FlagSet<PlayerFlag>;

  BackgroundAudioController() = default;
  ~BackgroundAudioController();
  BackgroundAudioController(const BackgroundAudioController&) = delete;
  BackgroundAudioController& operator=(const BackgroundAudioController&) = delete;

  void initialize(const std::string& poolName) { poolName_ = poolName; }
  const std::string& getPoolName() const { return poolName_; }
  void expectInitialized() const {}

  // Tracks end when the sound device says so, in real time, so the next pick draws from a
  // generator of its own: a draw from the shared one would shift everything replays compare.
  static void seedTrackPicks(unsigned long seed);

  void setFadeTime(float seconds) { fadeTime_ = seconds; }
  float getFadeTime() const { return fadeTime_; }
  bool isFadeEnabled() const { return fadeTime_ > 0.0f; }

  // A different set switches tracks only when no jingle and none of the new tracks is playing.
  void setAvailableSounds(const std::set<std::string>& sounds);
  const std::set<std::string>& getAvailableSounds() const { return availableSounds_; }

  void play(const std::string& name, PlayerFlags flags);
  void playJingle(const std::string& name);
  void playNextTrack();
  void ensurePlaying();
  bool isPlaying() const;
  void fadeOut();
  void fadeOut(float delay, float duration);
  void stop();

  void onTrackFinished(qzutil::AudioPlayer* player);
  void onFadingFinished(qzutil::AudioPlayer* player);
  void onCurrentTrackTimeout();

  // Runs the action on the private node through the director's action manager.
  void runAction(cocos2d::Action* action);
  void cancelQueuedTracks();

  // What the controller holds, for tests and debugging.
  const std::string& getLastTrack() const { return lastTrack_; }
  bool hasQueuedTrack() const { return queuedTrack_ != nullptr; }
  std::vector<qzutil::AudioPlayer*> getPlayingPlayers() const;
  std::vector<qzutil::AudioPlayer*> getFadingPlayers() const;

 private:
  // A player the controller keeps alive while it is listed.
  // Holds its player retained while it is listed.
  class PlayerEntry {
   public:
    PlayerEntry(qzutil::AudioPlayer* player, PlayerFlags flags);
    ~PlayerEntry();
    PlayerEntry(PlayerEntry&& other) noexcept;
    PlayerEntry& operator=(PlayerEntry&& other) noexcept;
    PlayerEntry(const PlayerEntry&) = delete;
    PlayerEntry& operator=(const PlayerEntry&) = delete;

    qzutil::AudioPlayer* player() const { return player_.get(); }
    PlayerFlags flags() const { return flags_; }

   private:
    ui::CCPtr<qzutil::AudioPlayer> player_;
    PlayerFlags flags_;
  };
  using PlayerList = std::vector<PlayerEntry>;

  qzutil::AudioPlayer* createPlayer(const std::string& name) const;
  void stopSoundsFromList(PlayerList& list);
  static void removePlayer(PlayerList& list, qzutil::AudioPlayer* player);
  static std::vector<qzutil::AudioPlayer*> playersOf(const PlayerList& list);

  cocos2d::Node* actionNode_ = nullptr;
  std::string poolName_;
  float fadeTime_ = 2.0f;
  std::set<std::string> availableSounds_;
  PlayerList playing_;
  PlayerList fading_;
  std::string lastTrack_;
  cocos2d::Action* queuedTrack_ = nullptr;
};

}  // namespace plindor
