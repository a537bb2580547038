/*
 * Replaces the sound engine's output devices, role by role, with OpenAL Soft loopback ones, and
 * makes the sounds and measurements to test them with. The open and close hooks keep the latest
 * device and the counts in one static table, which a new install does not clear but reset() does.
 * A test installs the hooks before the engine opens its device, gets that device from lastDevice,
 * draws audio with render and weighs it with energyOf.
 */
#include "LoopbackAudio.h"

#include <AL/alext.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include "OggVorbisWriter.h"
#include "platform/FileUtils.h"

namespace dftest {

namespace {

struct RoleState {
  ALCdevice* last = nullptr;
  int opened = 0;
  int closed = 0;
};

std::array<RoleState, 2>& states() {
  static std::array<RoleState, 2> roles;
  return roles;
}

// The role's numeric value is the index, so it must be 0 or 1 to fit the table.
RoleState& stateOf(dfaudio::AlDeviceRole role) { return states()[static_cast<size_t>(role)]; }

// Loopback functions belong to an OpenAL Soft extension, so they are looked up by name at run
// time.
LPALCLOOPBACKOPENDEVICESOFT openLoopback() {
  return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}

LPALCRENDERSAMPLESSOFT renderSamples() {
  return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
}

}  // namespace

void LoopbackAudio::install(dfaudio::AlDeviceRole role) {
  dfaudio::AlDeviceHooks hooks;
  hooks.open = [role](std::vector<ALCint>& attributes) -> ALCdevice* {
    ALCdevice* device = openLoopback()(nullptr);
    if (!device) return nullptr;
    // A loopback device has no output format of its own: the context attributes must name it.
    // render counts on this stereo 16-bit layout.
    attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, RATE};
    stateOf(role).last = device;
    ++stateOf(role).opened;
    return device;
  };
  hooks.close = [role](ALCdevice* device) {
    ++stateOf(role).closed;
    // When a newer device was opened before this one closed, the record of the newer one stays.
    if (stateOf(role).last == device) stateOf(role).last = nullptr;
    alcCloseDevice(device);
  };
  dfaudio::AlDevice::setHooks(role, hooks);
}

void LoopbackAudio::installFailing(dfaudio::AlDeviceRole role) {
  dfaudio::AlDeviceHooks hooks;
  // A refused open is not counted, so opened() stays where it was.
  hooks.open = [](std::vector<ALCint>&) -> ALCdevice* { return nullptr; };
  dfaudio::AlDevice::setHooks(role, hooks);
}

void LoopbackAudio::reset() {
  dfaudio::AlDevice::resetHooks();
  states() = {};
}

ALCdevice* LoopbackAudio::lastDevice(dfaudio::AlDeviceRole role) { return stateOf(role).last; }
int LoopbackAudio::opened(dfaudio::AlDeviceRole role) { return stateOf(role).opened; }
int LoopbackAudio::closed(dfaudio::AlDeviceRole role) { return stateOf(role).closed; }

std::vector<short> LoopbackAudio::render(ALCdevice* device, int frames) {
  // Two samples a frame, zeroed first: without a device, 100 frames come back as 200 zeros.
  std::vector<short> out(static_cast<size_t>(frames) * 2, 0);
  if (device && frames > 0) renderSamples()(device, out.data(), frames);
  return out;
}

StereoEnergy energyOf(const std::vector<short>& interleaved) {
  StereoEnergy energy;
  // Sums squares per side, so {3, 4, 1, 2} gives left 10 and right 20; an unpaired last sample is
  // left out.
  for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
    energy.left += static_cast<double>(interleaved[i]) * interleaved[i];
    energy.right += static_cast<double>(interleaved[i + 1]) * interleaved[i + 1];
  }
  return energy;
}

SoundFolder::SoundFolder() {
  static int counter = 0;
  // The process id keeps test processes apart, the counter the folders within one process.
  root_ = (std::filesystem::temp_directory_path() /
           ("df-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
              .string();
  std::filesystem::create_directories(root_ + "/sounds");
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  previousSearchPaths_ = files->getSearchPaths();
  files->addSearchPath(root_, true);
  files->purgeCachedEntries();
}

SoundFolder::~SoundFolder() {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  // Puts back the whole list found at construction, so folders alive together must be destroyed in
  // reverse order.
  files->setSearchPaths(previousSearchPaths_);
  files->purgeCachedEntries();
  std::error_code ignored;
  // The overload with an error code reports a failed removal there instead of throwing from the
  // destructor.
  std::filesystem::remove_all(root_, ignored);
}

std::string SoundFolder::writeTone(const std::string& name, int channels, int sampleRate, int frames) {
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    // Every channel gets the same value. At 22050 Hz one period lasts about 50 frames.
    const float value = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / sampleRate));
    for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(i) * channels + c] = value;
  }
  std::string bytes;
  encodeOggVorbis(samples, channels, sampleRate, serialForName(name), bytes);
  writeRaw(name + ".ogg", bytes);
  return bytes;
}

void SoundFolder::writeRaw(const std::string& fileName, const std::string& bytes) {
  std::ofstream out(root_ + "/sounds/" + fileName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the purge, so the next lookup meets the complete file.
  out.close();
  cocos2d::FileUtils::getInstance()->purgeCachedEntries();
}

int decodedFrames(const std::string& oggBytes, int* channels, int* sampleRate) {
  int c = 0, r = 0;
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(oggBytes.data()),
                                              static_cast<int>(oggBytes.size()), &c, &r, &samples);
  // The decoder allocates the samples with malloc; when the data does not open the pointer is
  // still null, and freeing that does nothing.
  std::free(samples);
  if (channels) *channels = c;
  if (sampleRate) *sampleRate = r;
  return frames;
}

}  // namespace dftest
