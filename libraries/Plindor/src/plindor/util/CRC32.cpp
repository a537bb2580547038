#include "plindor/util/CRC32.h"

#include <zlib.h>

namespace plindor {

// zlib computes this very CRC over whole bytes (taking and giving finished values), far
// faster than shifting bit by bit; only single bits go through addBit.
void CRC32::addData(const void* data, size_t size) {
  if (size == 0) return;
  const uLong finished = crc32_z(register_ ^ 0xFFFFFFFFu, static_cast<const Bytef*>(data), size);
  register_ = static_cast<uint32_t>(finished) ^ 0xFFFFFFFFu;
}

}  // namespace plindor
