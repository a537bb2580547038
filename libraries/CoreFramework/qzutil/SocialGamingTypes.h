#pragma once

#include <cstdint>
#include <string>

namespace qzutil {

class SocialGamingPlayer;
class SocialGamingRequest;
class SocialGamingQuest;

// The numbers the social-gaming service speaks; only the values travel, to the bridge and back.
class SocialGamingTypes {
 public:
  enum ImageRequestType { IMAGE_REQUEST_PLAYER = 0, IMAGE_REQUEST_QUEST_ICON = 1, IMAGE_REQUEST_QUEST_BANNER = 2 };
  enum LeaderboardContext { LEADERBOARD_CONTEXT_ALL = 0, LEADERBOARD_CONTEXT_FRIENDS = 1, LEADERBOARD_CONTEXT_OWN = 2 };
  // 2 to 4 all read as all time on the game centre; the game asks for 4.
  enum LeaderboardTimescope {
    LEADERBOARD_TIMESCOPE_DAY = 0,
    LEADERBOARD_TIMESCOPE_WEEK = 1,
    LEADERBOARD_TIMESCOPE_ALL_TIME_2 = 2,
    LEADERBOARD_TIMESCOPE_ALL_TIME_3 = 3,
    LEADERBOARD_TIMESCOPE_ALL_TIME = 4,
  };

  // A backend-data key name; nothing in this program reads it.
  static const std::string BACKEND_KEY_ENABLE_DEBUG_LOGS;
};

using ImageRequestType = SocialGamingTypes::ImageRequestType;
using LeaderboardContext = SocialGamingTypes::LeaderboardContext;
using LeaderboardTimescope = SocialGamingTypes::LeaderboardTimescope;

// One leaderboard entry, valid for one delivery; the player is null when it was never announced.
struct SocialGamingScore {
  uint64_t score = 0;
  SocialGamingPlayer* player = nullptr;
};

// One achievement's state as the game service reports it, valid for one delivery.
struct SocialGamingAchievement {
  std::string identifier;
  int32_t currentProgress = 0;
  int32_t totalProgress = 0;
  bool unlocked = false;
};

}  // namespace qzutil
