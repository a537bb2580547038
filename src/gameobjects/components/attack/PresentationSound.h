#pragma once

namespace qzutil {
class AudioPlayer;
}

// The one sound a presentation plays at a time, through the game's sound system. The player is
// kept only while it plays; its own end or a newer sound lets it go.
class PresentationSound {
 public:
  PresentationSound() = default;
  ~PresentationSound();
  PresentationSound(const PresentationSound&) = delete;
  PresentationSound& operator=(const PresentationSound&) = delete;

  // Lets the running sound go, then plays the named one; nothing plays for a name the sound
  // system does not know.
  void play(const char* name);
  // Stops the player; when it is the kept one, it is let go.
  void stop(qzutil::AudioPlayer* player);
  void stop();
  // Lets the kept player go without stopping it; its end no longer reaches this object.
  void drop();

  qzutil::AudioPlayer* getPlayer() const { return player_; }

 private:
  qzutil::AudioPlayer* player_ = nullptr;
};
