#pragma once

#include <cstddef>

#include "base/ResizableBuffer.h"

namespace qzutil {

// Passes an archive entry through to the caller's buffer and remembers how long it was.
class BufferAdapter : public cocos2d::ResizableBuffer {
 public:
  explicit BufferAdapter(cocos2d::ResizableBuffer* target) : target_(target) {}
  void resize(size_t size) override {
    size_ = size;
    target_->resize(size);
  }
  void* buffer() const override { return target_->buffer(); }
  size_t size() const { return size_; }

 private:
  cocos2d::ResizableBuffer* target_;
  size_t size_ = 0;
};

}  // namespace qzutil
