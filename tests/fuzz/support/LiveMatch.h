#pragma once

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "MatchRun.h"
#include "SilentLog.h"
#include "base/AutoreleasePool.h"

namespace fuzzsupport {

// The resource tree lies beside the build's bin folder, as the game finds it; a run outside
// CTest needs no variable set.
inline void findResourceTree() {
  if (std::getenv("DF_RES_DIR")) return;
  char exe[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length <= 0) return;
  std::string dir(exe, static_cast<size_t>(length));
  dir = dir.substr(0, dir.rfind('/'));
  setenv("DF_RES_DIR", (dir + "/../res").c_str(), 0);
}

inline e2e::MatchOptions smallMatch() {
  e2e::MatchOptions options;
  options.levelId = 90001;
  options.seed = 1;
  return options;
}

// A match of two computer sides on the smallest shipped level, started on first use and played
// two turns in, so its units have moved and its recorder holds a turn. The readers under test
// take their sections into it; what an accepted section changes stays for the next input.
inline e2e::MatchRun& liveMatch() {
  static e2e::MatchRun* run = [] {
    findResourceTree();
    auto* match = new e2e::MatchRun(smallMatch());
    if (!match->start()) {
      std::fprintf(stderr, "the live match could not start: is the resource tree built?\n");
      std::abort();
    }
    match->playTurn();
    match->playTurn();
    silenceLogOnce();
    return match;
  }();
  return *run;
}

inline void drainPool() { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

// With DF_FUZZ_WRITE_SEEDS set to a folder, a target writes there the section a real match
// wrote, as its seed corpus is made.
inline void writeSeedIfAsked(const std::string& name, const std::string& bytes) {
  const char* dir = std::getenv("DF_FUZZ_WRITE_SEEDS");
  if (!dir) return;
  std::ofstream out(std::string(dir) + "/" + name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzsupport
