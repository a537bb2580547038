#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dunefront {

// What the player or a test asked for on the command line.
struct CommandLine {
  bool help = false;
  bool headless = false;  // real renderer, offscreen (SDL offscreen driver over EGL)
  bool noGl = false;      // null renderer, no GL context at all
  std::optional<int64_t> frames;
  std::optional<double> dt;
  int width = 480;
  int height = 320;
  bool sizeGiven = false;  // --size; otherwise a desktop window picks its own
  std::string capturePath;
  std::optional<uint64_t> seed;
  std::string resourcesDir;
  std::string dataDir;
  std::string statsPath;
  std::string traceHashPath;
  std::string recordPath;
  std::string replayPath;
  std::optional<int> level;          // start this level's match instead of the menus
  std::optional<int> continueLevel;  // continue this level's savegame instead of the menus
  std::string open;                  // a menu scene no menu leads to, opened for review ("achievements")
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
  bool ok() const { return error.empty(); }
};

CommandLineResult parseCommandLine(const std::vector<std::string>& args);

std::string commandLineHelp();

}  // namespace dunefront
