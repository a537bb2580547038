#pragma once

#include <string>

#include "gamedata/ProfileEnvironment.h"
#include "qzutil/Rand.h"

namespace fuzzsupport {

// A profile environment with a fixed clock and generator and no services, for the profile
// readers' fuzz targets.
inline dunefront::ProfileEnvironment quietProfileWorld() {
  static qzutil::Rand random(1);
  dunefront::ProfileEnvironment env;
  env.nowMicros = [] { return int64_t{1700000000} * 1000000; };
  env.localise = [](const std::string& key) { return key; };
  env.newUuid = [] { return std::string("fuzz-uuid"); };
  env.vibraSupported = [] { return false; };
  env.socialPlayerName = [] { return std::string(); };
  env.requestServiceAchievements = [] {};
  env.initAnalytics = [] {};
  env.sendQuestEvent = [](const std::string&, int) {};
  env.random = &random;
  return env;
}

}  // namespace fuzzsupport
