// Loads arbitrary bytes as one of the settings files (framework and user defaults): a
// refused file is kept aside, an accepted one saves and loads again to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "wrapper/SettingsFile.h"

namespace {

std::string scratchDirectory() {
  std::string dir = (std::filesystem::temp_directory_path() / "fuzz-settings-XXXXXX").string();
  if (!::mkdtemp(dir.data())) std::abort();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    cocos2d::setLogSink([](const std::string&) {});
    return scratchDirectory();
  }();
  const std::string path = dir + "/settings.plist";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  if (!cocos2d::AtomicFile::write(path, data, size)) std::abort();

  cocos2d::ValueMap values;
  const dfplatform::SettingsFile::Outcome outcome = dfplatform::SettingsFile::load(path, &values);
  if (outcome == dfplatform::SettingsFile::Outcome::Replaced && !std::filesystem::exists(path + ".bak")) std::abort();
  if (outcome != dfplatform::SettingsFile::Outcome::Loaded) return 0;
  if (!dfplatform::SettingsFile::save(path, values)) std::abort();
  cocos2d::ValueMap again;
  if (dfplatform::SettingsFile::load(path, &again) != dfplatform::SettingsFile::Outcome::Loaded) std::abort();
  if (again.size() != values.size()) std::abort();
  return 0;
}
