#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

// Reads the game's big-endian binary files: savegames, the profile and turn data that arrive
// from another player. Nothing read is trusted: a length field never makes the stream read
// outside its bytes or allocate more than the input holds. Once a read runs short or meets a
// bad length the stream is at its end, every later read yields 0 or "", and hasFailed() tells
// the caller that the data was incomplete.
class DataInputStream : public cocos2d::Ref {
 public:
  // Autoreleased, or null when the file cannot be read.
  static DataInputStream* createWithFileName(const std::string& fullPath);
  // Autoreleased, over a private copy of the bytes (turn data that arrived over the network).
  static DataInputStream* createWithData(const void* bytes, size_t size);

  ~DataInputStream() override;

  int readInt8();
  int readInt16();
  int readInt32();
  uint64_t readInt64();
  float readFloat32();
  // An int32 length n, then n bytes; the text ends at the first zero byte among them. A negative
  // length or one beyond the remaining bytes reads as "" and fails the stream.
  std::string readSizedString();
  // Up to count bytes into buffer; returns how many were read.
  int read(char* buffer, int count);

  void close();
  bool isOpen() const { return open_; }
  bool hasFailed() const { return failed_; }
  size_t getRemaining() const { return open_ ? bytes_.size() - position_ : 0; }

 private:
  DataInputStream() = default;
  // Fills width bytes most significant first; bytes past the end stay 0.
  uint64_t readBigEndian(size_t width);

  std::string bytes_;
  size_t position_ = 0;
  bool open_ = false;
  bool failed_ = false;
};
