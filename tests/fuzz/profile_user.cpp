// Reads arbitrary bytes as "user.sav": the profile fields, key bindings, the achievements block
// and the legacy block of old versions. A file that is accepted must write out and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "support/QuietProfileWorld.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    cocos2d::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  dunefront::PlayerProfile profile(fuzzsupport::quietProfileWorld());
  dunefront::AchievementManager achievements;
  if (!dunefront::ProfileFiles::readUser(bytes, profile, achievements)) return 0;
  const std::string written = dunefront::ProfileFiles::writeUser(profile, achievements);
  dunefront::PlayerProfile again(fuzzsupport::quietProfileWorld());
  dunefront::AchievementManager table;
  if (!dunefront::ProfileFiles::readUser(written, again, table)) std::abort();
  return 0;
}
