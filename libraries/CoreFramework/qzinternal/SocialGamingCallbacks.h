/*
 * Gives the numeric ids that backends pass to fireNativeCallback(); the enum is unscoped, so an id
 * converts to that int parameter without a cast. The values are written out because they are a
 * contract with the bridge, and renumbering one would turn its message into another. They say
 * nothing about firing order: the offline login sends kCreatePlayer (3) before kLogin (0).
 */
#pragma once

namespace qzinternal {

// The social-gaming native messages, numbered in the order of the platform bridge's fire
// operations.
struct SocialGamingCallbacks {
  enum Id {
    kLogin = 0,
    kLoginFailed = 1,
    kLogout = 2,
    kCreatePlayer = 3,
    kImageLoaded = 4,
    kUIClosed = 5,
    kScoreSubmitted = 6,
    kFailedToSubmitScore = 7,
    kScoresReceived = 8,
    kFailedToReceiveScores = 9,
    kAchievementsReceived = 10,
    kFailedToReceiveAchievements = 11,
    kAchievementUnlocked = 12,
    kAchievementSubmitted = 13,
    kFailedToSubmitAchievement = 14,
    kCreateNativeRequest = 15,
    kAddNativeRequestRecipient = 16,
    kRequestSent = 17,
    kFailedToSendRequest = 18,
    kRequestAccepted = 19,
    kFailedToAcceptRequest = 20,
    kRequestDismissed = 21,
    kFailedToDismissRequest = 22,
    kReceivedRequests = 23,
    kFailedToReceiveRequests = 24,
    kRequestReceived = 25,
    kRequestRemoved = 26,
    kRequestsSelected = 27,
    kQuestAccepted = 28,
    kFailedToAcceptQuest = 29,
    kQuestClaimed = 30,
    kFailedToClaimQuest = 31,
    kQuestReceived = 32,
    kQuestsLoaded = 33,
    kFailedToLoadQuests = 34,
    kQuestCompleted = 35,
  };
};

}  // namespace qzinternal
