/*
 * Keeps one match's record and works out from it whose turn it is and who follows. create() and
 * later updates both go through updateMatch(), which replaces every field except the two
 * identifiers. The id getters work on the stored list and index alone, while participant objects
 * and states are looked up in MultiplayerManager on each call, so nothing fetched there is cached
 * here.
 */
#include "qzutil/TurnbasedMatch.h"

#include "qzutil/MultiplayerManager.h"

namespace qzutil {

TurnbasedMatch* TurnbasedMatch::create(const std::string& moduleId, const std::string& matchId,
                                       const std::vector<std::string>& participantIds, int activeParticipantIndex,
                                       int gameState, char* data, unsigned long dataSize, bool previousMatchData) {
  auto* match = new TurnbasedMatch();
  match->moduleId_ = moduleId;
  match->matchId_ = matchId;
  // Data passes to the match here, so the caller must not free it afterwards.
  match->updateMatch(participantIds, gameState, data, dataSize, activeParticipantIndex, previousMatchData);
  return match;
}

TurnbasedMatch::~TurnbasedMatch() { delete[] data_; }

void TurnbasedMatch::updateMatch(const std::vector<std::string>& participantIds, int gameState, char* data,
                                 unsigned long dataSize, int activeParticipantIndex, bool previousMatchData) {
  gameState_ = gameState;
  // Handing back the buffer already held keeps it; freeing it would leave data_ dangling.
  if (data != data_) delete[] data_;
  data_ = data;
  // A null buffer forces the size to 0, whatever the caller passed, so size and pointer agree.
  dataSize_ = data ? dataSize : 0;
  activeIndex_ = activeParticipantIndex;
  participantIds_ = participantIds;
  previousMatchData_ = previousMatchData;
}

std::string TurnbasedMatch::getActiveParticipantID() const {
  if (activeIndex_ < 0 || static_cast<size_t>(activeIndex_) >= participantIds_.size()) return std::string();
  return participantIds_[static_cast<size_t>(activeIndex_)];
}

std::string TurnbasedMatch::getNextParticipantID() const {
  if (participantIds_.empty()) return std::string();
  // An index out of range (none active, below -1 or beyond the list) starts the round again;
  // below -1 it would otherwise read before the list.
  const long count = static_cast<long>(participantIds_.size());
  const long after = static_cast<long>(activeIndex_) + 1;
  // With three participants, active index 1 gives 2, while 2 gives 3, which is past the end and
  // wraps to 0.
  const long next = after >= 0 && after < count ? after : 0;
  // A sole participant at index 0 wraps onto itself and so has no next.
  if (next == activeIndex_) return std::string();
  return participantIds_[static_cast<size_t>(next)];
}

MultiplayerParticipant* TurnbasedMatch::getActiveParticipant() const {
  const std::string id = getActiveParticipantID();
  return id.empty() ? nullptr : MultiplayerManager::sharedInstance()->getPlayerFromParticipantId(matchId_, id);
}

MultiplayerParticipant* TurnbasedMatch::getNextParticipant() const {
  const std::string id = getNextParticipantID();
  return id.empty() ? nullptr : MultiplayerManager::sharedInstance()->getPlayerFromParticipantId(matchId_, id);
}

int TurnbasedMatch::getParticipantState(const std::string& participantId) const {
  return MultiplayerManager::sharedInstance()->getParticipantState(moduleId_, matchId_, participantId);
}

}  // namespace qzutil
