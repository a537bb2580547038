/*
 * Declares the connector that joins the MultiplayerConnector requests to the MultiplayerBridge
 * function table. BridgeConnector stands between them: it brings in the request interface as a
 * base and supplies the constructors, so this class adds no state of its own. The state, rematch
 * and pending-match queries return the platform's answer directly instead of waiting for a
 * message.
 */
#pragma once

#include <string>
#include <vector>

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/MultiplayerBridge.h"
#include "qzinternal/MultiplayerConnector.h"

namespace qzinternal {

// A match service whose backend is a platform class: each request is one bridge call, and
// results come back as native messages.
class MultiplayerConnectorObjC : public BridgeConnector<MultiplayerConnector, MultiplayerBridge> {
 public:
  using BridgeConnector::BridgeConnector;

  void login() override;
  void logout() override;
  void checkGames() override;
  void startTurnBasedGame(bool flag, int minPlayers, int maxPlayers, uint64_t group, int variant) override;
  void requestResumableMatches() override;
  void cancelTurnBasedGame(const std::string& matchId) override;
  void leaveTurnBasedGame(const std::string& matchId) override;
  // Sends nothing when size is above INT_MAX. Null entries in results are left out and do not
  // count.
  void finishTurnBasedGame(const std::string& matchId, unsigned long size, const char* data,
                           const std::vector<qzutil::MultiplayerParticipantResult*>& results) override;
  // Has the same size limit as finishTurnBasedGame: a larger buffer is not sent, not even in part.
  void sendTurnData(const std::string& matchId, const std::string& nextParticipantId, unsigned long size,
                    const char* data) override;
  void requestAvatar(const std::string& playerId, const std::string& avatarSource, int flag) override;
  int getParticipantState(const std::string& matchId, const std::string& participantId) override;
  bool canRematch(const std::string& matchId) override;
  void requestRematch(const std::string& matchId) override;
  std::string getPendingMatch() override;
};

}  // namespace qzinternal
