#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "TempDir.h"

// Every test process writes only to its own data directory, so tests run in parallel
// never share a profile or settings file.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  auto dataDir = std::make_unique<dftest::TempDir>();
  ::setenv("DUNEFRONT_DATA_DIR", dataDir->path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", dataDir->path().c_str(), 1);
  const std::string runtime = dataDir->path() + "/runtime";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const int result = RUN_ALL_TESTS();
  dataDir.reset();
  return result;
}
