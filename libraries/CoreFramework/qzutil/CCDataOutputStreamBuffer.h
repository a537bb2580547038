#pragma once

#include <string>

#include "qzutil/CCDataOutputStream.h"

namespace qzutil {

// A writer into a growing byte array.
class CCDataOutputStreamBuffer : public CCDataOutputStream {
 public:
  static CCDataOutputStreamBuffer* create();
  bool init() { return true; }

  void writeChar(char value);
  void writeInt16(short value) override;
  void writeInt32(int value) override;
  void writeInt64(long long value) override;
  void writeFloat32(float value) override;
  void writeString(const std::string& text) override;
  // A negative length writes an empty block.
  void writeData(int length, const char* bytes) override;

  unsigned long getBufferSize() const { return buffer_.size(); }
  // Valid until the next write.
  const char* getBuffer() const { return buffer_.data(); }

 private:
  template <class T>
  void writeNative(T value);

  std::string buffer_;
};

}  // namespace qzutil
