/*
 * Declares the two-way traffic between the multiplayer manager and its backends, through static
 * methods keyed by module id. Calls go down to a backend; canRematch, getParticipantStatus and
 * getPendingMatch return their answer at once, while the others return nothing and leave any reply
 * to the fireOn events. The create methods send whole records, and later events refer to those
 * records by id alone.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerBackend.h"

namespace qzbridge {

// The multiplayer manager's bridge, also serving the local match service. A backend fires the
// participant record (25) of the local player before the login (0), a match record (24)
// before every event naming that match, and a participant before its invitation or avatar.
class MultiplayerManager : public BackendBridge<MultiplayerBackend> {
 public:
  // Values follow declaration order, from 0 for kLoginSuccess to 26 for kCreateAvatar, with
  // kMatchReceived at 20. Inserting or moving an entry renumbers the ones after it and puts the
  // numbers quoted in the comments out of step, so the order has to be kept.
  enum Message {
    kLoginSuccess,
    kLoginFailure,
    kLogoutSuccess,
    kCloseUI,
    kStartTurnbasedGameSuccess,
    kStartTurnbasedGameFailure,
    kRequestResumableMatchesSuccess,
    kRequestResumableMatchesFailure,
    kSendTurndataSuccess,
    kSendTurndataFailure,
    kResumeMatchSuccess,
    kResumeMatchFailure,
    kRequestRematchSuccess,
    kRequestRematchFailure,
    kFinishMatchSuccess,
    kFinishMatchFailure,
    kLeaveMatchSuccess,
    kLeaveMatchFailure,
    kCancelMatchSuccess,
    kCancelMatchFailure,
    kMatchReceived,
    kMatchRemoved,
    kInvitationReceived,
    kInvitationRemoved,
    // The last three, 24 to 26, carry records where the ones above report events.
    kCreateTurnbasedMatch,
    kCreateMultiplayerParticipant,
    kCreateAvatar,
  };

  static void login(const std::string& moduleId);
  static void logout(const std::string& moduleId);
  // The values reach the backend unchanged and in this order. Which of them count depends on the
  // backend; MultiplayerBackendLocal uses only number4.
  static void startTurnBasedGame(const std::string& moduleId, bool flag, int number1, int number2, uint64_t number3,
                                 int number4);
  // No message is named after this call: MultiplayerBackendLocal answers it with the resume-match
  // events, for the pending match.
  static void checkGames(const std::string& moduleId);
  static void requestResumableMatches(const std::string& moduleId);
  // data is taken by value, so a caller that is done with its buffer can move it in and avoid a
  // copy.
  static void sendTurnData(const std::string& moduleId, const std::string& matchId, const std::string& participant,
                           Data data);
  // MultiplayerBackendLocal leaves this unanswered, so a caller must not depend on an avatar
  // record arriving.
  static void requestAvatar(const std::string& moduleId, const std::string& playerId, const std::string& avatar,
                            bool flag);
  static bool canRematch(const std::string& moduleId, const std::string& matchId);
  static void requestRematch(const std::string& moduleId, const std::string& matchId);
  static void finishTurnBasedGame(const std::string& moduleId, const std::string& matchId, Data data,
                                  ParticipantResults results);
  static void leaveTurnBasedGame(const std::string& moduleId, const std::string& matchId);
  // Reported through its own pair of events, although MultiplayerBackendLocal ends the match in
  // the same way as for leaving.
  static void cancelTurnBasedGame(const std::string& moduleId, const std::string& matchId);
  // Gives 0 when the module has no backend, and otherwise the backend's own code.
  static int getParticipantStatus(const std::string& moduleId, const std::string& matchId,
                                  const std::string& participantId);
  // The empty text when the module has no backend or no match is pending.
  static std::string getPendingMatch(const std::string& moduleId);

  static void fireOnLoginSuccess(const std::string& moduleId, const std::string& playerId);
  static void fireOnLoginFailure(const std::string& moduleId);
  static void fireOnLogoutSuccess(const std::string& moduleId);
  static void fireOnCloseUI(const std::string& moduleId);
  static void fireOnStartTurnbasedGameSuccess(const std::string& moduleId, const std::string& matchId);
  static void fireOnStartTurnbasedGameFailure(const std::string& moduleId, bool flag);
  static void fireOnRequestResumableMatchesSuccess(const std::string& moduleId, int count);
  static void fireOnRequestResumableMatchesFailure(const std::string& moduleId);
  static void fireOnSendTurndataSuccess(const std::string& moduleId, const std::string& matchId);
  static void fireOnSendTurndataFailure(const std::string& moduleId, const std::string& matchId);
  static void fireOnResumeMatchSuccess(const std::string& moduleId, const std::string& matchId);
  static void fireOnResumeMatchFailure(const std::string& moduleId, bool flag);
  static void fireOnRequestRematchSuccess(const std::string& moduleId, const std::string& matchId);
  static void fireOnRequestRematchFailure(const std::string& moduleId, const std::string& matchId);
  static void fireOnFinishMatchSuccess(const std::string& moduleId, const std::string& matchId);
  static void fireOnFinishMatchFailure(const std::string& moduleId, const std::string& matchId);
  static void fireOnLeaveMatchSuccess(const std::string& moduleId, const std::string& matchId);
  static void fireOnLeaveMatchFailure(const std::string& moduleId, const std::string& matchId);
  static void fireOnCancelMatchSuccess(const std::string& moduleId, const std::string& matchId);
  static void fireOnCancelMatchFailure(const std::string& moduleId, const std::string& matchId);
  static void fireOnMatchReceived(const std::string& moduleId, const std::string& matchId);
  // MultiplayerBackendLocal does not fire this one, the two invitation events, the close-UI event
  // or createAvatar, so a local match does not exercise them.
  static void fireOnMatchRemoved(const std::string& moduleId, const std::string& matchId);
  static void fireOnInvitationReceived(const std::string& moduleId, const std::string& playerId);
  static void fireOnInvitationRemoved(const std::string& moduleId, const std::string& invitationId);
  // Texts: match id, active index, game state, "1"/"0" for previous data, then the participant
  // ids; the match data as bytes.
  static void createTurnbasedMatch(const std::string& moduleId, const std::string& matchId,
                                   const std::vector<std::string>& participantIds, int activeParticipantIndex,
                                   int gameState, const Data* matchData, bool hasPreviousData);
  // playerId and participantId are separate texts, even though MultiplayerBackendLocal gives both
  // the same value; the ids listed in a match record are the participant ids.
  static void createMultiplayerParticipant(const std::string& moduleId, const std::string& matchId,
                                           const std::string& playerId, const std::string& participantId,
                                           const std::string& playerName, const std::string& avatar);
  static void createAvatar(const std::string& moduleId, const std::string& playerId, const Data* image);
};

}  // namespace qzbridge
