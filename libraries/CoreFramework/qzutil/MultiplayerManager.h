#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/MultiplayerConnector.h"
#include "qzutil/MultiplayerDelegate.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/MultiplayerParticipantResult.h"
#include "qzutil/TurnbasedMatch.h"

namespace qzutil {

// Front of a turn-based match service. Results of logins, turn data and finished matches arrive
// as native messages (first argument: the match id where there is one) and go to the delegates.
class MultiplayerManager
    : public qzinternal::AbstractManager<MultiplayerManager, qzinternal::MultiplayerConnector, MultiplayerDelegate> {
 public:
  // The native messages of the match service, by the bridge's sender.
  enum Message {
    kLoginSuccess = 0,
    kLoginFailure = 1,
    kLogoutSuccess = 2,
    kCloseUI = 3,
    kStartTurnbasedGameSuccess = 4,
    kStartTurnbasedGameFailure = 5,
    kRequestResumableMatchesSuccess = 6,
    kRequestResumableMatchesFailure = 7,
    kSendTurndataSuccess = 8,
    kSendTurndataFailure = 9,
    kResumeMatchSuccess = 10,
    kResumeMatchFailure = 11,
    kRequestRematchSuccess = 12,
    kRequestRematchFailure = 13,
    kFinishMatchSuccess = 14,
    kFinishMatchFailure = 15,
    kLeaveMatchSuccess = 16,
    kLeaveMatchFailure = 17,
    kCancelMatchSuccess = 18,
    kCancelMatchFailure = 19,
    kMatchReceived = 20,
    kMatchRemoved = 21,
    kInvitationReceived = 22,
    kInvitationRemoved = 23,
    kCreateTurnbasedMatch = 24,
    kCreateMultiplayerParticipant = 25,
    kCreateAvatar = 26,
  };

  MultiplayerManager();
  ~MultiplayerManager() override;

  void login(const std::string& moduleId);
  void logout(const std::string& moduleId);
  void checkGames(const std::string& moduleId);
  void startTurnBasedGame(bool flag, int minPlayers, int maxPlayers, uint64_t group, int variant,
                          const std::string& moduleId);
  void requestResumableMatches(const std::string& moduleId);
  void cancelTurnBasedGame(const std::string& matchId, const std::string& moduleId);
  void leaveTurnBasedGame(const std::string& matchId, const std::string& moduleId);
  void sendTurnData(const std::string& matchId, const std::string& nextParticipantId, unsigned long size,
                    const char* data, const std::string& moduleId);
  void requestRematch(const std::string& matchId, const std::string& moduleId);
  void requestAvatar(const std::string& playerId, const std::string& avatarSource, bool flag,
                     const std::string& moduleId);
  // Ends the match with the final match file and every participant's result.
  void finishTurnBasedGame(const std::string& matchId, unsigned long size, const char* data,
                           const std::vector<MultiplayerParticipantResult*>& results, const std::string& moduleId);

  MultiplayerParticipant* getActivePlayer(const std::string& moduleId) const;
  MultiplayerParticipant* getPlayer(const std::string& playerId) const;
  // The participant behind a participant id of a match, or null.
  MultiplayerParticipant* getPlayerFromParticipantId(const std::string& matchId,
                                                     const std::string& participantId) const;
  int getParticipantState(const std::string& moduleId, const std::string& matchId, const std::string& participantId);
  bool canRematch(const std::string& matchId, const std::string& moduleId);
  // The described match the application was opened for, or null.
  TurnbasedMatch* getPendingMatch(const std::string& moduleId);
  // Null when the service has described no match of that id.
  TurnbasedMatch* getMatch(const std::string& matchId) const;

  qzinternal::MultiplayerConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  using MatchParticipantKey = std::pair<std::string, std::string>;

  void setActivePlayer(MultiplayerParticipant* player);
  void receiveMatch(const std::string& moduleId, const std::vector<std::string>& arguments,
                    unsigned long dataLength, char* data);
  void receiveParticipant(const std::string& moduleId, const std::vector<std::string>& arguments);
  void receiveAvatar(const std::vector<std::string>& arguments, unsigned long dataLength, const char* data);
  // Messages naming a match: the known record to the delegates, else the failure form.
  void deliverMatchReport(int messageId, const std::string& moduleId, const std::string& matchId,
                          const std::vector<MultiplayerDelegate*>& delegates);

  std::map<std::string, MultiplayerParticipant*> players_;
  // Keyed by the pair, so match "A" with participant "BC" stays apart from "AB" with "C".
  std::map<MatchParticipantKey, MultiplayerParticipant*> matchParticipants_;
  std::map<std::string, TurnbasedMatch*> matches_;
  MultiplayerParticipant* activePlayer_ = nullptr;
};

}  // namespace qzutil
