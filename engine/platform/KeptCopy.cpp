#include "platform/KeptCopy.h"

#include <unistd.h>

#include <cerrno>

namespace cocos2d {

namespace {

constexpr int kMaxGenerations = 1000;

}  // namespace

std::string KeptCopy::copyAside(const std::string& path, const std::string& suffix) {
  for (int generation = 0; generation < kMaxGenerations; ++generation) {
    const std::string candidate = path + suffix + (generation == 0 ? "" : "." + std::to_string(generation));
    // link() refuses an existing name, so no earlier copy can be replaced, even by a racing process.
    if (::link(path.c_str(), candidate.c_str()) == 0) return candidate;
    if (errno != EEXIST) return std::string();
  }
  errno = EEXIST;
  return std::string();
}

std::string KeptCopy::moveAside(const std::string& path, const std::string& suffix) {
  const std::string kept = copyAside(path, suffix);
  if (kept.empty()) return kept;
  if (::unlink(path.c_str()) != 0) {
    const int error = errno;
    ::unlink(kept.c_str());
    errno = error;
    return std::string();
  }
  return kept;
}

}  // namespace cocos2d
