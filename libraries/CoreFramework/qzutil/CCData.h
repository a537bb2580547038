#pragma once

#include <memory>

#include "base/Ref.h"

namespace qzutil {

// A reference-counted byte block: HTTP answers and service payloads travel in it.
class CCData : public cocos2d::Ref {
 public:
  // Autoreleased. Without copy the buffer adopts bytes, which must come from new[].
  static CCData* create(unsigned long size, char* bytes, bool copy);
  bool init(unsigned long size, char* bytes, bool copy);

  // Releases what was held before. A null block holds nothing, whatever size says.
  void setData(unsigned long size, const char* bytes, bool copy);

  unsigned long getSize() const { return size_; }
  char* getData() const { return bytes_.get(); }

 private:
  unsigned long size_ = 0;
  std::unique_ptr<char[]> bytes_;
};

}  // namespace qzutil
