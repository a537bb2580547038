#pragma once

#include <cstdint>

// The social-gaming bridge's entry functions, as the social-gaming manager's platform connector
// calls them (module id first). Context, time scope and image request type are the manager's
// enumeration values.
void SocialGamingManager_configure(int receiverId);
bool SocialGamingManager_createModule(const char* moduleId, const char* backendClassName);
void SocialGamingManager_initModule(const char* moduleId);
void SocialGamingManager_disposeModule(const char* moduleId);
void SocialGamingManager_login(const char* moduleId);
void SocialGamingManager_logout(const char* moduleId);
void SocialGamingManager_requestImage(const char* moduleId, const char* identifier, int imageRequestType,
                                      const char* imageReference);
void SocialGamingManager_sendScore(const char* moduleId, const char* leaderboardId, uint64_t score);
void SocialGamingManager_requestScores(const char* moduleId, const char* leaderboardId, int context, int timeScope,
                                       bool flag);
void SocialGamingManager_showLeaderboard(const char* moduleId, const char* leaderboardId, int context, int timeScope);
void SocialGamingManager_requestAchievements(const char* moduleId);
void SocialGamingManager_unlockAchievement(const char* moduleId, const char* achievementId, bool force);
void SocialGamingManager_setAchievementProgress(const char* moduleId, const char* achievementId, int steps, bool force);
void SocialGamingManager_showAchievements(const char* moduleId);
void SocialGamingManager_acceptRequest(const char* moduleId, const char* requestId);
void SocialGamingManager_dismissRequest(const char* moduleId, const char* requestId);
// A buffer shorter than one byte, or without pointer, is passed as none.
void SocialGamingManager_sendRequest(const char* moduleId, int requestType, int length1, const unsigned char* bytes1,
                                     int length2, const unsigned char* bytes2, const char* recipients);
void SocialGamingManager_getRequests(const char* moduleId, bool flag);
void SocialGamingManager_showRequests(const char* moduleId);
// The empty quest id shows every quest.
void SocialGamingManager_showQuests(const char* moduleId, const char* questId);
void SocialGamingManager_loadQuests(const char* moduleId);
void SocialGamingManager_acceptQuest(const char* moduleId, const char* questId);
void SocialGamingManager_claimQuest(const char* moduleId, const char* questId, const char* secondId);
void SocialGamingManager_sendQuestEvent(const char* moduleId, const char* eventId, int value);
// No game service here takes text or fractional quest events: both do nothing.
void SocialGamingManager_sendStringQuestEvent(const char* moduleId, const char* eventId, const char* value);
void SocialGamingManager_sendFloatQuestEvent(const char* moduleId, const char* eventId, float value);
