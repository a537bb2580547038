/*
 * Collects every write in one memory buffer and hands the whole buffer to the atomic file writer
 * when the stream closes. Two flags, open and failed, gate all writes: once the stream is closed
 * or has failed, further writes are dropped silently, so a caller can write a whole record
 * unchecked and ask for the outcome at the end. An empty path marks a memory stream, for which
 * close() only ends writing.
 */
#include "core/DataOutputStream.h"

#include <unistd.h>

#include <cstring>
#include <limits>
#include <new>

#include "base/Log.h"
#include "platform/AtomicFile.h"

namespace {

std::string directoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

DataOutputStream* DataOutputStream::createWithFileName(const std::string& fullPath) {
  // access() is asked about the directory, not the file, so a file that does not exist yet is
  // accepted.
  if (fullPath.empty() || fullPath.back() == '/' || ::access(directoryOf(fullPath).c_str(), W_OK) != 0) {
    cocos2d::log("Error: Cannot write %s", fullPath.c_str());
    return nullptr;
  }
  auto* stream = new (std::nothrow) DataOutputStream();
  if (!stream) return nullptr;
  stream->path_ = fullPath;
  stream->open_ = true;
  stream->autorelease();
  return stream;
}

DataOutputStream* DataOutputStream::createInMemory() {
  auto* stream = new (std::nothrow) DataOutputStream();
  if (!stream) return nullptr;
  stream->open_ = true;
  stream->autorelease();
  return stream;
}

// Destroying an open stream writes its file too, but the result is lost, so a caller that needs it
// calls close() first.
DataOutputStream::~DataOutputStream() { close(); }

void DataOutputStream::writeBigEndian(uint64_t value, size_t width) {
  if (!open_ || failed_) return;
  // Highest byte first, and bits above the width are cut off: 0x0102 at width 2 gives 01 02, while
  // writeInt8(300) stores 300 - 256 = 44.
  for (size_t i = width; i > 0; --i) bytes_.push_back(static_cast<char>((value >> (8 * (i - 1))) & 0xFF));
}

void DataOutputStream::writeInt8(int value) { writeBigEndian(static_cast<uint32_t>(value), 1); }

void DataOutputStream::writeInt16(int value) { writeBigEndian(static_cast<uint32_t>(value), 2); }

void DataOutputStream::writeInt32(int value) { writeBigEndian(static_cast<uint32_t>(value), 4); }

void DataOutputStream::writeInt64(uint64_t value) { writeBigEndian(value, 8); }

void DataOutputStream::writeFloat32(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  writeBigEndian(bits, 4);
}

void DataOutputStream::writeSizedString(const std::string& text) {
  if (!open_ || failed_) return;
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    // Its length would not fit the field; writing a wrong one would corrupt everything after it.
    failed_ = true;
    return;
  }
  writeInt32(static_cast<int>(text.size()));
  bytes_.append(text);
}

void DataOutputStream::write(const char* bytes, int count) {
  if (!open_ || failed_ || !bytes || count <= 0) return;
  bytes_.append(bytes, static_cast<size_t>(count));
}

int DataOutputStream::getPosition() const {
  if (!open_ || failed_) return -1;
  if (bytes_.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return -1;
  return static_cast<int>(bytes_.size());
}

bool DataOutputStream::close() {
  // A repeated close() writes nothing and gives the first call's result again.
  if (!open_) return !failed_;
  open_ = false;
  if (failed_) {
    cocos2d::log("Error: %s was not written: the stream had failed", path_.c_str());
    return false;
  }
  if (path_.empty()) return true;
  if (!cocos2d::AtomicFile::write(path_, bytes_)) {
    failed_ = true;
    cocos2d::log("Error: Could not write %s", path_.c_str());
    return false;
  }
  return true;
}
