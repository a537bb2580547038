// Reads arbitrary bytes as "user.sav": the profile fields, key bindings, the achievements block
// and the legacy block of old versions. A file that is accepted must write out and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileFiles.h"
#include "support/ProfileRoundTrip.h"
#include "support/QuietProfileWorld.h"

namespace {

struct UserFile {
  dunefront::PlayerProfile profile{fuzzsupport::quietProfileWorld()};
  dunefront::AchievementManager achievements;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::checkProfileRoundTrip<UserFile>(
      data, size,
      [](const std::string& bytes, UserFile& file) {
        return dunefront::ProfileFiles::readUser(bytes, file.profile, file.achievements);
      },
      [](const UserFile& file) { return dunefront::ProfileFiles::writeUser(file.profile, file.achievements); }, false);
  return 0;
}
