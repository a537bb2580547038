#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/ResizableBuffer.h"

namespace cocos2d {

// Read access to the entries of a zip archive. The directory is read once when the archive
// is opened; an archive that cannot be opened or indexed is empty, with a log line.
class ZipFile {
 public:
  // Only entries whose names begin with `filter` are indexed.
  explicit ZipFile(const std::string& zipFile, const std::string& filter = std::string());
  ~ZipFile();
  ZipFile(const ZipFile&) = delete;
  ZipFile& operator=(const ZipFile&) = delete;

  bool isOpen() const { return archive_ != nullptr; }
  bool fileExists(const std::string& fileName) const;

  // A malloc'd copy of the inflated entry the caller frees, or null (size 0) when the entry
  // is missing or damaged.
  unsigned char* getFileData(const std::string& fileName, ssize_t* size);
  bool getFileData(const std::string& fileName, ResizableBuffer* buffer);

 private:
  struct Entry {
    uint64_t directoryOffset;
    uint64_t fileNumber;
    uint64_t uncompressedSize;
  };

  bool index(const std::string& filter);
  bool inflate(const std::string& fileName, const Entry& entry, unsigned char* out);

  std::string path_;
  void* archive_ = nullptr;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace cocos2d
