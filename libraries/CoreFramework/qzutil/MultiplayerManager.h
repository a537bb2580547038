#pragma once

#include <map>
#include <string>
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
  enum Message {
    kLoginSuccess = 0,
    kLoginFailure = 1,
    kLogoutSuccess = 2,
    kCloseUI = 3,
    kTurnDataSent = 4,
    kTurnDataFailed = 5,
    kMatchFinished = 6,
    kMatchFinishFailed = 7,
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

  // Records a participant the service described; the first record of a player stays.
  void addParticipant(MultiplayerParticipant* participant, const std::string& participantId);
  // Records (and holds) the service's latest description of a match, replacing an older one.
  void addMatch(TurnbasedMatch* match);
  // Null when the service has described no match of that id.
  TurnbasedMatch* getMatch(const std::string& matchId) const;

  qzinternal::MultiplayerConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  void setActivePlayer(MultiplayerParticipant* player);
  // The recorded match, or a record holding only the id when the service reported an unknown one.
  TurnbasedMatch* matchForReport(const std::string& matchId) const;

  std::map<std::string, MultiplayerParticipant*> players_;
  std::map<std::string, MultiplayerParticipant*> matchParticipants_;
  std::map<std::string, TurnbasedMatch*> matches_;
  MultiplayerParticipant* activePlayer_ = nullptr;
};

}  // namespace qzutil
