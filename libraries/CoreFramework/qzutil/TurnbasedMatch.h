#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "qzutil/MultiplayerTypes.h"

namespace qzutil {

class MultiplayerParticipant;

// One turn-based match as the match service described it: who takes part in turn order, whose
// turn it is, the state the service gives it and its turn data (the whole saved match). The
// manager updates the record in place when the service describes the match again, so pointers
// the game keeps see the new values.
class TurnbasedMatch : public cocos2d::Ref {
 public:
  // The service's state of a match that is over.
  static constexpr int kGameStateCompleted = MultiplayerTypes::kCompleted;

  // Holds one reference for the caller (the manager's match table). Takes data, freed with
  // delete[].
  static TurnbasedMatch* create(const std::string& moduleId, const std::string& matchId,
                                const std::vector<std::string>& participantIds, int activeParticipantIndex,
                                int gameState, char* data, unsigned long dataSize, bool previousMatchData);
  ~TurnbasedMatch() override;
  TurnbasedMatch(const TurnbasedMatch&) = delete;
  TurnbasedMatch& operator=(const TurnbasedMatch&) = delete;

  // Frees the previous data and takes the new.
  void updateMatch(const std::vector<std::string>& participantIds, int gameState, char* data,
                   unsigned long dataSize, int activeParticipantIndex, bool previousMatchData);

  const std::string& getModuleIdentifier() const { return moduleId_; }
  const std::string& getMatchIdentifier() const { return matchId_; }
  const std::vector<std::string>& getParticipantsIDs() const { return participantIds_; }
  int getActiveParticipantIndex() const { return activeIndex_; }
  int getGameState() const { return gameState_; }
  const char* getData() const { return data_; }
  unsigned long getDataSize() const { return dataSize_; }
  bool isPreviousMatchData() const { return previousMatchData_; }

  // Empty when the active index lies outside the participants.
  std::string getActiveParticipantID() const;
  // The participant after the active one, wrapping to the first; empty when that is the active
  // one itself or there are no participants.
  std::string getNextParticipantID() const;
  // Through the manager's tables; null when the id is empty or nobody was described for it.
  MultiplayerParticipant* getActiveParticipant() const;
  MultiplayerParticipant* getNextParticipant() const;
  int getParticipantState(const std::string& participantId) const;

 private:
  TurnbasedMatch() = default;

  std::string moduleId_;
  std::string matchId_;
  int activeIndex_ = -1;
  std::vector<std::string> participantIds_;
  int gameState_ = 0;
  char* data_ = nullptr;
  unsigned long dataSize_ = 0;
  bool previousMatchData_ = false;
};

}  // namespace qzutil
