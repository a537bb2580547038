/*
 * Holds the platform bridge as a table of plain function pointers, so the connector calls through
 * the table and not by function name. current() fills the table by position, which ties the order
 * of the members here to the order of its initializer list. An entry left out of such a list stays
 * null, and isBound() then returns false.
 */
#pragma once

#include <cstdint>

namespace qzinternal {

// The social-gaming bridge's entry functions, as SocialGamingConnectorObjC calls them. Every
// request takes the module id first; a byte buffer follows its length. Steps and lengths are
// the bridge's int.
struct SocialGamingBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  // login and logout have the same signature, as do other neighbours below, so swapping two of
  // them here without changing the initializer list still compiles and calls the wrong function.
  void (*login)(const char* moduleId) = nullptr;
  void (*logout)(const char* moduleId) = nullptr;
  void (*requestImage)(const char* moduleId, const char* identifier, int imageType,
                       const char* imageReference) = nullptr;
  void (*sendScore)(const char* moduleId, const char* leaderboardId, uint64_t score) = nullptr;
  void (*requestScores)(const char* moduleId, const char* leaderboardId, int context, int timescope,
                        bool includeOwnEntry) = nullptr;
  void (*showLeaderboard)(const char* moduleId, const char* leaderboardId, int context, int timescope) = nullptr;
  void (*requestAchievements)(const char* moduleId) = nullptr;
  void (*unlockAchievement)(const char* moduleId, const char* achievementId, bool force) = nullptr;
  // Unsigned here although the bridge function takes an int; an adapter in
  // SocialGamingConnectorObjC.cpp converts between them.
  void (*setAchievementProgress)(const char* moduleId, const char* achievementId, uint32_t steps, bool force) = nullptr;
  void (*showAchievements)(const char* moduleId) = nullptr;
  void (*acceptRequest)(const char* moduleId, const char* requestId) = nullptr;
  void (*dismissRequest)(const char* moduleId, const char* requestId) = nullptr;
  void (*sendRequest)(const char* moduleId, int type, int payloadLength, const unsigned char* payload, int fileLength,
                      const unsigned char* fileBytes, const char* text) = nullptr;
  void (*getRequests)(const char* moduleId, bool flag) = nullptr;
  void (*showRequests)(const char* moduleId) = nullptr;
  void (*showQuests)(const char* moduleId, const char* questId) = nullptr;
  void (*loadQuests)(const char* moduleId) = nullptr;
  void (*acceptQuest)(const char* moduleId, const char* questId) = nullptr;
  void (*claimQuest)(const char* moduleId, const char* questId, const char* claimId) = nullptr;
  void (*sendQuestEvent)(const char* moduleId, const char* eventId, int increment) = nullptr;

  // The table new connectors are built with.
  static SocialGamingBridge& current();
  // True only if no entry is null. A new member has to be added to this test as well as to the
  // table.
  bool isBound() const;
};

}  // namespace qzinternal
