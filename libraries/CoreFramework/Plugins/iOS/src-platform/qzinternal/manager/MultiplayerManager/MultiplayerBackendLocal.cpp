/*
 * Turns multiplayer requests into calls on the shared local match service and reports their
 * outcome through MultiplayerManager's events. The matches live in the service; this object holds
 * only its module id. A request that starts, moves or ends a match calls the service, fires the
 * failure event and stops if no match comes back, and otherwise describes the match before firing
 * success. Starting, sending a turn and requesting a rematch also sign in the seat on turn, which
 * must come after describe, because describe announces the participant that the login names.
 */
#include "qzinternal/manager/MultiplayerManager/MultiplayerBackendLocal.h"

#include "matches/LocalMatchService.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"

namespace qzbridge {

namespace {

using dfplatform::LocalMatch;
using dfplatform::LocalMatchService;

LocalMatchService& service() { return LocalMatchService::shared(); }

// Seats count from 0 but are named from 1, so seat 0 is "Seat 1".
std::string seatName(int seat) { return "Seat " + std::to_string(seat + 1); }

// The match states as the game reads them: the seat on turn is always the player here, so a
// running match is one whose turn has reached this player; a finished one is completed.
constexpr int kTurnReceived = 4;
constexpr int kCompleted = 2;

// Every state other than kFinished is reported as 4, whichever seat is on turn.
int gameStateOf(const LocalMatch& match) { return match.state == LocalMatch::kFinished ? kCompleted : kTurnReceived; }

}  // namespace

MultiplayerBackendLocal::MultiplayerBackendLocal(const std::string& moduleId, const BackendData&)
    : moduleId_(moduleId) {}

// The seat id serves as both player id and participant id, and the avatar is left empty.
void MultiplayerBackendLocal::describeSeat(const std::string& matchId, int seat) const {
  const std::string id = dfplatform::localSeatId(seat);
  MultiplayerManager::createMultiplayerParticipant(moduleId_, matchId, id, id, seatName(seat), "");
}

// Fires one participant record for each seat, then the match record listing their ids. The list is
// filled in seat order, so activeSeat works as an index into it.
void MultiplayerBackendLocal::describe(const LocalMatch& match, const std::string* previousData) const {
  std::vector<std::string> seats;
  for (int seat = 0; seat < LocalMatch::kSeats; ++seat) {
    describeSeat(match.id, seat);
    seats.push_back(dfplatform::localSeatId(seat));
  }
  // previousData replaces the match's own bytes and also sets the flag below, which is therefore
  // true even when those bytes are empty.
  const std::string& data = previousData != nullptr ? *previousData : match.data;
  const Data bytes(data.begin(), data.end());
  // Empty data goes out as a null pointer. Otherwise the pointer refers to a local vector and is
  // valid only during this call.
  MultiplayerManager::createTurnbasedMatch(moduleId_, match.id, seats, match.activeSeat, gameStateOf(match),
                                           bytes.empty() ? nullptr : &bytes, previousData != nullptr);
}

void MultiplayerBackendLocal::handToActiveSeat(const LocalMatch& match) const {
  MultiplayerManager::fireOnLoginSuccess(moduleId_, dfplatform::localSeatId(match.activeSeat));
}

void MultiplayerBackendLocal::login() {
  if (LocalMatchService::failing()) {
    MultiplayerManager::fireOnLoginFailure(moduleId_);
    return;
  }
  const int seat = service().localSeat();
  // The participant goes out first, so the id in the login event is already known. The pending
  // match id may be empty here.
  describeSeat(service().pending(), seat);
  MultiplayerManager::fireOnLoginSuccess(moduleId_, dfplatform::localSeatId(seat));
}

void MultiplayerBackendLocal::logout() { MultiplayerManager::fireOnLogoutSuccess(moduleId_); }

// Only number4 reaches the service; the other start values have no effect in this backend.
void MultiplayerBackendLocal::startTurnBasedGame(bool, int, int, uint64_t, int number4) {
  const std::optional<LocalMatch> match = service().start(number4);
  if (!match) {
    MultiplayerManager::fireOnStartTurnbasedGameFailure(moduleId_, false);
    return;
  }
  describe(*match);
  // A new match opens with its first seat, whichever seat held this device before.
  handToActiveSeat(*match);
  MultiplayerManager::fireOnStartTurnbasedGameSuccess(moduleId_, match->id);
}

void MultiplayerBackendLocal::checkGames() {
  const std::optional<LocalMatch> match = service().find(service().pending());
  // A failing service is reported as a failure even if the lookup found the pending match.
  if (LocalMatchService::failing() || !match) {
    MultiplayerManager::fireOnResumeMatchFailure(moduleId_, false);
    return;
  }
  describe(*match);
  MultiplayerManager::fireOnResumeMatchSuccess(moduleId_, match->id);
}

void MultiplayerBackendLocal::requestResumableMatches() {
  if (LocalMatchService::failing()) {
    MultiplayerManager::fireOnRequestResumableMatchesFailure(moduleId_);
    return;
  }
  const std::vector<LocalMatch> running = service().running();
  for (const LocalMatch& match : running) describe(match);
  // Having no running match is still a success, reported with a count of 0.
  MultiplayerManager::fireOnRequestResumableMatchesSuccess(moduleId_, static_cast<int>(running.size()));
}

// The participant argument is ignored: the next seat is the activeSeat of the match that sendTurn
// returns.
void MultiplayerBackendLocal::sendTurnData(const std::string& matchId, const std::string&, const Data& data) {
  const std::optional<LocalMatch> match = service().sendTurn(matchId, std::string(data.begin(), data.end()));
  if (!match) {
    MultiplayerManager::fireOnSendTurndataFailure(moduleId_, matchId);
    return;
  }
  describe(*match);
  MultiplayerManager::fireOnSendTurndataSuccess(moduleId_, matchId);
  // The device changes hands: the next seat is the player here now, and the match is its own.
  handToActiveSeat(*match);
  MultiplayerManager::fireOnMatchReceived(moduleId_, matchId);
}

void MultiplayerBackendLocal::requestAvatar(const std::string&, const std::string&, bool) {
  // The seats have no pictures; their nodes keep the placeholder.
}

bool MultiplayerBackendLocal::canRematch(const std::string& matchId) {
  const std::optional<LocalMatch> match = service().find(matchId);
  return !LocalMatchService::failing() && match && match->state == LocalMatch::kFinished;
}

void MultiplayerBackendLocal::requestRematch(const std::string& matchId) {
  // Read before the rematch is made, so the finished match's data is in hand whatever rematch does
  // to the stored one.
  const std::optional<LocalMatch> old = service().find(matchId);
  const std::optional<LocalMatch> match = service().rematch(matchId);
  if (!match || !old) {
    MultiplayerManager::fireOnRequestRematchFailure(moduleId_, matchId);
    return;
  }
  // The new match starts with the finished one's data, marked as such, so the game can take the
  // level, the settings and both sides' factions from it.
  describe(*match, &old->data);
  handToActiveSeat(*match);
  // Success carries the new match's id, whereas the failure above carries the old one.
  MultiplayerManager::fireOnRequestRematchSuccess(moduleId_, match->id);
}

void MultiplayerBackendLocal::finishTurnBasedGame(const std::string& matchId, const Data& data,
                                                  const ParticipantResults&) {
  const std::optional<LocalMatch> match = service().finish(matchId, std::string(data.begin(), data.end()));
  if (!match) {
    MultiplayerManager::fireOnFinishMatchFailure(moduleId_, matchId);
    return;
  }
  describe(*match);
  MultiplayerManager::fireOnFinishMatchSuccess(moduleId_, matchId);
}

// Leaving and cancelling do the same to the match: it is finished with the data it already holds.
// The flag only selects which pair of events reports the outcome.
void MultiplayerBackendLocal::endMatch(const std::string& matchId, bool cancel) {
  std::optional<LocalMatch> match = service().find(matchId);
  if (match) match = service().finish(matchId, match->data);
  if (!match) {
    if (cancel) {
      MultiplayerManager::fireOnCancelMatchFailure(moduleId_, matchId);
    } else {
      MultiplayerManager::fireOnLeaveMatchFailure(moduleId_, matchId);
    }
    return;
  }
  describe(*match);
  if (cancel) {
    MultiplayerManager::fireOnCancelMatchSuccess(moduleId_, matchId);
  } else {
    MultiplayerManager::fireOnLeaveMatchSuccess(moduleId_, matchId);
  }
}

void MultiplayerBackendLocal::leaveTurnBasedGame(const std::string& matchId) { endMatch(matchId, false); }

void MultiplayerBackendLocal::cancelTurnBasedGame(const std::string& matchId) { endMatch(matchId, true); }

int MultiplayerBackendLocal::getParticipantStatus(const std::string& matchId, const std::string& participantId) {
  const std::optional<LocalMatch> match = service().find(matchId);
  if (!match) return 7;
  // With activeSeat 0 in a running match, seat 0 gives 1 and seat 1 gives 2; once the match is
  // finished, both give 3. An id that matches no seat falls through to 7.
  for (int seat = 0; seat < LocalMatch::kSeats; ++seat) {
    if (participantId != dfplatform::localSeatId(seat)) continue;
    if (match->state == LocalMatch::kFinished) return 3;
    return seat == match->activeSeat ? 1 : 2;
  }
  return 7;
}

std::optional<std::string> MultiplayerBackendLocal::getPendingMatch() {
  const std::string pending = service().pending();
  // An empty id from the service means that nothing is pending and becomes none here;
  // MultiplayerManager::getPendingMatch turns none back into the empty text.
  if (pending.empty()) return std::nullopt;
  return pending;
}

}  // namespace qzbridge
