// Reads arbitrary bytes as "onlinecfg.sav" (ad weights, timers, rate-me timeouts). An accepted
// file must write out and read back to the same bytes: its keys may not drift between loads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileFiles.h"
#include "support/ProfileRoundTrip.h"
#include "support/QuietProfileWorld.h"

namespace {

struct OnlineConfigFile {
  dunefront::PlayerProfile profile{fuzzsupport::quietProfileWorld()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::checkProfileRoundTrip<OnlineConfigFile>(
      data, size,
      [](const std::string& bytes, OnlineConfigFile& file) {
        return dunefront::ProfileFiles::readOnlineConfig(bytes, file.profile);
      },
      [](const OnlineConfigFile& file) { return dunefront::ProfileFiles::writeOnlineConfig(file.profile); }, true);
  return 0;
}
