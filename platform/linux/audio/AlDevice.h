#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <functional>
#include <string>
#include <vector>

namespace dfaudio {

// Who asks for an OpenAL device: the effects backend and the music player each open their own.
enum class AlDeviceRole { Effects = 0, Music = 1 };

// How a device is opened and closed. open may append context attributes (pairs, without the
// terminating 0), which is how a loopback device gets its output format.
struct AlDeviceHooks {
  std::function<ALCdevice*(std::vector<ALCint>& contextAttributes)> open;
  std::function<void(ALCdevice*)> close;
};

// The one replaceable place where OpenAL devices are opened and closed. Main thread only.
class AlDevice {
 public:
  // The system's default output device.
  static AlDeviceHooks systemHooks();
  // Replaces the hooks of one role; empty members fall back to the system's.
  static void setHooks(AlDeviceRole role, const AlDeviceHooks& hooks);
  static void resetHooks();

  // Null when no device can be opened. The attributes end with the 0 that OpenAL expects.
  static ALCdevice* open(AlDeviceRole role, std::vector<ALCint>& contextAttributes);
  static void close(AlDeviceRole role, ALCdevice* device);

  // Makes a context current on the calling thread only (ALC_EXT_thread_local_context); null
  // clears it. False when the extension is missing or refuses.
  static bool setThreadContext(ALCcontext* context);
};

// An OpenAL error code as lower-case hexadecimal without leading zeros (0xA004 is "a004").
std::string alErrorText(ALenum code);

}  // namespace dfaudio
