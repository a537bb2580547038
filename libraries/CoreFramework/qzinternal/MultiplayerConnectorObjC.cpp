/*
 * Carries each match request to the platform through the MultiplayerBridge table, turning strings,
 * vectors and sizes into C pointers and ints. Requests without an answer go through call, queries
 * through ask, and both name the table member to use. The module id is not among the arguments
 * given here, although each bridge function takes it first. Strings and arrays are only lent for
 * the call. The two requests with a byte buffer pass fitsBridge first and end there when the
 * buffer is too large.
 */
#include "qzinternal/MultiplayerConnectorObjC.h"

#include <algorithm>
#include <climits>

#include "qzinternal/manager/MultiplayerManager/MultiplayerManagerEntryFunctions.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipantResult.h"

namespace qzinternal {

namespace {

// The bridge counts bytes in int. A buffer larger than that cannot cross it whole, and a cut
// saved match would be read as another one, so it is refused instead.
bool fitsBridge(unsigned long size) { return size <= static_cast<unsigned long>(INT_MAX); }

// Only the pointer type changes; nothing is copied, so the result is valid no longer than the
// caller's buffer.
const unsigned char* bytesOf(const char* data) { return reinterpret_cast<const unsigned char*>(data); }

}  // namespace

// The table is built at the first call and handed out by reference, so an entry changed through it
// is what later callers get.
MultiplayerBridge& MultiplayerBridge::current() {
  // Filled by position, so the order must match the struct's members. Swapping two entries of the
  // same signature, such as login and logout, would still compile and send requests to the wrong
  // function.
  static MultiplayerBridge table{&MultiplayerManager_configure,
                                 &MultiplayerManager_createModule,
                                 &MultiplayerManager_initModule,
                                 &MultiplayerManager_disposeModule,
                                 &MultiplayerManager_login,
                                 &MultiplayerManager_logout,
                                 &MultiplayerManager_startTurnBasedGame,
                                 &MultiplayerManager_checkGames,
                                 &MultiplayerManager_requestResumableMatches,
                                 &MultiplayerManager_sendTurnData,
                                 &MultiplayerManager_requestAvatar,
                                 &MultiplayerManager_canRematch,
                                 &MultiplayerManager_requestRematch,
                                 &MultiplayerManager_finishTurnBasedGame,
                                 &MultiplayerManager_leaveTurnBasedGame,
                                 &MultiplayerManager_cancelTurnBasedGame,
                                 &MultiplayerManager_getParticipantStatus,
                                 &MultiplayerManager_getPendingMatch};
  return table;
}

// A request added to the table must be added here as well, or a table that lacks it would still
// count as bound.
bool MultiplayerBridge::isBound() const {
  return hasBridgeLifecycle(*this) && login && logout && startTurnBasedGame && checkGames &&
         requestResumableMatches && sendTurnData && requestAvatar && canRematch && requestRematch &&
         finishTurnBasedGame && leaveTurnBasedGame && cancelTurnBasedGame && getParticipantStatus && getPendingMatch;
}

void MultiplayerConnectorObjC::login() { call(&MultiplayerBridge::login); }

void MultiplayerConnectorObjC::logout() { call(&MultiplayerBridge::logout); }

void MultiplayerConnectorObjC::checkGames() { call(&MultiplayerBridge::checkGames); }

void MultiplayerConnectorObjC::startTurnBasedGame(bool flag, int minPlayers, int maxPlayers, uint64_t group,
                                                  int variant) {
  // The bridge names these only number1 to number4, and the compiler cannot tell minPlayers,
  // maxPlayers and variant apart, so their order has to be kept by hand.
  call(&MultiplayerBridge::startTurnBasedGame, flag, minPlayers, maxPlayers, group, variant);
}

void MultiplayerConnectorObjC::requestResumableMatches() { call(&MultiplayerBridge::requestResumableMatches); }

void MultiplayerConnectorObjC::cancelTurnBasedGame(const std::string& matchId) {
  // The bridge gets a C string, which ends at the first null byte.
  call(&MultiplayerBridge::cancelTurnBasedGame, matchId.c_str());
}

void MultiplayerConnectorObjC::leaveTurnBasedGame(const std::string& matchId) {
  call(&MultiplayerBridge::leaveTurnBasedGame, matchId.c_str());
}

// Splits the results into an array of ids and one of outcomes, in which the same index means the
// same participant.
void MultiplayerConnectorObjC::finishTurnBasedGame(const std::string& matchId, unsigned long size, const char* data,
                                                   const std::vector<qzutil::MultiplayerParticipantResult*>& results) {
  if (!fitsBridge(size)) return;
  std::vector<const char*> ids;
  std::vector<int> outcomes;
  for (const qzutil::MultiplayerParticipantResult* result : results) {
    // Skipped before either push, so the two arrays stay in step: three results with a null in the
    // middle give two entries in each.
    if (!result) continue;
    // Only the pointer is kept, so the id's string has to outlive the bridge call below.
    ids.push_back(result->getParticipantId().c_str());
    outcomes.push_back(result->getResult());
  }
  // The count is that of the ids gathered, not of results, which may hold nulls. Without any
  // result it is 0 and the array pointers may be null.
  call(&MultiplayerBridge::finishTurnBasedGame, matchId.c_str(), static_cast<int>(size), bytesOf(data),
       static_cast<int>(ids.size()), ids.data(), outcomes.data());
}

void MultiplayerConnectorObjC::sendTurnData(const std::string& matchId, const std::string& nextParticipantId,
                                            unsigned long size, const char* data) {
  // A size of 2147483647 still passes, one more ends the request here without a message back. The
  // cast below therefore keeps the value.
  if (!fitsBridge(size)) return;
  call(&MultiplayerBridge::sendTurnData, matchId.c_str(), nextParticipantId.c_str(), static_cast<int>(size),
       bytesOf(data));
}

void MultiplayerConnectorObjC::requestAvatar(const std::string& playerId, const std::string& avatarSource, int flag) {
  // The interface carries flag as an int and the bridge as a bool, so any value but 0 becomes
  // true.
  call(&MultiplayerBridge::requestAvatar, playerId.c_str(), avatarSource.c_str(), flag != 0);
}

int MultiplayerConnectorObjC::getParticipantState(const std::string& matchId, const std::string& participantId) {
  // The number is not translated here, so the platform must use the same state values as the
  // callers, kUnknownParticipantState included.
  return ask(&MultiplayerBridge::getParticipantStatus, matchId.c_str(), participantId.c_str());
}

bool MultiplayerConnectorObjC::canRematch(const std::string& matchId) {
  return ask(&MultiplayerBridge::canRematch, matchId.c_str());
}

void MultiplayerConnectorObjC::requestRematch(const std::string& matchId) {
  call(&MultiplayerBridge::requestRematch, matchId.c_str());
}

// The type ask returns follows the table member: a string here, a bool for canRematch, an int for
// getParticipantStatus.
std::string MultiplayerConnectorObjC::getPendingMatch() { return ask(&MultiplayerBridge::getPendingMatch); }

}  // namespace qzinternal
