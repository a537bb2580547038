#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace plindor {

// An owned block of bytes: file contents and parser input travel in it. Copies are deep; a
// moved-from buffer is empty.
class DataBuffer {
 public:
  DataBuffer() = default;
  DataBuffer(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a buffer compares and assigns with null
  explicit DataBuffer(size_t size);
  explicit DataBuffer(const std::string& bytes);
  DataBuffer(std::unique_ptr<uint8_t[]> data, size_t size);
  DataBuffer(const DataBuffer& other);
  DataBuffer(DataBuffer&& other) noexcept;
  ~DataBuffer() = default;

  DataBuffer& operator=(const DataBuffer& other);
  DataBuffer& operator=(DataBuffer&& other) noexcept;
  DataBuffer& operator=(std::nullptr_t);

  static DataBuffer copyFrom(const void* data, size_t size);
  // Takes ownership of an array made with new[].
  static DataBuffer takeover(uint8_t* data, size_t size);

  // Empty when there is no array or it holds no byte.
  bool operator==(std::nullptr_t) const { return !data_ || size_ == 0; }
  bool operator!=(std::nullptr_t) const { return !(*this == nullptr); }

  uint32_t crc32() const;
  // Exactly size() bytes, zero bytes included.
  std::string str() const;

  uint8_t* data() { return data_.get(); }
  const uint8_t* data() const { return data_.get(); }
  uint64_t size() const { return size_; }

  uint8_t* begin() { return data_.get(); }
  uint8_t* end() { return data_.get() + size_; }
  const uint8_t* begin() const { return data_.get(); }
  const uint8_t* end() const { return data_.get() + size_; }
  const uint8_t* cbegin() const { return begin(); }
  const uint8_t* cend() const { return end(); }

 private:
  std::unique_ptr<uint8_t[]> data_;
  uint64_t size_ = 0;
};

}  // namespace plindor
