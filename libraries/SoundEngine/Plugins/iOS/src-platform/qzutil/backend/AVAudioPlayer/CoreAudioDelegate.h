#pragma once

#include <memory>

namespace qzutil {

class AudioPlayerAVAudioPlayer;

// Hands the music player's end of playback to the engine's finish sequence on the main thread.
// It does not keep the engine player alive: the player clears it when it goes.
class CoreAudioDelegate : public std::enable_shared_from_this<CoreAudioDelegate> {
 public:
  static std::shared_ptr<CoreAudioDelegate> createDelegateWithAudioPlayer(AudioPlayerAVAudioPlayer* player);

  // Any thread. Reference counts are main-thread only, so the player is looked up, kept and
  // finished in the function posted to the framework's queue. An unsuccessful end finishes
  // the play as well: a player left "playing" would never end.
  void audioPlayerDidFinishPlaying(bool successfully, unsigned playId);

  // Main thread: the player is being destroyed; reports still queued find nothing.
  void clearPlayer() { player_ = nullptr; }

 private:
  explicit CoreAudioDelegate(AudioPlayerAVAudioPlayer* player) : player_(player) {}

  // Read and written on the main thread only.
  AudioPlayerAVAudioPlayer* player_;
};

}  // namespace qzutil
