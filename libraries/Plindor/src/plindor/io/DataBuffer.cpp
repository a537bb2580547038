/*
 * Implements an owning byte array whose constructors and assignments mostly funnel through
 * copyFrom or a move. The pointer and the size change together, which begin(), end(), crc32() and
 * str() rely on.
 */
#include "plindor/io/DataBuffer.h"

#include <algorithm>
#include <utility>

#include "plindor/util/CRC32.h"

namespace plindor {

// The bytes are left uninitialised; the caller fills them.
DataBuffer::DataBuffer(size_t size) : data_(new uint8_t[size]), size_(size) {}

DataBuffer::DataBuffer(const std::string& bytes) : DataBuffer(copyFrom(bytes.data(), bytes.size())) {}

DataBuffer::DataBuffer(std::unique_ptr<uint8_t[]> data, size_t size) : data_(std::move(data)), size_(size) {}

DataBuffer::DataBuffer(const DataBuffer& other) : DataBuffer(copyFrom(other.data(), other.size_)) {}

// Zeroing the source's size matters because its pointer is null after the move.
DataBuffer::DataBuffer(DataBuffer&& other) noexcept
    : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}

DataBuffer& DataBuffer::operator=(const DataBuffer& other) {
  // The copy is complete before it is moved in, so a failed allocation leaves the old contents
  // intact.
  if (this != &other) *this = copyFrom(other.data(), other.size_);
  return *this;
}

DataBuffer& DataBuffer::operator=(DataBuffer&& other) noexcept {
  if (this != &other) {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

DataBuffer& DataBuffer::operator=(std::nullptr_t) {
  data_.reset();
  size_ = 0;
  return *this;
}

DataBuffer DataBuffer::copyFrom(const void* data, size_t size) {
  // Size 0 still allocates an array, yet the result compares equal to null.
  DataBuffer copy(size);
  if (size > 0) std::copy_n(static_cast<const uint8_t*>(data), size, copy.data_.get());
  return copy;
}

DataBuffer DataBuffer::takeover(uint8_t* data, size_t size) {
  return DataBuffer(std::unique_ptr<uint8_t[]>(data), size);
}

uint32_t DataBuffer::crc32() const {
  CRC32 crc;
  crc.addData(begin(), end());
  return crc.value();
}

std::string DataBuffer::str() const {
  if (*this == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(data_.get()), static_cast<size_t>(size_));
}

}  // namespace plindor
