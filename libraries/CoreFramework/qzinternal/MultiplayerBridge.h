/*
 * Holds a plain function pointer for each multiplayer request, so that connectors reach the
 * platform through a table that can be exchanged. The pointers start as null, and isBound tells
 * whether the table is complete. Requests without a return value are answered later, if at all,
 * while a few queries answer at once. The order of the members matters, because current fills the
 * table by position.
 */
#pragma once

#include <cstdint>
#include <string>

namespace qzinternal {

// The multiplayer bridge's entry functions, as MultiplayerConnectorObjC calls them. Every
// request takes the module id first; a byte buffer follows its length (the bridge's int).
struct MultiplayerBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*login)(const char* moduleId) = nullptr;
  void (*logout)(const char* moduleId) = nullptr;
  // The numbers are the connector's minPlayers, maxPlayers, group and variant, in this order.
  void (*startTurnBasedGame)(const char* moduleId, bool flag, int number1, int number2, uint64_t number3,
                             int number4) = nullptr;
  void (*checkGames)(const char* moduleId) = nullptr;
  void (*requestResumableMatches)(const char* moduleId) = nullptr;
  void (*sendTurnData)(const char* moduleId, const char* matchId, const char* participant, int length,
                       const unsigned char* bytes) = nullptr;
  void (*requestAvatar)(const char* moduleId, const char* playerId, const char* avatar, bool flag) = nullptr;
  bool (*canRematch)(const char* moduleId, const char* matchId) = nullptr;
  void (*requestRematch)(const char* moduleId, const char* matchId) = nullptr;
  // participantIds and results run in parallel with count entries each; the connector builds both
  // arrays for this call alone.
  void (*finishTurnBasedGame)(const char* moduleId, const char* matchId, int length, const unsigned char* bytes,
                              int count, const char* const* participantIds, const int* results) = nullptr;
  void (*leaveTurnBasedGame)(const char* moduleId, const char* matchId) = nullptr;
  void (*cancelTurnBasedGame)(const char* moduleId, const char* matchId) = nullptr;
  int (*getParticipantStatus)(const char* moduleId, const char* matchId, const char* participantId) = nullptr;
  std::string (*getPendingMatch)(const char* moduleId) = nullptr;

  // The table new connectors are built with.
  static MultiplayerBridge& current();
  // One null request pointer is enough to make this false.
  bool isBound() const;
};

}  // namespace qzinternal
