#pragma once

#include <AL/alc.h>

#include <string>
#include <vector>

#include "AlDevice.h"

namespace dftest {

// OpenAL Soft loopback devices in place of the sound card: nothing mixes until the test renders
// frames, so end detection, refills, gain and placement are checked without waiting.
class LoopbackAudio {
 public:
  static constexpr int RATE = 22050;

  // The role's devices become loopback devices rendering stereo 16-bit at RATE.
  static void install(dfaudio::AlDeviceRole role);
  // The role's devices cannot be opened.
  static void installFailing(dfaudio::AlDeviceRole role);
  // System devices again, counters cleared.
  static void reset();

  static ALCdevice* lastDevice(dfaudio::AlDeviceRole role);
  static int opened(dfaudio::AlDeviceRole role);
  static int closed(dfaudio::AlDeviceRole role);

  // Mixes frames on the device: interleaved left/right samples.
  static std::vector<short> render(ALCdevice* device, int frames);
};

struct StereoEnergy {
  double left = 0.0;
  double right = 0.0;
};
StereoEnergy energyOf(const std::vector<short>& interleaved);

// Sound files for the engine in a folder of their own, found through the search paths.
class SoundFolder {
 public:
  SoundFolder();
  ~SoundFolder();
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;

  // Writes sounds/<name>.ogg: a quiet 440 Hz tone of the given length; returns its bytes.
  std::string writeTone(const std::string& name, int channels, int sampleRate, int frames);
  // Writes sounds/<name> with exactly these bytes.
  void writeRaw(const std::string& fileName, const std::string& bytes);
  const std::string& root() const { return root_; }

 private:
  std::string root_;
  std::vector<std::string> previousSearchPaths_;
};

// Decoded frame count of an Ogg Vorbis file (-1 when it does not decode).
int decodedFrames(const std::string& oggBytes, int* channels = nullptr, int* sampleRate = nullptr);

}  // namespace dftest
