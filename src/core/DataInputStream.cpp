/*
 * Loads the whole input into memory first, then decodes it from a moving position. The integer and
 * float reads share readBigEndian, while strings and raw blocks check the remaining bytes
 * themselves. Throughout, position_ stays at or below the buffer's size, which keeps the unsigned
 * subtractions for the remaining bytes from wrapping.
 */
#include "core/DataInputStream.h"

#include <cstring>
#include <fstream>
#include <new>

#include "base/Log.h"

namespace {

// Far above any savegame or profile; a larger file is damaged or not ours.
constexpr std::streamoff kMaxFileBytes = 64 * 1024 * 1024;

}  // namespace

DataInputStream* DataInputStream::createWithFileName(const std::string& fullPath) {
  // Opened at the end so that tellg gives the size; the seek back to 0 must come before the read.
  std::ifstream file(fullPath, std::ios::binary | std::ios::ate);
  if (!file) return nullptr;
  const std::streamoff size = file.tellg();
  if (size < 0 || size > kMaxFileBytes) {
    cocos2d::log("Error: %s is not a readable data file (%lld bytes)", fullPath.c_str(), static_cast<long long>(size));
    return nullptr;
  }
  file.seekg(0);
  auto* stream = new (std::nothrow) DataInputStream();
  if (!stream) return nullptr;
  stream->bytes_.resize(static_cast<size_t>(size));
  file.read(stream->bytes_.data(), size);
  if (file.gcount() != size) {
    cocos2d::log("Error: Could not read %s", fullPath.c_str());
    // Deleted directly because it has not yet been handed to the autorelease pool.
    delete stream;
    return nullptr;
  }
  stream->open_ = true;
  stream->autorelease();
  return stream;
}

DataInputStream* DataInputStream::createWithData(const void* bytes, size_t size) {
  auto* stream = new (std::nothrow) DataInputStream();
  if (!stream) return nullptr;
  // Null or empty input still gives an open stream, whose first fixed-width read then fails.
  if (bytes && size > 0) stream->bytes_.assign(static_cast<const char*>(bytes), size);
  stream->open_ = true;
  stream->autorelease();
  return stream;
}

DataInputStream::~DataInputStream() { close(); }

// Bytes 01 02 read with width 4 give 0x01020000, move the position to the end and set failed_. A
// closed stream returns 0 without setting it.
uint64_t DataInputStream::readBigEndian(size_t width) {
  if (!open_) return 0;
  const size_t available = bytes_.size() - position_;
  const size_t taken = available < width ? available : width;
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    const uint8_t byte = i < taken ? static_cast<uint8_t>(bytes_[position_ + i]) : 0;
    value = (value << 8) | byte;
  }
  position_ += taken;
  if (taken < width) failed_ = true;
  return value;
}

// The narrowing cast restores the sign: byte FF becomes -1, not 255.
int DataInputStream::readInt8() { return static_cast<int8_t>(readBigEndian(1)); }

int DataInputStream::readInt16() { return static_cast<int16_t>(readBigEndian(2)); }

int DataInputStream::readInt32() { return static_cast<int32_t>(readBigEndian(4)); }

uint64_t DataInputStream::readInt64() { return readBigEndian(8); }

float DataInputStream::readFloat32() {
  const uint32_t bits = static_cast<uint32_t>(readBigEndian(4));
  float value;
  // Copies the bit pattern; a numeric conversion would change the value.
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

std::string DataInputStream::readSizedString() {
  if (!open_) return std::string();
  const int length = readInt32();
  if (length == 0) return std::string();
  const size_t remaining = bytes_.size() - position_;
  if (length < 0 || static_cast<size_t>(length) > remaining) {
    // A damaged or hostile length: refuse it instead of reading garbage or allocating for it.
    failed_ = true;
    position_ = bytes_.size();
    return std::string();
  }
  const char* start = bytes_.data() + position_;
  // Skips the full length even when the text stops early: length 5 over "ab", a zero byte and "cd"
  // returns "ab", and the next read starts after the "d".
  position_ += static_cast<size_t>(length);
  const void* zero = std::memchr(start, '\0', static_cast<size_t>(length));
  return std::string(start,
                     zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : static_cast<size_t>(length));
}

// A short read still delivers the bytes that were left, but marks the stream as failed.
int DataInputStream::read(char* buffer, int count) {
  if (!open_ || !buffer || count <= 0) return 0;
  const size_t available = bytes_.size() - position_;
  const size_t taken = available < static_cast<size_t>(count) ? available : static_cast<size_t>(count);
  std::memcpy(buffer, bytes_.data() + position_, taken);
  position_ += taken;
  if (taken < static_cast<size_t>(count)) failed_ = true;
  return static_cast<int>(taken);
}

// Leaves failed_ as it was, so hasFailed still answers after closing.
void DataInputStream::close() {
  if (!open_) return;
  open_ = false;
  bytes_.clear();
  bytes_.shrink_to_fit();
  position_ = 0;
}
