/*
 * Sets out the requests a turn-based match service must implement, and a backend that does nothing
 * with them. Requests return nothing, so a caller learns of their outcome only by other means,
 * such as the native messages of the platform connector. The queries about participant state,
 * rematch and pending match answer at once, and the dummy has a fixed reply for each.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
// Used here only as a template argument and behind pointers, so the names are enough and the full
// headers can stay with the code that needs them.
class MultiplayerManager;
class MultiplayerParticipantResult;
}  // namespace qzutil

namespace qzinternal {

// Ids arrive by reference, so an implementation that works on after the call returns must copy
// what it still needs.
class MultiplayerConnector : public AbstractBackendConnector<qzutil::MultiplayerManager> {
 public:
  // The participant state a connector reports when it knows nothing about the match.
  static constexpr int kUnknownParticipantState = 7;

  using AbstractBackendConnector::AbstractBackendConnector;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void checkGames() = 0;
  // The platform connector passes these values on as they are, so keeping minPlayers and
  // maxPlayers in order is up to the caller.
  virtual void startTurnBasedGame(bool flag, int minPlayers, int maxPlayers, uint64_t group, int variant) = 0;
  virtual void requestResumableMatches() = 0;
  virtual void cancelTurnBasedGame(const std::string& matchId) = 0;
  virtual void leaveTurnBasedGame(const std::string& matchId) = 0;
  // The data belongs to the caller and is only valid during the call.
  virtual void finishTurnBasedGame(const std::string& matchId, unsigned long size, const char* data,
                                   const std::vector<qzutil::MultiplayerParticipantResult*>& results) = 0;
  // size counts the bytes at data. The platform connector sends nothing at all when it is above
  // INT_MAX.
  virtual void sendTurnData(const std::string& matchId, const std::string& nextParticipantId, unsigned long size,
                            const char* data) = 0;
  // The platform connector reduces flag to zero or not zero, so 1 and 2 ask for the same thing.
  virtual void requestAvatar(const std::string& playerId, const std::string& avatarSource, int flag) = 0;
  virtual int getParticipantState(const std::string& matchId, const std::string& participantId) = 0;
  virtual bool canRematch(const std::string& matchId) = 0;
  virtual void requestRematch(const std::string& matchId) = 0;
  virtual std::string getPendingMatch() = 0;
};

// No match service: requests are dropped and nothing is ever reported back.
class MultiplayerBackendDummy : public MultiplayerConnector {
 public:
  explicit MultiplayerBackendDummy(const std::string& moduleId)
      : MultiplayerConnector(moduleId, "dummy", "", PlatformData()) {}
  void login() override {}
  void logout() override {}
  void checkGames() override {}
  void startTurnBasedGame(bool, int, int, uint64_t, int) override {}
  void requestResumableMatches() override {}
  void cancelTurnBasedGame(const std::string&) override {}
  void leaveTurnBasedGame(const std::string&) override {}
  void finishTurnBasedGame(const std::string&, unsigned long, const char*,
                           const std::vector<qzutil::MultiplayerParticipantResult*>&) override {}
  void sendTurnData(const std::string&, const std::string&, unsigned long, const char*) override {}
  void requestAvatar(const std::string&, const std::string&, int) override {}
  // The same answer as from a connector that does not know the match, so callers need no separate
  // value for the dummy.
  int getParticipantState(const std::string&, const std::string&) override { return kUnknownParticipantState; }
  bool canRematch(const std::string&) override { return false; }
  void requestRematch(const std::string&) override {}
  std::string getPendingMatch() override { return std::string(); }
};

}  // namespace qzinternal
