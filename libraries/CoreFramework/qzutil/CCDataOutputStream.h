#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace qzutil {

// Writes numbers and texts in the machine's own byte order.
class CCDataOutputStream : public cocos2d::Ref {
 public:
  virtual void writeInt16(short value) = 0;
  virtual void writeInt32(int value) = 0;
  virtual void writeInt64(long long value) = 0;
  virtual void writeFloat32(float value) = 0;
  virtual void writeString(const std::string& text) = 0;
  virtual void writeData(int length, const char* bytes) = 0;
};

}  // namespace qzutil
