#pragma once

#include <string>

namespace qzbridge {

// One download run of the more-games package, on a thread of its own: the server's version
// file, then, when that differs from the installed one or the page is missing, the archive,
// written into the package folder and installed. Only one run works on the folder at a time;
// a start while one runs is skipped. The new version is stored under "mg_md5" on the main
// thread once the package is installed.
class MoreGamesThread {
 public:
  struct Run {
    std::string documentsPath;  // the folder "mg/" is made in
    std::string serverBase;     // "ios.md5" and "ios.zip" are fetched below it
    std::string storedVersion;  // "mg_md5" as it was when the run started
  };

  static constexpr const char* kVersionKey = "mg_md5";
  static constexpr const char* kServerKey = "moregames.server";
  static constexpr const char* kDefaultServer = "https://moregames.dunefront.invalid/";

  // Reads the paths and settings on the main thread and starts the run; false when one runs.
  static bool start();
  static bool start(const Run& run);
  // Waits for the run in progress, if any (tests and shutdown).
  static void join();
  static bool isRunning();

  // The run itself, on the calling thread.
  static void work(const Run& run);
};

}  // namespace qzbridge
