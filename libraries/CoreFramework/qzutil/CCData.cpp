/*
 * Holds one byte block that is either copied or adopted, and frees it with delete[].
 */
#include "qzutil/CCData.h"

#include <cstring>
#include <new>

namespace qzutil {

CCData* CCData::create(unsigned long size, char* bytes, bool copy) {
  auto* data = new (std::nothrow) CCData();
  if (!data) return nullptr;
  data->init(size, bytes, copy);
  data->autorelease();
  return data;
}

bool CCData::init(unsigned long size, char* bytes, bool copy) {
  setData(size, bytes, copy);
  return true;
}

void CCData::setData(unsigned long size, const char* bytes, bool copy) {
  if (!bytes) {
    bytes_.reset();
    size_ = 0;
    return;
  }
  if (!copy) {
    bytes_.reset(const_cast<char*>(bytes));
    size_ = size;
    return;
  }
  // At least one byte is allocated, so an empty copy still has a non-null pointer. The old block
  // is released only after copying, so bytes may point into it.
  std::unique_ptr<char[]> block(new (std::nothrow) char[size > 0 ? size : 1]);
  if (!block) {
    bytes_.reset();
    size_ = 0;
    return;
  }
  if (size > 0) std::memcpy(block.get(), bytes, size);
  bytes_ = std::move(block);
  size_ = size;
}

}  // namespace qzutil
