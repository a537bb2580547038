#pragma once

#include <string>

namespace qzutil {

// Whole-file reads into a plain heap block, for parsers that want raw bytes.
class Compatibility {
 public:
  // The file's bytes (free with destroyFileData), or null with size 0 for an empty path or a
  // missing or empty file. quiet suppresses the missing-file notice.
  static unsigned char* readFileData(const std::string& path, long* size, bool quiet);
  static void destroyFileData(unsigned char* data);
};

}  // namespace qzutil
