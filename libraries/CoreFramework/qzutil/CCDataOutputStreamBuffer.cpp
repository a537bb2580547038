/*
 * Appends values to a growing byte string in the layout that CCDataInputStreamBuffer reads: raw
 * native-order numbers, and a 32-bit length before each text or block. Nothing is padded or
 * aligned.
 */
#include "qzutil/CCDataOutputStreamBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace qzutil {

CCDataOutputStreamBuffer* CCDataOutputStreamBuffer::create() {
  auto* stream = new (std::nothrow) CCDataOutputStreamBuffer();
  if (!stream) return nullptr;
  stream->autorelease();
  return stream;
}

template <class T>
void CCDataOutputStreamBuffer::writeNative(T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  buffer_.append(bytes, sizeof(T));
}

void CCDataOutputStreamBuffer::writeChar(char value) { buffer_.push_back(value); }
void CCDataOutputStreamBuffer::writeInt16(short value) { writeNative<int16_t>(value); }
void CCDataOutputStreamBuffer::writeInt32(int value) { writeNative<int32_t>(value); }
void CCDataOutputStreamBuffer::writeInt64(long long value) { writeNative<int64_t>(value); }

// Written through its bit pattern, so the reader gets back exactly the same float, including NaN
// values.
void CCDataOutputStreamBuffer::writeFloat32(float value) {
  int32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  writeNative<int32_t>(bits);
}

void CCDataOutputStreamBuffer::writeString(const std::string& text) {
  // A text too long for its length field is cut rather than written with a wrong length.
  const size_t length = std::min<size_t>(text.size(), std::numeric_limits<int32_t>::max());
  // No terminator is added: the text abc takes 7 bytes, 4 for the length and 3 for the characters.
  writeNative<int32_t>(static_cast<int32_t>(length));
  buffer_.append(text.data(), length);
}

void CCDataOutputStreamBuffer::writeData(int length, const char* bytes) {
  // Null bytes also give length 0, so the length field always matches what follows it.
  const int n = (length > 0 && bytes) ? length : 0;
  writeNative<int32_t>(n);
  if (n > 0) buffer_.append(bytes, static_cast<size_t>(n));
}

}  // namespace qzutil
