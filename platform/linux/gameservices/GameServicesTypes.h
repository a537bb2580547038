#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dfplatform {

struct GamePlayer {
  std::string playerId;
  std::string alias;
  std::string displayName;
};

struct GameAchievement {
  std::string identifier;
  double percentComplete = 0.0;
  bool isCompleted() const { return percentComplete >= 100.0; }
};

struct GameScore {
  std::string leaderboard;
  std::string playerId;
  int64_t value = 0;
  int64_t rank = 0;  // 1 for the best; set on loaded scores
  double date = 0.0;  // seconds since 1970
};

// Which scores a list holds: everybody (0) or friends (1), today (0), this week (1) or all
// time (2), and the ranks from rangeLocation (1 the best) on, rangeLength of them.
struct ScoreQuery {
  std::string leaderboard;
  int playerScope = 0;
  int timeScope = 2;
  int rangeLocation = 1;
  int rangeLength = 25;
};

struct ScoreList {
  std::vector<GameScore> scores;
  std::optional<GameScore> localPlayerScore;
};

// One call of the authenticate handler: a view to present (the sign-in question), an error, or
// neither, when the sign-in has ended one way or the other.
struct AuthenticateEvent {
  std::function<void()> presentView;
  std::string error;
};

}  // namespace dfplatform
