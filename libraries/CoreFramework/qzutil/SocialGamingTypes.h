#pragma once

#include <cstdint>
#include <string>

namespace qzutil {

class SocialGamingPlayer;
class SocialGamingRequest;
class SocialGamingQuest;

enum class ImageRequestType { Player = 0, QuestIcon = 1, QuestBanner = 2 };
enum class LeaderboardContext { Global = 0, Friends = 1 };
enum class LeaderboardTimescope { AllTime = 0, Week = 1, Today = 2 };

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
