#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace qzutil {

// One turn-based match as the match service described it: who takes part, whose turn it is and
// what state the service gives the match.
class TurnbasedMatch : public cocos2d::Ref {
 public:
  // The service's state of a match that is over.
  static constexpr int kGameStateCompleted = 2;

  // Autoreleased.
  static TurnbasedMatch* create(const std::string& matchId, const std::vector<std::string>& participantIds,
                                const std::string& activeParticipantId, const std::string& nextParticipantId,
                                int gameState);

  const std::string& getMatchIdentifier() const { return matchId_; }
  const std::vector<std::string>& getParticipantsIDs() const { return participantIds_; }
  const std::string& getActiveParticipantID() const { return activeParticipantId_; }
  const std::string& getNextParticipantID() const { return nextParticipantId_; }
  int getGameState() const { return gameState_; }

 private:
  TurnbasedMatch() = default;

  std::string matchId_;
  std::vector<std::string> participantIds_;
  std::string activeParticipantId_;
  std::string nextParticipantId_;
  int gameState_ = 0;
};

}  // namespace qzutil
