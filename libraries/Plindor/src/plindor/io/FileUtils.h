#pragma once

#include <string>
#include <vector>

#include "plindor/io/DataBuffer.h"

namespace plindor {

// File operations over the engine's search paths and the POSIX calls. Failures are answers
// (an empty buffer, false, an empty list); nothing is thrown or logged.
class FileUtils {
 public:
  // Found through the engine's search paths, without the engine's missing-file notice; an
  // empty buffer when the file is missing or cannot be read.
  static DataBuffer loadFile(const std::string& path);

  // Creates every directory along the path that ends at a "/": "a/b/" makes a and a/b, "a/b"
  // only a. An existing directory counts as made; false when one could not be made.
  static bool createDirectory(const std::string& path);
  // Replaces the destination with the source's bytes in one step. False for the same path
  // twice (nothing touched), an unreadable source or a failed write.
  static bool copyFile(const std::string& from, const std::string& to);
  static bool moveFile(const std::string& from, const std::string& to);
  static bool moveDirectory(const std::string& from, const std::string& to);
  static bool deleteFile(const std::string& path);
  // Files, then subdirectories, then the directory itself; true when that last removal
  // succeeds (a link or other special entry left inside makes it fail).
  static bool deleteDirectory(const std::string& path);

  // Full paths of the regular files (or the subdirectories, without "." and "..") in the
  // order the system lists them; empty when the directory cannot be opened.
  static std::vector<std::string> listFiles(const std::string& directory);
  static std::vector<std::string> listDirectories(const std::string& directory);
};

}  // namespace plindor
