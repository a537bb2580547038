#include "app/GameMain.h"

#include <cstdlib>
#include <filesystem>

#include "base/CrashHandler.h"
#include "base/Log.h"

namespace dunefront {
namespace {

std::string dataDirectory(const CommandLine& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* env = std::getenv("DUNEFRONT_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dunefront";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/dunefront";
}

}  // namespace

int runGame(const CommandLine& options, const char* /*argv0*/) {
  const std::string dataDir = dataDirectory(options);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    cocos2d::log("Error: cannot create data directory %s: %s", dataDir.c_str(), ec.message().c_str());
    return 1;
  }
  cocos2d::installCrashHandler(dataDir);
  const int64_t frames = options.frames.value_or(1);
  for (int64_t frame = 0; frame < frames; ++frame) {
  }
  return 0;
}

}  // namespace dunefront
