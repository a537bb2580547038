// Reads arbitrary bytes as "onlinecfg.sav" (ad weights, timers, rate-me timeouts). An accepted
// file must write out and read back to the same bytes: its keys may not drift between loads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "support/QuietProfileWorld.h"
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
  if (!dunefront::ProfileFiles::readOnlineConfig(bytes, profile)) return 0;
  const std::string written = dunefront::ProfileFiles::writeOnlineConfig(profile);
  dunefront::PlayerProfile again(fuzzsupport::quietProfileWorld());
  if (!dunefront::ProfileFiles::readOnlineConfig(written, again)) std::abort();
  if (dunefront::ProfileFiles::writeOnlineConfig(again) != written) std::abort();
  return 0;
}
