/*
 * Moves multiplayer calls to a module's backend, and the backend's events back as messages.
 * Requests hand a lambda to queuedIfPresent and return nothing; the backend reports their outcome
 * by calling the fireOn methods. Questions that need an answer at once use immediate with a
 * fallback value. An event becomes a Message number, the module id and a list of texts, with
 * numbers and flags written as text and byte data passed separately. Records sent by the create
 * methods have to go out before the events that refer to them by id.
 */
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"

#include <utility>

namespace qzbridge {

void MultiplayerManager::login(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](MultiplayerBackend& backend) { backend.login(); });
}

void MultiplayerManager::logout(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](MultiplayerBackend& backend) { backend.logout(); });
}

void MultiplayerManager::startTurnBasedGame(const std::string& moduleId, bool flag, int number1, int number2,
                                            uint64_t number3, int number4) {
  // Captures by value, because the lambda can run after this call has returned and its parameters
  // are gone.
  queuedIfPresent(moduleId, [=](MultiplayerBackend& backend) {
    backend.startTurnBasedGame(flag, number1, number2, number3, number4);
  });
}

void MultiplayerManager::checkGames(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](MultiplayerBackend& backend) { backend.checkGames(); });
}

void MultiplayerManager::requestResumableMatches(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](MultiplayerBackend& backend) { backend.requestResumableMatches(); });
}

void MultiplayerManager::sendTurnData(const std::string& moduleId, const std::string& matchId,
                                      const std::string& participant, Data data) {
  // The bytes are moved into the lambda, so they belong to the queued request and are not copied
  // again here. The ids arrive as references and have to be copied.
  queuedIfPresent(moduleId, [matchId, participant, data = std::move(data)](MultiplayerBackend& backend) {
    backend.sendTurnData(matchId, participant, data);
  });
}

void MultiplayerManager::requestAvatar(const std::string& moduleId, const std::string& playerId,
                                       const std::string& avatar, bool flag) {
  queuedIfPresent(moduleId, [playerId, avatar, flag](MultiplayerBackend& backend) {
    backend.requestAvatar(playerId, avatar, flag);
  });
}

bool MultiplayerManager::canRematch(const std::string& moduleId, const std::string& matchId) {
  // Capturing by reference is enough here, since the lambda has to run before this call can return
  // its answer.
  return immediate(moduleId, false, [&](MultiplayerBackend& backend) { return backend.canRematch(matchId); });
}

void MultiplayerManager::requestRematch(const std::string& moduleId, const std::string& matchId) {
  queuedIfPresent(moduleId, [matchId](MultiplayerBackend& backend) { backend.requestRematch(matchId); });
}

void MultiplayerManager::finishTurnBasedGame(const std::string& moduleId, const std::string& matchId, Data data,
                                             ParticipantResults results) {
  // The lambda holds shared pointers, which keep the result objects alive until the request has
  // run. The objects themselves are not copied, so a change made to one in the meantime would be
  // seen by the backend.
  queuedIfPresent(moduleId, [matchId, data = std::move(data), results = std::move(results)](
                                MultiplayerBackend& backend) { backend.finishTurnBasedGame(matchId, data, results); });
}

void MultiplayerManager::leaveTurnBasedGame(const std::string& moduleId, const std::string& matchId) {
  queuedIfPresent(moduleId, [matchId](MultiplayerBackend& backend) { backend.leaveTurnBasedGame(matchId); });
}

void MultiplayerManager::cancelTurnBasedGame(const std::string& moduleId, const std::string& matchId) {
  queuedIfPresent(moduleId, [matchId](MultiplayerBackend& backend) { backend.cancelTurnBasedGame(matchId); });
}

int MultiplayerManager::getParticipantStatus(const std::string& moduleId, const std::string& matchId,
                                             const std::string& participantId) {
  // 0 is the answer without a backend. It differs from the 7 that MultiplayerBackendLocal gives
  // for an unknown match or participant, so a caller can tell the two apart.
  return immediate(moduleId, 0,
                   [&](MultiplayerBackend& backend) { return backend.getParticipantStatus(matchId, participantId); });
}

std::string MultiplayerManager::getPendingMatch(const std::string& moduleId) {
  // Two cases collapse into the empty text: no backend, and a backend that returns none.
  return immediate(moduleId, std::string(),
                   [](MultiplayerBackend& backend) { return backend.getPendingMatch().value_or(std::string()); });
}

// The text is the id of the player now signed in. MultiplayerBackendLocal also fires this when the
// device passes to another seat, so it can arrive without a login request.
void MultiplayerManager::fireOnLoginSuccess(const std::string& moduleId, const std::string& playerId) {
  fire(kLoginSuccess, moduleId, {playerId});
}

void MultiplayerManager::fireOnLoginFailure(const std::string& moduleId) { fire(kLoginFailure, moduleId); }

void MultiplayerManager::fireOnLogoutSuccess(const std::string& moduleId) { fire(kLogoutSuccess, moduleId); }

void MultiplayerManager::fireOnCloseUI(const std::string& moduleId) { fire(kCloseUI, moduleId); }

void MultiplayerManager::fireOnStartTurnbasedGameSuccess(const std::string& moduleId, const std::string& matchId) {
  fire(kStartTurnbasedGameSuccess, moduleId, {matchId});
}

// A failed start has no match to name, so the flag is the only text.
void MultiplayerManager::fireOnStartTurnbasedGameFailure(const std::string& moduleId, bool flag) {
  fire(kStartTurnbasedGameFailure, moduleId, {flagText(flag)});
}

