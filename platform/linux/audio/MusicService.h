#pragma once

#include <AL/alc.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dfaudio {

class MusicVoice;

// The music players' own OpenAL device, with a context current only where the service runs
// its work: its thread, or in manual mode the thread that calls pump(). Players talk to it
// from the main thread by posting commands; nothing else touches their OpenAL objects.
class MusicService {
 public:
  enum class Mode { Threaded, Manual };

  // Opens the device (through AlDevice's music hooks) and, in threaded mode, starts the thread.
  // A device that cannot open leaves a closed service: every player of it is refused.
  static std::shared_ptr<MusicService> create(Mode mode);
  ~MusicService();
  MusicService(const MusicService&) = delete;
  MusicService& operator=(const MusicService&) = delete;

  bool isOpen() const { return context_ != nullptr; }
  Mode mode() const { return mode_; }
  ALCdevice* device() const { return device_; }

  // Runs the command on the service side, in posting order. Dropped once shut down.
  void post(std::function<void()> command);
  // Posts and returns once the command has run; at once when shut down.
  void call(std::function<void()> command);
  // Manual mode: runs the waiting commands and one refill pass on the calling thread.
  void pump();

  // Service side: the voices the refill pass serves.
  void addVoice(const std::shared_ptr<MusicVoice>& voice);
  void removeVoice(const std::shared_ptr<MusicVoice>& voice);

  // Ends the thread, detaches every voice and closes the device; later calls do nothing.
  void shutdown();

 private:
  explicit MusicService(Mode mode) : mode_(mode) {}
  void run();
  // One pass: commands, then refills. The caller has the context current.
  void pass();
  void detachAll();

  Mode mode_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::function<void()>> commands_;
  bool stopping_ = false;
  bool shutDown_ = false;
  // Only the service side touches these.
  std::vector<std::shared_ptr<MusicVoice>> voices_;
};

}  // namespace dfaudio
