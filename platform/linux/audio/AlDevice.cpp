/*
 * Opens and closes OpenAL devices through a pair of hooks per role, using the system's for a hook
 * left empty; hooks are looked up at each call, so those in place at open should stay until close.
 */
#include "AlDevice.h"

#include <array>
#include <cstdio>

namespace dfaudio {

namespace {

// Indexed by the role's number, so a further role needs a larger array.
std::array<AlDeviceHooks, 2>& installed() {
  static std::array<AlDeviceHooks, 2> hooks;
  return hooks;
}

}  // namespace

AlDeviceHooks AlDevice::systemHooks() {
  AlDeviceHooks hooks;
  hooks.open = [](std::vector<ALCint>&) { return alcOpenDevice(nullptr); };
  hooks.close = [](ALCdevice* device) { alcCloseDevice(device); };
  return hooks;
}

void AlDevice::setHooks(AlDeviceRole role, const AlDeviceHooks& hooks) {
  installed()[static_cast<size_t>(role)] = hooks;
}

void AlDevice::resetHooks() { installed() = {}; }

ALCdevice* AlDevice::open(AlDeviceRole role, std::vector<ALCint>& contextAttributes) {
  contextAttributes.clear();
  const AlDeviceHooks& hooks = installed()[static_cast<size_t>(role)];
  ALCdevice* device = hooks.open ? hooks.open(contextAttributes) : systemHooks().open(contextAttributes);
  // Hooks append pairs only: two values become three with the 0, while an empty list stays empty.
  if (!contextAttributes.empty()) contextAttributes.push_back(0);
  return device;
}

void AlDevice::close(AlDeviceRole role, ALCdevice* device) {
  if (!device) return;
  const AlDeviceHooks& hooks = installed()[static_cast<size_t>(role)];
  if (hooks.close) {
    hooks.close(device);
  } else {
    systemHooks().close(device);
  }
}

bool AlDevice::setThreadContext(ALCcontext* context) {
  using SetThreadContext = ALCboolean(ALC_APIENTRY*)(ALCcontext*);
  // Looked up once, on the first call; if the function is missing, later calls return false as
  // well.
  static const auto function = reinterpret_cast<SetThreadContext>(alcGetProcAddress(nullptr, "alcSetThreadContext"));
  return function != nullptr && function(context) == ALC_TRUE;
}

std::string alErrorText(ALenum code) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(code));
  return text;
}

}  // namespace dfaudio
