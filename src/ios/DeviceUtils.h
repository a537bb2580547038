#pragma once

#include <cstdint>

namespace dunefront {

// What the high-definition decision looks at.
struct HdFacts {
  float viewHeight = 0.0f;      // the GL view's frame height in points
  uint64_t memoryBytes = 0;     // physical memory; 0 when unknown
  bool textureQueryOk = false;  // the maximum-texture-size query raised no GL error
  int maxTextureSize = 0;
};

// High definition needs a view taller than 320; unless only that is asked (basicOnly), a device
// with 11 to 512 MiB of memory or a maximum texture size of 1 to 2047 is refused. Unknown
// values (0 memory, a failed query) refuse nothing.
bool decideHdSupport(const HdFacts& facts, bool basicOnly);

// Physical memory in bytes, 0 when the system does not say.
uint64_t physicalMemoryBytes();

// The current GL context's maximum texture size; false without a context or on a GL error.
bool queryMaxTextureSize(int* size);

}  // namespace dunefront
