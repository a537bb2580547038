#pragma once

#include <cstdint>
#include <string>

// The multiplayer bridge's entry functions (module id first), for a match service's platform
// connector. Byte lengths are signed 32-bit values; a negative one is an empty buffer.
void MultiplayerManager_configure(int receiverId);
bool MultiplayerManager_createModule(const char* moduleId, const char* backendClassName);
void MultiplayerManager_initModule(const char* moduleId);
void MultiplayerManager_disposeModule(const char* moduleId);
void MultiplayerManager_login(const char* moduleId);
void MultiplayerManager_logout(const char* moduleId);
void MultiplayerManager_startTurnBasedGame(const char* moduleId, bool flag, int number1, int number2, uint64_t number3,
                                           int number4);
void MultiplayerManager_checkGames(const char* moduleId);
void MultiplayerManager_requestResumableMatches(const char* moduleId);
void MultiplayerManager_sendTurnData(const char* moduleId, const char* matchId, const char* participant, int length,
                                     const unsigned char* bytes);
void MultiplayerManager_requestAvatar(const char* moduleId, const char* playerId, const char* avatar, bool flag);
bool MultiplayerManager_canRematch(const char* moduleId, const char* matchId);
void MultiplayerManager_requestRematch(const char* moduleId, const char* matchId);
// Rank i is the position in the arrays; participantIds and results hold count entries each.
void MultiplayerManager_finishTurnBasedGame(const char* moduleId, const char* matchId, int length,
                                            const unsigned char* bytes, int count, const char* const* participantIds,
                                            const int* results);
void MultiplayerManager_leaveTurnBasedGame(const char* moduleId, const char* matchId);
void MultiplayerManager_cancelTurnBasedGame(const char* moduleId, const char* matchId);
int MultiplayerManager_getParticipantStatus(const char* moduleId, const char* matchId, const char* participantId);
std::string MultiplayerManager_getPendingMatch(const char* moduleId);
