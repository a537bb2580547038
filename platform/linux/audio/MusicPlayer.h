#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PcmSource.h"

namespace dfaudio {

class MusicService;
class MusicVoice;

// A music player for the main thread: plays an in-memory CAF file or a CAF or Ogg Vorbis file,
// loops, pauses, stops and rewinds, takes a volume and a pan, knows its duration, and reports
// the end of each play once. Its sound is made on the service's side.
class MusicPlayer {
 public:
  // Called on the service's side (another thread in threaded mode) with the id of the play
  // that ended.
  using FinishHandler = std::function<void(bool successfully, unsigned playId)>;

  // Null when the data is not a CAF file this player reads.
  static std::unique_ptr<MusicPlayer> createWithData(const std::shared_ptr<MusicService>& service, const Bytes& caf);
  // ".caf" or ".ogg"; anything else, and a file that cannot be read or decoded, gives null
  // with a log line.
  static std::unique_ptr<MusicPlayer> createWithFile(const std::shared_ptr<MusicService>& service,
                                                     const std::string& path);

  // Stops the sound and returns only once no report of this player can still be under way.
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  void setFinishHandler(FinishHandler handler);
  // Starts (or resumes) at once; false when the service has no device.
  bool play();
  void pause();
  void stop();
  // Only the start is used: 0 rewinds.
  void setCurrentTime(double seconds);
  void setNumberOfLoops(int loops);
  void setVolume(float volume);
  void setPan(float pan);

  double duration() const { return duration_; }
  float volume() const { return volume_; }
  float pan() const { return pan_; }
  int numberOfLoops() const { return loops_; }
  // The id the next finish report must carry to belong to the current play.
  unsigned currentPlayId() const { return playId_; }

 private:
  MusicPlayer(std::shared_ptr<MusicService> service, std::unique_ptr<PcmSource> source);

  std::shared_ptr<MusicService> service_;
  std::shared_ptr<MusicVoice> voice_;
  double duration_ = 0.0;
  float volume_ = 1.0f;
  float pan_ = 0.0f;
  int loops_ = 0;
  bool paused_ = false;
  unsigned playId_ = 0;
};

}  // namespace dfaudio
