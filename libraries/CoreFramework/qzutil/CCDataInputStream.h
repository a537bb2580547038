#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace qzutil {

// Reads numbers and texts in the machine's own byte order.
class CCDataInputStream : public cocos2d::Ref {
 public:
  virtual int16_t readInt16() = 0;
  virtual int32_t readInt32() = 0;
  virtual int64_t readInt64() = 0;
  virtual float readFloat32() = 0;
  virtual std::string readString() = 0;
  // A new[] block the caller frees, with its length stored through length when given.
  virtual char* readData(int* length) = 0;
};

}  // namespace qzutil
