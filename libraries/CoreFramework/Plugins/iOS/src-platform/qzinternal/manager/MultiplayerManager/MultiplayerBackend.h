#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qzinternal/manager/Backend.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerParticipantResult.h"

namespace qzbridge {

using ParticipantResults = std::vector<std::shared_ptr<MultiplayerParticipantResult>>;

// A turn-based match service, as the multiplayer bridge drives it. What the start values, the
// participant text and the avatar flag mean is between the service and the manager.
class MultiplayerBackend : public Backend {
 public:
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void startTurnBasedGame(bool flag, int number1, int number2, uint64_t number3, int number4) = 0;
  virtual void checkGames() = 0;
  virtual void requestResumableMatches() = 0;
  virtual void sendTurnData(const std::string& matchId, const std::string& participant, const Data& data) = 0;
  virtual void requestAvatar(const std::string& playerId, const std::string& avatar, bool flag) = 0;
  virtual bool canRematch(const std::string& matchId) = 0;
  virtual void requestRematch(const std::string& matchId) = 0;
  virtual void finishTurnBasedGame(const std::string& matchId, const Data& data, const ParticipantResults& results) = 0;
  virtual void leaveTurnBasedGame(const std::string& matchId) = 0;
  virtual void cancelTurnBasedGame(const std::string& matchId) = 0;
  virtual int getParticipantStatus(const std::string& matchId, const std::string& participantId) = 0;
  // None when no match is pending.
  virtual std::optional<std::string> getPendingMatch() = 0;
};

}  // namespace qzbridge