// MultiplayerBackendLocal describes the matches first, so three running matches give three match
// records and then "3".
void MultiplayerManager::fireOnRequestResumableMatchesSuccess(const std::string& moduleId, int count) {
  fire(kRequestResumableMatchesSuccess, moduleId, {std::to_string(count)});
}

void MultiplayerManager::fireOnRequestResumableMatchesFailure(const std::string& moduleId) {
  fire(kRequestResumableMatchesFailure, moduleId);
}

void MultiplayerManager::fireOnSendTurndataSuccess(const std::string& moduleId, const std::string& matchId) {
  fire(kSendTurndataSuccess, moduleId, {matchId});
}

void MultiplayerManager::fireOnSendTurndataFailure(const std::string& moduleId, const std::string& matchId) {
  fire(kSendTurndataFailure, moduleId, {matchId});
}

void MultiplayerManager::fireOnResumeMatchSuccess(const std::string& moduleId, const std::string& matchId) {
  fire(kResumeMatchSuccess, moduleId, {matchId});
}

// Carries a flag in place of a match id; MultiplayerBackendLocal also fires it when no match is
// pending.
void MultiplayerManager::fireOnResumeMatchFailure(const std::string& moduleId, bool flag) {
  fire(kResumeMatchFailure, moduleId, {flagText(flag)});
}

void MultiplayerManager::fireOnRequestRematchSuccess(const std::string& moduleId, const std::string& matchId) {
  fire(kRequestRematchSuccess, moduleId, {matchId});
}

// From MultiplayerBackendLocal, matchId is the match the rematch was asked for, while the success
// event names the new one.
void MultiplayerManager::fireOnRequestRematchFailure(const std::string& moduleId, const std::string& matchId) {
  fire(kRequestRematchFailure, moduleId, {matchId});
}

void MultiplayerManager::fireOnFinishMatchSuccess(const std::string& moduleId, const std::string& matchId) {
  fire(kFinishMatchSuccess, moduleId, {matchId});
}

void MultiplayerManager::fireOnFinishMatchFailure(const std::string& moduleId, const std::string& matchId) {
  fire(kFinishMatchFailure, moduleId, {matchId});
}

void MultiplayerManager::fireOnLeaveMatchSuccess(const std::string& moduleId, const std::string& matchId) {
  fire(kLeaveMatchSuccess, moduleId, {matchId});
}

void MultiplayerManager::fireOnLeaveMatchFailure(const std::string& moduleId, const std::string& matchId) {
  fire(kLeaveMatchFailure, moduleId, {matchId});
}

void MultiplayerManager::fireOnCancelMatchSuccess(const std::string& moduleId, const std::string& matchId) {
  fire(kCancelMatchSuccess, moduleId, {matchId});
}

void MultiplayerManager::fireOnCancelMatchFailure(const std::string& moduleId, const std::string& matchId) {
  fire(kCancelMatchFailure, moduleId, {matchId});
}

// MultiplayerBackendLocal fires this last after a sent turn, once the next seat has been logged
// in, so the match reaches the seat whose turn it is.
void MultiplayerManager::fireOnMatchReceived(const std::string& moduleId, const std::string& matchId) {
  fire(kMatchReceived, moduleId, {matchId});
}

void MultiplayerManager::fireOnMatchRemoved(const std::string& moduleId, const std::string& matchId) {
  fire(kMatchRemoved, moduleId, {matchId});
}

// The text here is a player id; the removal event below carries an invitation id instead.
void MultiplayerManager::fireOnInvitationReceived(const std::string& moduleId, const std::string& playerId) {
  fire(kInvitationReceived, moduleId, {playerId});
}

void MultiplayerManager::fireOnInvitationRemoved(const std::string& moduleId, const std::string& invitationId) {
  fire(kInvitationRemoved, moduleId, {invitationId});
}

void MultiplayerManager::createTurnbasedMatch(const std::string& moduleId, const std::string& matchId,
                                              const std::vector<std::string>& participantIds,
                                              int activeParticipantIndex, int gameState, const Data* matchData,
                                              bool hasPreviousData) {
  // The participant ids vary in number, so they go last, from index 4 on. Match "m" with
  // participants "a" and "b", active index 1, state 4 and no previous data becomes "m", "1", "4",
  // "0", "a", "b", which fills the 2 + 4 reserved slots.
  std::vector<std::string> texts;
  texts.reserve(participantIds.size() + 4);
  texts.push_back(matchId);
  texts.push_back(std::to_string(activeParticipantIndex));
  texts.push_back(std::to_string(gameState));
  texts.push_back(flagText(hasPreviousData));
  texts.insert(texts.end(), participantIds.begin(), participantIds.end());
  // matchData may be null, which is how MultiplayerBackendLocal reports a match without data.
  fire(kCreateTurnbasedMatch, moduleId, texts, matchData);
}

void MultiplayerManager::createMultiplayerParticipant(const std::string& moduleId, const std::string& matchId,
                                                      const std::string& playerId, const std::string& participantId,
                                                      const std::string& playerName, const std::string& avatar) {
  // The five texts have fixed positions, so an empty avatar, as MultiplayerBackendLocal passes,
  // still takes up the last one.
  fire(kCreateMultiplayerParticipant, moduleId, {matchId, playerId, participantId, playerName, avatar});
}

// The image goes out as bytes beside the texts, by the same route as match data.
void MultiplayerManager::createAvatar(const std::string& moduleId, const std::string& playerId, const Data* image) {
  fire(kCreateAvatar, moduleId, {playerId}, image);
}

}  // namespace qzbridge
