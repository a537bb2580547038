#pragma once

#include <string>

#include "qzinternal/manager/MultiplayerManager/MultiplayerBackend.h"

namespace dfplatform {
struct LocalMatch;
}  // namespace dfplatform

namespace qzbridge {

// The multiplayer module's backend over the local match service: both seats play on this
// machine. Every request answers through the bridge, so the manager hears it a frame later:
// the participants (25) and the match (24) first, then the request's own row. A sent turn
// also logs the next seat in and hands it the match (20), which is how the turn passes. A
// running match is reported in state 4 (its turn has reached the player here), a finished one
// in state 2; a rematch carries the finished match's data as previous-match data.
class MultiplayerBackendLocal : public MultiplayerBackend {
 public:
  static constexpr const char* kClassName = "MultiplayerBackendLocal";

  MultiplayerBackendLocal(const std::string& moduleId, const BackendData& data);

  void setup() override {}
  void dispose() override {}
  void login() override;
  void logout() override;
  void startTurnBasedGame(bool flag, int number1, int number2, uint64_t number3, int number4) override;
  void checkGames() override;
  void requestResumableMatches() override;
  void sendTurnData(const std::string& matchId, const std::string& participant, const Data& data) override;
  void requestAvatar(const std::string& playerId, const std::string& avatar, bool flag) override;
  bool canRematch(const std::string& matchId) override;
  void requestRematch(const std::string& matchId) override;
  void finishTurnBasedGame(const std::string& matchId, const Data& data, const ParticipantResults& results) override;
  void leaveTurnBasedGame(const std::string& matchId) override;
  void cancelTurnBasedGame(const std::string& matchId) override;
  // 1 for the seat on turn, 2 for the seat waiting, 3 for both seats of a finished match, 7
  // for what the service does not know.
  int getParticipantStatus(const std::string& matchId, const std::string& participantId) override;
  std::optional<std::string> getPendingMatch() override;

 private:
  // With previousData, the match is described carrying those bytes as a previous match's.
  void describe(const dfplatform::LocalMatch& match, const std::string* previousData = nullptr) const;
  void describeSeat(const std::string& matchId, int seat) const;
  // The device passes to the seat on turn: its player is the one signed in here now.
  void handToActiveSeat(const dfplatform::LocalMatch& match) const;
  void endMatch(const std::string& matchId, bool cancel);

  std::string moduleId_;
};

}  // namespace qzbridge
