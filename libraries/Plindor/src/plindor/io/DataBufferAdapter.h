#pragma once

#include <algorithm>
#include <cstddef>

#include "base/ResizableBuffer.h"
#include "plindor/io/DataBuffer.h"

namespace cocos2d {

// Lets the engine's file reader fill a DataBuffer directly. The reader sizes the buffer
// before it reads and shrinks it when the file shrank meanwhile, so a resize keeps the bytes
// that fit.
template <>
class ResizableBufferAdapter<plindor::DataBuffer> : public ResizableBuffer {
 public:
  explicit ResizableBufferAdapter(plindor::DataBuffer* buffer) : buffer_(buffer) {}

  void resize(size_t size) override {
    if (size == buffer_->size() && *buffer_ != nullptr) return;
    plindor::DataBuffer resized(size);
    const size_t kept = std::min(size, static_cast<size_t>(buffer_->size()));
    if (kept > 0) std::copy_n(buffer_->data(), kept, resized.data());
    *buffer_ = std::move(resized);
  }

  void* buffer() const override { return buffer_->data(); }

 private:
  plindor::DataBuffer* buffer_;
};

}  // namespace cocos2d
