/*
 * Decodes a private copy of a byte block front to back, with one position shared by all readers.
 * Numbers are copied out raw, while texts and blocks are a 32-bit length followed by that many
 * bytes. The failure flag stays set until init runs again, so a caller can read a whole record and
 * check once at the end.
 */
#include "qzutil/CCDataInputStreamBuffer.h"

#include <cstring>
#include <new>

namespace qzutil {

CCDataInputStreamBuffer* CCDataInputStreamBuffer::create(unsigned long size, const char* bytes) {
  auto* stream = new (std::nothrow) CCDataInputStreamBuffer();
  if (!stream) return nullptr;
  stream->init(size, bytes);
  stream->autorelease();
  return stream;
}

bool CCDataInputStreamBuffer::init(unsigned long size, const char* bytes) {
  bytes_.clear();
  position_ = 0;
  failed_ = false;
  if (size > 0 && bytes) bytes_.assign(bytes, size);
  return true;
}

template <class T>
T CCDataInputStreamBuffer::readNative() {
  if (getRemaining() < sizeof(T)) {
    failed_ = true;
    return 0;
  }
  T value;
  // Copied rather than cast, because the position may not be aligned for T.
  std::memcpy(&value, bytes_.data() + position_, sizeof(T));
  position_ += sizeof(T);
  return value;
}

int16_t CCDataInputStreamBuffer::readInt16() { return readNative<int16_t>(); }
int32_t CCDataInputStreamBuffer::readInt32() { return readNative<int32_t>(); }
int64_t CCDataInputStreamBuffer::readInt64() { return readNative<int64_t>(); }

float CCDataInputStreamBuffer::readFloat32() {
  const int32_t bits = readInt32();
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

long CCDataInputStreamBuffer::readLength() {
  // Checked here because readInt32 would return 0 for a short input, which would pass as a valid
  // empty length.
  if (getRemaining() < sizeof(int32_t)) {
    failed_ = true;
    return -1;
  }
  const int32_t length = readInt32();
  if (length < 0 || static_cast<unsigned long>(length) > getRemaining()) {
    failed_ = true;
    // Moves to the end so that later reads do not take leftover bytes for fields. A length of 10
    // with 6 bytes left fails and leaves nothing remaining.
    position_ = bytes_.size();
    return -1;
  }
  return length;
}

std::string CCDataInputStreamBuffer::readString() {
  const long length = readLength();
  if (length <= 0) return std::string();
  const char* start = bytes_.data() + position_;
  position_ += static_cast<unsigned long>(length);
  // The text ends at the first zero byte, but the position has already passed the whole field:
  // five stored bytes holding ab, a zero and cd yield ab and advance by 5.
  const void* zero = std::memchr(start, '\0', static_cast<size_t>(length));
  const size_t textLength = zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : length;
  return std::string(start, textLength);
}

char* CCDataInputStreamBuffer::readData(int* length) {
  const long n = readLength();
  if (length) *length = n > 0 ? static_cast<int>(n) : 0;
  // Null stands for a valid empty block as well as a failure; hasFailed tells them apart.
  if (n <= 0) return nullptr;
  char* block = new (std::nothrow) char[static_cast<size_t>(n)];
  if (!block) {
    failed_ = true;
    if (length) *length = 0;
    return nullptr;
  }
  std::memcpy(block, bytes_.data() + position_, static_cast<size_t>(n));
  position_ += static_cast<unsigned long>(n);
  return block;
}

}  // namespace qzutil
