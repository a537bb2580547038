/*
 * Manages one malloc'd block per object. Copying allocates, while moving and takeBuffer hand the
 * pointer over and leave the source null. Blocks are freed with free, so one passed to fastSet
 * must come from malloc.
 */
#include "base/Data.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace cocos2d {

const Data Data::Null;

Data::Data(const Data& other) { copy(other.bytes_, other.size_); }

Data::Data(Data&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Data::~Data() { clear(); }

Data& Data::operator=(const Data& other) {
  if (this != &other) copy(other.bytes_, other.size_);
  return *this;
}

Data& Data::operator=(Data&& other) noexcept {
  if (this != &other) {
    clear();
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void Data::copy(const unsigned char* bytes, size_t size) {
  if (bytes == nullptr || size == 0) {
    clear();
    return;
  }
  // The new block is filled before fastSet frees the old one, so bytes may point into this
  // object's own buffer. If malloc fails, the object ends up null.
  auto* fresh = static_cast<unsigned char*>(std::malloc(size));
  if (fresh == nullptr) {
    clear();
    return;
  }
  std::memcpy(fresh, bytes, size);
  fastSet(fresh, size);
}

void Data::fastSet(unsigned char* bytes, size_t size) {
  // Being handed its own block changes only the size; freeing it here would leave bytes_ dangling.
  if (bytes == bytes_) {
    size_ = bytes ? size : 0;
    return;
  }
  std::free(bytes_);
  bytes_ = bytes;
  size_ = bytes ? size : 0;
}

unsigned char* Data::takeBuffer(size_t* size) {
  if (size) *size = size_;
  size_ = 0;
  return std::exchange(bytes_, nullptr);
}

bool Data::resize(size_t size) {
  if (size == 0) {
    clear();
    return true;
  }
  // The block may move, so pointers from getBytes() go stale. Bytes added by growing are
  // uninitialised.
  auto* grown = static_cast<unsigned char*>(std::realloc(bytes_, size));
  if (grown == nullptr) return false;
  bytes_ = grown;
  size_ = size;
  return true;
}

void Data::clear() {
  std::free(bytes_);
  bytes_ = nullptr;
  size_ = 0;
}

}  // namespace cocos2d
