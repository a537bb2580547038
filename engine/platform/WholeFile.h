#pragma once

#include <cstddef>
#include <string>

namespace cocos2d {

// Reads one file whole by its full path, without FileUtils' search paths, so any thread may use
// it. Only a regular file is read: a directory, pipe or device in its place is refused at once
// (a pipe would block), and no stream exception can escape.
class WholeFile {
 public:
  enum class Result {
    Read,        // the bytes are in the output
    Missing,     // nothing by that name
    Unreadable,  // there is something, but it cannot be read (permissions, not a file, I/O error, too large)
  };

  static constexpr size_t kDefaultMaxBytes = size_t{1} << 30;

  // errno tells why, after Unreadable.
  static Result read(const std::string& path, std::string* bytes, size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace cocos2d
