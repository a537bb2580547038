/*
 * Each append ends in u8 or raw and returns the same object, so calls chain in file order;
 * be32(0x01020304) splits into be16 halves and stores 01 02 03 04.
 */
#include "Bytes.h"

#include <cstring>

namespace dftest {

Bytes& Bytes::u8(uint8_t v) {
  data_.push_back(static_cast<char>(v));
  return *this;
}

Bytes& Bytes::be16(uint16_t v) { return u8(v >> 8).u8(v & 0xff); }
Bytes& Bytes::be32(uint32_t v) { return be16(v >> 16).be16(v & 0xffff); }
Bytes& Bytes::be64(uint64_t v) { return be32(static_cast<uint32_t>(v >> 32)).be32(static_cast<uint32_t>(v)); }
Bytes& Bytes::le16(uint16_t v) { return u8(v & 0xff).u8(v >> 8); }
Bytes& Bytes::le32(uint32_t v) { return le16(v & 0xffff).le16(v >> 16); }

Bytes& Bytes::bef32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return be32(bits);
}

Bytes& Bytes::raw(const std::string& bytes) {
  data_ += bytes;
  return *this;
}

Bytes& Bytes::str(const std::string& text) { return raw(text); }

// The array has five characters because a literal carries its terminator; only the first four are
// written.
Bytes& Bytes::tag(const char (&fourcc)[5]) { return raw(std::string(fourcc, 4)); }

}  // namespace dftest
