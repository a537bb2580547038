#pragma once

#include <string>
#include <utility>
#include <vector>

namespace battlefield {

// The match service's connector for tests: it keeps what the game sends and, for a sent turn,
// answers with the chosen outcome through the native message queue, so the answer reaches the
// game at the head of the next frame like a real service's would. While it exists it is the
// only module of the multiplayer manager.
class FakeMatchService {
 public:
  enum class Answer { kSuccess, kFailure, kSilence };

  struct SentTurn {
    std::string matchId;
    std::string participantId;
    std::string bytes;
  };
  struct FinishedMatch {
    std::string matchId;
    std::string bytes;
    // (participant id, result), in the order handed over.
    std::vector<std::pair<std::string, int>> results;
  };

  explicit FakeMatchService(Answer answer = Answer::kSuccess);
  ~FakeMatchService();
  FakeMatchService(const FakeMatchService&) = delete;
  FakeMatchService& operator=(const FakeMatchService&) = delete;

  static void setAnswer(Answer answer);
  static std::vector<SentTurn>& sentTurns();
  static std::vector<FinishedMatch>& finishedMatches();
};

}  // namespace battlefield
