/*
 * Reads memory size and texture limit from the system and OpenGL ES, while the high-definition
 * decision works only on the facts handed to it.
 */
#include "ios/DeviceUtils.h"

#include <GLES2/gl2.h>
#include <sys/sysinfo.h>

namespace dunefront {

bool decideHdSupport(const HdFacts& facts, bool basicOnly) {
  const bool hd = facts.viewHeight > 320.0f;
  if (basicOnly) return hd;
  // The shift rounds down to whole mebibytes, so 512.9 counts as 512 and is refused.
  const uint64_t mebibytes = facts.memoryBytes >> 20;
  if (mebibytes >= 11 && mebibytes <= 512) return false;
  if (facts.textureQueryOk && facts.maxTextureSize >= 1 && facts.maxTextureSize <= 2047) return false;
  return hd;
}

uint64_t physicalMemoryBytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts blocks of mem_unit bytes; widening first avoids overflow where it is 32 bits
  // wide.
  return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

bool queryMaxTextureSize(int* size) {
  // Drain errors left by earlier calls, so only this query is judged.
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint value = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
  if (glGetError() != GL_NO_ERROR) return false;
  *size = value;
  return true;
}

}  // namespace dunefront
