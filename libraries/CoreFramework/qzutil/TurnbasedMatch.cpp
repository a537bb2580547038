#include "qzutil/TurnbasedMatch.h"

namespace qzutil {

TurnbasedMatch* TurnbasedMatch::create(const std::string& matchId, const std::vector<std::string>& participantIds,
                                       const std::string& activeParticipantId, const std::string& nextParticipantId,
                                       int gameState) {
  auto* match = new TurnbasedMatch();
  match->matchId_ = matchId;
  match->participantIds_ = participantIds;
  match->activeParticipantId_ = activeParticipantId;
  match->nextParticipantId_ = nextParticipantId;
  match->gameState_ = gameState;
  match->autorelease();
  return match;
}

}  // namespace qzutil
