#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SilentLog.h"

namespace fuzzsupport {

// Reads arbitrary bytes as one profile file into a fresh File (what the reader fills); a file
// that is accepted must write out and read back, and with sameBytes write the same bytes again.
template <typename File, typename Read, typename Write>
void checkProfileRoundTrip(const uint8_t* data, size_t size, Read read, Write write, bool sameBytes) {
  silenceLogOnce();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  File file;
  if (!read(bytes, file)) return;
  const std::string written = write(file);
  File again;
  if (!read(written, again)) std::abort();
  if (sameBytes && write(again) != written) std::abort();
}

}  // namespace fuzzsupport
