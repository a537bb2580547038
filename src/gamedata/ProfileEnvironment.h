#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qzutil {
class Rand;
}

namespace dunefront {

// What the player profile asks of the world outside it. The game uses systemDefaults(); tests
// hand in a fixed clock, a seeded generator and their own texts so that dates and draws repeat.
struct ProfileEnvironment {
  // Microseconds since 1970 on the system clock.
  std::function<int64_t()> nowMicros;
  std::function<std::string(const std::string&)> localise;
  std::function<std::string()> newUuid;
  std::function<bool()> vibraSupported;
  // The logged-in game-services player's name; empty when nobody is logged in.
  std::function<std::string()> socialPlayerName;
  std::function<void()> requestServiceAchievements;
  std::function<void()> initAnalytics;
  std::function<void(const std::string& eventId, int amount)> sendQuestEvent;
  qzutil::Rand* random = nullptr;

  static ProfileEnvironment systemDefaults();
};

}  // namespace dunefront
