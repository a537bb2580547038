#pragma once

#include <string>

namespace qzutil {
class AudioPlayer;
}  // namespace qzutil

// The one sound an ability component plays at a time. The player is held only while it plays;
// its finish callback lets it go, and a new sound replaces the held one without stopping it.
class AbilitySound {
 public:
  AbilitySound() = default;
  ~AbilitySound() { forget(); }
  AbilitySound(const AbilitySound&) = delete;
  AbilitySound& operator=(const AbilitySound&) = delete;

  void play(const std::string& name, float volume);
  // Stops the player; releases it when it is the held one. Null does nothing.
  void stop(qzutil::AudioPlayer* player);
  void stopHeld() { stop(player_); }
  // Drops the held player without stopping it, so that no callback reaches the owner again.
  void forget();
  qzutil::AudioPlayer* held() const { return player_; }

 private:
  qzutil::AudioPlayer* player_ = nullptr;
};
