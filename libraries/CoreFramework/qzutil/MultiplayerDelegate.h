#pragma once

#include <string>

namespace qzutil {

class MultiplayerParticipant;
class TurnbasedMatch;

// What the multiplayer manager reports. Records belong to the manager; a delegate retains what
// it keeps.
class MultiplayerDelegate {
 public:
  virtual ~MultiplayerDelegate() {}
  virtual void onLoginSuccess(const std::string& moduleId, MultiplayerParticipant* activePlayer) = 0;
  virtual void onLoginFailed(const std::string& moduleId) = 0;
  virtual void onLogout(const std::string& moduleId) = 0;
  virtual void onResumableMatchesLoaded(const std::string& moduleId, int count) = 0;
  virtual void onFailedToLoadResumableMatches(const std::string& moduleId) = 0;
  virtual void onTurnBasedMatchInitialized(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onFailedToInitializeTurnBasedMatch(const std::string& moduleId, bool flag) = 0;
  virtual void onRematchInitialized(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onFailedToInitializeRematch(const std::string& moduleId, const std::string& matchId) = 0;
  virtual void onResumeTurnBasedGame(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onFailedToResumeTurnBasedGame(const std::string& moduleId, bool flag) = 0;
  virtual void onTurnDataSent(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onFailedToSendTurnData(const std::string& moduleId, const std::string& matchId) = 0;
  virtual void onFinishedMatch(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onFailedToFinishMatch(const std::string& moduleId, const std::string& matchId) = 0;
  virtual void onLeftMatch(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onFailedToLeaveMatch(const std::string& moduleId, const std::string& matchId) = 0;
  virtual void onCancelledMatch(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onFailedToCancelMatch(const std::string& moduleId, const std::string& matchId) = 0;
  virtual void onTurnbasedMatchReceived(const std::string& moduleId, TurnbasedMatch* match) = 0;
  virtual void onTurnbasedMatchRemoved(const std::string& moduleId, const std::string& matchId) = 0;
  virtual void onInvitationReceived(const std::string& moduleId, MultiplayerParticipant* participant) = 0;
  virtual void onInvitationRemoved(const std::string& moduleId, const std::string& identifier) = 0;
};

}  // namespace qzutil
