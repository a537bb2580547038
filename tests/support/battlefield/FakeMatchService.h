#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qzutil {
class TurnbasedMatch;
}  // namespace qzutil

namespace battlefield {

// The match service's connector for tests: it keeps what the game sends and, for a sent turn,
// answers with the chosen outcome through the native message queue, so the answer reaches the
// game at the head of the next frame like a real service's would. While it exists it is the
// only module of the multiplayer manager. A success names its match, so the match's record
// (the same participants, the sent data) goes before it.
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
  // The service describing a match (its record, updated in place when known) or a participant,
  // handed straight to the manager as the service's messages would be.
  static qzutil::TurnbasedMatch* describeMatch(const std::string& matchId,
                                               const std::vector<std::string>& participantIds, int activeIndex,
                                               int gameState, const std::string& data = "");
  static void describeParticipant(const std::string& matchId, const std::string& playerId,
                                  const std::string& participantId, const std::string& playerName);
  // The match the service reports as waiting to be opened; empty for none (the service's own
  // "none").
  static void setPendingMatch(const std::string& matchId);
  static std::vector<SentTurn>& sentTurns();
  static std::vector<FinishedMatch>& finishedMatches();
};

}  // namespace battlefield
