#pragma once

#include <cstdint>
#include <string>

namespace dftest {

// Builds binary fixtures byte by byte, independently of the game's own streams, so a
// reader is never checked only against its own writer.
class Bytes {
 public:
  Bytes& u8(uint8_t v);
  Bytes& be16(uint16_t v);
  Bytes& be32(uint32_t v);
  Bytes& be64(uint64_t v);
  Bytes& le16(uint16_t v);
  Bytes& le32(uint32_t v);
  Bytes& bef32(float v);  // IEEE bits, big-endian
  Bytes& raw(const std::string& bytes);
  Bytes& str(const std::string& text);  // the characters only, no length, no terminator
  Bytes& tag(const char (&fourcc)[5]);  // four characters, e.g. tag("TILE")

  const std::string& data() const { return data_; }
  size_t size() const { return data_.size(); }
  operator const std::string&() const { return data_; }

 private:
  std::string data_;
};

}  // namespace dftest
