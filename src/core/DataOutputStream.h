#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

// Writes the game's big-endian binary files. The bytes are collected in memory and replace the
// target atomically when the stream is closed, so a crash or a full disk leaves the previous
// file whole. A failed write makes the stream fail for good: hasFailed() and getPosition() == -1
// tell the caller that the file on disk was not replaced.
class DataOutputStream : public cocos2d::Ref {
 public:
  // Autoreleased, or null when the file's directory does not exist or cannot be written.
  static DataOutputStream* createWithFileName(const std::string& fullPath);
  // Autoreleased; collects bytes only (turn data sent to another player). close() writes nothing.
  static DataOutputStream* createInMemory();

  ~DataOutputStream() override;

  void writeInt8(int value);
  void writeInt16(int value);
  void writeInt32(int value);
  void writeInt64(uint64_t value);
  void writeFloat32(float value);
  void writeSizedString(const std::string& text);
  void write(const char* bytes, int count);

  // Bytes written so far, or -1 when closed or failed.
  int getPosition() const;
  // Replaces the file; false when the stream had failed or the file could not be written.
  bool close();

  bool isOpen() const { return open_; }
  bool hasFailed() const { return failed_; }
  const std::string& getBytes() const { return bytes_; }

 private:
  DataOutputStream() = default;
  void writeBigEndian(uint64_t value, size_t width);

  std::string path_;
  std::string bytes_;
  bool open_ = false;
  bool failed_ = false;
};
