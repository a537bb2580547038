#pragma once

#include <cstddef>
#include <string>

namespace cocos2d {

// The one way the program replaces a file: the bytes go to a temporary file in the same
// directory, which is flushed to disk and renamed over the target, and the directory entry
// is flushed too. A reader sees the old file or the new one, never a torn mix; on any
// failure the old file stays as it was and the temporary is removed.
class AtomicFile {
 public:
  static bool write(const std::string& path, const void* bytes, size_t size);
  static bool write(const std::string& path, const std::string& contents);

  // Removes the temporary files that writes killed mid-way left in the directory (those of
  // processes that no longer run); returns how many went.
  static int removeStaleTemporaries(const std::string& directory);

  // Test hook: the next write fails after this many bytes reached the temporary file, as a
  // full disk would make it. Applies once; clearInjectedFailure cancels it.
  static void injectFailureAfter(size_t bytes);
  static void clearInjectedFailure();
};

}  // namespace cocos2d
