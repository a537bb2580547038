#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "gamedata/ProfileEnvironment.h"
#include "qzutil/Rand.h"

namespace profiletest {

// A profile environment under the test's control: a clock it sets, a text table it fills
// and a generator with a fixed seed.
struct FakeWorld {
  int64_t nowSeconds = 1700000000;
  std::map<std::string, std::string> texts{{"T_PLAYERNAME_DEFAULT", "Recruit"}};
  std::string socialName;
  int uuidCount = 0;
  int achievementRequests = 0;
  int analyticsInits = 0;
  qzutil::Rand random{12345};

  dunefront::ProfileEnvironment environment() {
    dunefront::ProfileEnvironment env;
    env.nowMicros = [this] { return nowSeconds * 1000000; };
    env.localise = [this](const std::string& key) {
      const auto found = texts.find(key);
      return found == texts.end() ? key : found->second;
    };
    env.newUuid = [this] { return "uuid-" + std::to_string(++uuidCount); };
    env.vibraSupported = [] { return true; };
    env.socialPlayerName = [this] { return socialName; };
    env.requestServiceAchievements = [this] { ++achievementRequests; };
    env.initAnalytics = [this] { ++analyticsInits; };
    env.random = &random;
    return env;
  }
};

// Seconds since 1970 of a local date and time.
inline int64_t localTime(int year, int month, int day, int hour, int minute) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&parts));
}

}  // namespace profiletest
