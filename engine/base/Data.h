#pragma once

#include <cstddef>

namespace cocos2d {

// Owned bytes from malloc. A Data with no bytes is "null", whatever its history.
class Data {
 public:
  static const Data Null;

  Data() = default;
  Data(const Data& other);
  Data(Data&& other) noexcept;
  ~Data();
  Data& operator=(const Data& other);
  Data& operator=(Data&& other) noexcept;

  unsigned char* getBytes() const { return bytes_; }
  size_t getSize() const { return size_; }
  bool isNull() const { return bytes_ == nullptr || size_ == 0; }

  // Keeps a private copy of the bytes.
  void copy(const unsigned char* bytes, size_t size);
  // Takes ownership of a malloc'd block without copying.
  void fastSet(unsigned char* bytes, size_t size);
  // Gives up ownership: the caller frees the returned block.
  unsigned char* takeBuffer(size_t* size = nullptr);
  // Grows or shrinks, keeping the leading bytes; false when memory runs out (the old bytes stay).
  bool resize(size_t size);
  void clear();

 private:
  unsigned char* bytes_ = nullptr;
  size_t size_ = 0;
};

}  // namespace cocos2d
