#include "qzinternal/manager/MultiplayerManager/MultiplayerManagerEntryFunctions.h"

#include "qzinternal/manager/EntryFunctions.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"

using qzbridge::MultiplayerManager;
using qzbridge::withTexts;
using Text = const std::string&;

namespace {

// The results in array order, ranked by position. Every id must be a text: a missing or
// unreadable one refuses the whole list, which would otherwise name no participant.
std::optional<qzbridge::ParticipantResults> readResults(int count, const char* const* participantIds,
                                                        const int* results) {
  qzbridge::ParticipantResults list;
  if (count <= 0) return list;
  if (!participantIds || !results) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    if (!participantIds[i] || !qzbridge::isValidUtf8(participantIds[i])) return std::nullopt;
    // The result is widened with its sign, as the platform widens it.
    const uint64_t result = static_cast<uint64_t>(static_cast<int64_t>(results[i]));
    list.push_back(qzbridge::MultiplayerParticipantResult::createWithParticipantId(participantIds[i], result, i));
  }
  return list;
}

}  // namespace

void MultiplayerManager_configure(int receiverId) { MultiplayerManager::configure(receiverId); }

bool MultiplayerManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<MultiplayerManager>(moduleId, backendClassName);
}

void MultiplayerManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<MultiplayerManager>(moduleId); }

void MultiplayerManager_disposeModule(const char* moduleId) {
  qzbridge::disposeModuleEntry<MultiplayerManager>(moduleId);
}

void MultiplayerManager_login(const char* moduleId) { withTexts(&MultiplayerManager::login, moduleId); }

void MultiplayerManager_logout(const char* moduleId) { withTexts(&MultiplayerManager::logout, moduleId); }

void MultiplayerManager_startTurnBasedGame(const char* moduleId, bool flag, int number1, int number2, uint64_t number3,
                                           int number4) {
  withTexts([=](Text id) { MultiplayerManager::startTurnBasedGame(id, flag, number1, number2, number3, number4); },
            moduleId);
}

void MultiplayerManager_checkGames(const char* moduleId) { withTexts(&MultiplayerManager::checkGames, moduleId); }

void MultiplayerManager_requestResumableMatches(const char* moduleId) {
  withTexts(&MultiplayerManager::requestResumableMatches, moduleId);
}

void MultiplayerManager_sendTurnData(const char* moduleId, const char* matchId, const char* participant, int length,
                                     const unsigned char* bytes) {
  withTexts([&](Text id, Text match,
                Text next) { MultiplayerManager::sendTurnData(id, match, next, qzbridge::copyBytes(bytes, length)); },
            moduleId, matchId, participant);
}

void MultiplayerManager_requestAvatar(const char* moduleId, const char* playerId, const char* avatar, bool flag) {
  withTexts([flag](Text id, Text player, Text source) { MultiplayerManager::requestAvatar(id, player, source, flag); },
            moduleId, playerId, avatar);
}

bool MultiplayerManager_canRematch(const char* moduleId, const char* matchId) {
  return qzbridge::answerWithTexts(false, &MultiplayerManager::canRematch, moduleId, matchId);
}

void MultiplayerManager_requestRematch(const char* moduleId, const char* matchId) {
  withTexts(&MultiplayerManager::requestRematch, moduleId, matchId);
}

void MultiplayerManager_finishTurnBasedGame(const char* moduleId, const char* matchId, int length,
                                            const unsigned char* bytes, int count, const char* const* participantIds,
                                            const int* results) {
  std::optional<qzbridge::ParticipantResults> list = readResults(count, participantIds, results);
  if (!list) return;
  withTexts(
      [&](Text id, Text match) {
        MultiplayerManager::finishTurnBasedGame(id, match, qzbridge::copyBytes(bytes, length), std::move(*list));
      },
      moduleId, matchId);
}

void MultiplayerManager_leaveTurnBasedGame(const char* moduleId, const char* matchId) {
  withTexts(&MultiplayerManager::leaveTurnBasedGame, moduleId, matchId);
}

void MultiplayerManager_cancelTurnBasedGame(const char* moduleId, const char* matchId) {
  withTexts(&MultiplayerManager::cancelTurnBasedGame, moduleId, matchId);
}

int MultiplayerManager_getParticipantStatus(const char* moduleId, const char* matchId, const char* participantId) {
  return qzbridge::answerWithTexts(0, &MultiplayerManager::getParticipantStatus, moduleId, matchId, participantId);
}

std::string MultiplayerManager_getPendingMatch(const char* moduleId) {
  return qzbridge::answerWithTexts(std::string(), &MultiplayerManager::getPendingMatch, moduleId);
}
