#pragma once

#include <AL/al.h>

#include <cmath>

#include "qzutil/SoundEngine.h"

namespace qzutil {

// The gain a player of this type gets on the device for its own volume.
inline float effectiveGain(AudioType type, float volume) {
  SoundEngine* engine = SoundEngine::sharedInstance();
  return engine->getIsMuted(type) ? 0.0f : volume * engine->getVolume(type);
}

// Places a source on the unit half-circle in front of the listener: -1 left, 0 ahead, +1 right.
inline void placeSource(ALuint source, float position) {
  const float q = SoundEngine::sharedInstance()->getReverseStereoEnabled() ? -position : position;
  const double halfPi = 1.5707963267948966;
  const float x = static_cast<float>(std::cos((static_cast<double>(q) - 1.0) * halfPi));
  const float z = static_cast<float>(std::sin((static_cast<double>(q) + 1.0) * halfPi));
  alSource3f(source, AL_POSITION, x, 0.0f, z);
}

}  // namespace qzutil
