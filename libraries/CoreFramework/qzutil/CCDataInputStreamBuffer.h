#pragma once

#include <string>

#include "qzutil/CCDataInputStream.h"

namespace qzutil {

// A reader over its own copy of some bytes. A number that does not fit in what remains reads
// as 0 without moving on. A text or block whose stored length is negative or longer than what
// remains reads as empty and marks the stream as failed; it never allocates more than the
// input holds.
class CCDataInputStreamBuffer : public CCDataInputStream {
 public:
  static CCDataInputStreamBuffer* create(unsigned long size, const char* bytes);
  bool init(unsigned long size, const char* bytes);

  int16_t readInt16() override;
  int32_t readInt32() override;
  int64_t readInt64() override;
  float readFloat32() override;
  std::string readString() override;
  char* readData(int* length) override;

  unsigned long getPosition() const { return position_; }
  unsigned long getRemaining() const { return bytes_.size() - position_; }
  bool hasFailed() const { return failed_; }

 private:
  template <class T>
  T readNative();
  // The length field of a text or block, or -1 after marking the failure.
  long readLength();

  std::string bytes_;
  unsigned long position_ = 0;
  bool failed_ = false;
};

}  // namespace qzutil
