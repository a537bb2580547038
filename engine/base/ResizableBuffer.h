#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Data.h"

namespace cocos2d {

// A destination for file contents whose storage belongs to the caller: the reader sizes it
// once, then fills buffer() with exactly that many bytes.
class ResizableBuffer {
 public:
  virtual ~ResizableBuffer() = default;
  virtual void resize(size_t size) = 0;
  virtual void* buffer() const = 0;
};

// Specialise for any container the reader should fill directly; the game adds its own.
template <typename T>
class ResizableBufferAdapter;

template <typename CharT, typename Traits, typename Allocator>
class ResizableBufferAdapter<std::basic_string<CharT, Traits, Allocator>> : public ResizableBuffer {
 public:
  using StringType = std::basic_string<CharT, Traits, Allocator>;
  explicit ResizableBufferAdapter(StringType* string) : string_(string) {}
  void resize(size_t size) override { string_->resize((size + sizeof(CharT) - 1) / sizeof(CharT)); }
  void* buffer() const override { return string_->empty() ? nullptr : &string_->front(); }

 private:
  StringType* string_;
};

template <typename T, typename Allocator>
class ResizableBufferAdapter<std::vector<T, Allocator>> : public ResizableBuffer {
 public:
  using VectorType = std::vector<T, Allocator>;
  explicit ResizableBufferAdapter(VectorType* vector) : vector_(vector) {}
  void resize(size_t size) override { vector_->resize((size + sizeof(T) - 1) / sizeof(T)); }
  void* buffer() const override { return vector_->empty() ? nullptr : &vector_->front(); }

 private:
  VectorType* vector_;
};

template <>
class ResizableBufferAdapter<Data> : public ResizableBuffer {
 public:
  explicit ResizableBufferAdapter(Data* data) : data_(data) {}
  // On allocation failure the data is left empty, so a reader never fills a short block.
  void resize(size_t size) override {
    if (!data_->resize(size)) data_->clear();
  }
  void* buffer() const override { return data_->getBytes(); }

 private:
  Data* data_;
};

}  // namespace cocos2d
