/*
 * Carries social gaming traffic in two directions between the manager and the backends, with a
 * module id on every call. The operations, from login to sendQuestEvent, take the manager's wishes
 * down: an entry function turns C strings into std::string and calls one of them. The fireOn
 * functions take results back up, and a Message value tells the manager what is being reported. An
 * operation returns nothing, so its outcome can only be reported through such an event, often one
 * of a success and failure pair. The functions declared here are static, so callers need no
 * manager object, just the module id.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingAchievement.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingBackend.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingRequest.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingScore.h"

namespace qzbridge {

// The social-gaming manager's bridge. A backend fires each player record (3) before the scores
// (8) or login (0) that name the player; the request operations fire each request's records
// before the event, all from the calling thread, so the order holds at the next frame.
class SocialGamingManager : public BackendBridge<SocialGamingBackend> {
 public:
  // A value is its position in the list, counted from 0: kCreatePlayer is 3, kScoresReceived 8,
  // kCreateNativeRequest 15 and kRequestsSelected 27. The receiving side knows messages by these
  // numbers, so the order must stay as it is. A value inserted after kLogin would turn
  // kCreatePlayer into 4 and shift everything behind it.
  enum Message {
    kLogin,
    kLoginFailed,
    kLogout,
    kCreatePlayer,
    kImageLoaded,
    kSocialGamingUIClosed,
    kScoreSubmitted,
    kFailedToSubmitScore,
    kScoresReceived,
    kFailedToReceiveScores,
    kAchievementsReceived,
    kFailedToReceiveAchievements,
    kAchievementUnlocked,
    kAchievementSubmitted,
    kFailedToSubmitAchievement,
    // This message and the next are records rather than outcomes: they describe a request piece by
    // piece, so that the events after them can refer to it by id.
    kCreateNativeRequest,
    kAddNativeRequestRecipient,
    kRequestSent,
    kFailedToSendRequest,
    kRequestAccepted,
    kFailedToAcceptRequest,
    kRequestDismissed,
    kFailedToDismissRequest,
    kReceivedRequests,
    kFailedToReceiveRequests,
    kRequestReceived,
    kRequestRemoved,
    kRequestsSelected,
    kQuestAccepted,
    kFailedToAcceptQuest,
    kQuestClaimed,
    kFailedToClaimQuest,
    kQuestReceived,
    kQuestsLoaded,
    kFailedToLoadQuests,
    kQuestCompleted,
  };

  static void login(const std::string& moduleId);
  static void logout(const std::string& moduleId);
  // fireOnImageLoaded has the same identifier and imageRequestType parameters, which lets the
  // receiver match the pixels with what was asked for.
  static void requestImage(const std::string& moduleId, const std::string& identifier, int imageRequestType,
                           const std::string& imageReference);
  // The score is unsigned here but int64_t in the score events and in SocialGamingScore, so only
  // values up to 9223372036854775807 read the same in both directions.
  static void sendScore(const std::string& moduleId, const std::string& leaderboardId, uint64_t score);
  static void requestScores(const std::string& moduleId, const std::string& leaderboardId, int context, int timeScope,
                            bool flag);
  static void showLeaderboard(const std::string& moduleId, const std::string& leaderboardId, int context,
                              int timeScope);
  static void requestAchievements(const std::string& moduleId);
  static void unlockAchievement(const std::string& moduleId, const std::string& achievementId, bool force);
  static void setAchievementProgress(const std::string& moduleId, const std::string& achievementId, int steps,
                                     bool force);
  static void showAchievements(const std::string& moduleId);
  static void acceptRequest(const std::string& moduleId, const std::string& requestId);
  static void dismissRequest(const std::string& moduleId, const std::string& requestId);
  // An empty optional means that the buffer is absent; the entry function never produces a present
  // buffer of zero bytes. The recipients arrive as one string, which the entry function passes on
  // without splitting it.
  static void sendRequest(const std::string& moduleId, int requestType, std::optional<Data> data1,
                          std::optional<Data> data2, const std::string& recipients);
  static void getRequests(const std::string& moduleId, bool flag);
  static void showRequests(const std::string& moduleId);
  static void showQuests(const std::string& moduleId, const std::string& questId);
  static void loadQuests(const std::string& moduleId);
  static void acceptQuest(const std::string& moduleId, const std::string& questId);
  static void claimQuest(const std::string& moduleId, const std::string& questId, const std::string& secondId);
  // Whole numbers are the one kind of quest event that gets this far, since the entry functions
  // for text and float values have empty bodies.
  static void sendQuestEvent(const std::string& moduleId, const std::string& eventId, int value);

  // Passes the player's id alone. Name and image reference travel in fireOnCreatePlayer, which
  // therefore has to be fired first for the same id.
  static void fireOnLogin(const std::string& moduleId, const std::string& playerId);
  static void fireOnLoginFailed(const std::string& moduleId);
  static void fireOnLogout(const std::string& moduleId);
  // Describes a player once, under the id that later events use. Fire it before fireOnLogin or
  // fireOnScoresReceived names that player.
  static void fireOnCreatePlayer(const std::string& moduleId, const std::string& playerId,
                                 const std::string& playerName, const std::string& imageReference);
  // Pixels are width x height RGBA, row by row.
  static void fireOnImageLoaded(const std::string& moduleId, const std::string& identifier, int32_t imageRequestType,
                                int64_t width, int64_t height, const Data* pixels);
  static void fireOnSocialGamingUIClosed(const std::string& moduleId);
  static void fireOnScoreSubmitted(const std::string& moduleId, const std::string& leaderboardId, int64_t score);
  // Repeats the leaderboard and the score, so the receiver can tell which submission failed
  // without keeping its own record.
  static void fireOnFailedToSubmitScore(const std::string& moduleId, const std::string& leaderboardId, int64_t score);
  // The entries refer to players by identifier, so each player's record must have gone out before
  // this call.
  static void fireOnScoresReceived(const std::string& moduleId, const std::string& leaderboardId,
                                   const std::vector<SocialGamingScore>& scores);
  static void fireOnFailedToReceiveScores(const std::string& moduleId, const std::string& leaderboardId);
  static void fireOnAchievementsReceived(const std::string& moduleId,
                                         const std::vector<SocialGamingAchievement>& achievements);
  static void fireOnFailedToReceiveAchievements(const std::string& moduleId);
  static void fireOnAchievementUnlocked(const std::string& moduleId, const std::string& achievementId);
  static void fireOnAchievementSubmitted(const std::string& moduleId, const std::string& achievementId);
  static void fireOnFailedToSubmitAchievement(const std::string& moduleId, const std::string& achievementId);
  // The data pointer is null for a request without data, which is how
  // SocialGamingRequest::createNativeRequest passes it. The type is 32 bits wide here, while the
  // request object holds 64.
  static void fireOnCreateNativeRequest(const std::string& moduleId, const std::string& requestId,
                                        const std::string& senderId, int32_t requestType, const Data* data);
  // Called once per recipient. The request id links the recipient to the record made by
  // fireOnCreateNativeRequest, so that one must come first.
  static void fireOnAddNativeRequestRecipient(const std::string& moduleId, const std::string& requestId,
                                              const std::string& recipientId, int32_t status, bool consumed);
  // Neither this event nor its failure counterpart names a request, unlike the accept and dismiss
  // outcomes, which give the request id.
  static void fireOnRequestSent(const std::string& moduleId);
  static void fireOnFailedToSendRequest(const std::string& moduleId, bool flag);
  static void fireOnRequestAccepted(const std::string& moduleId, const std::string& requestId);
  static void fireOnFailedToAcceptRequest(const std::string& moduleId, const std::string& requestId);
  static void fireOnRequestDismissed(const std::string& moduleId, const std::string& requestId);
  static void fireOnFailedToDismissRequest(const std::string& moduleId, const std::string& requestId);
  // Texts "1", then the request ids: the manager reads a leading flag here as it does for 27.
  static void fireOnReceivedRequests(const std::string& moduleId, const std::vector<SocialGamingRequest>& requests);
  static void fireOnFailedToReceiveRequests(const std::string& moduleId, bool flag);
  // Takes the whole request rather than its id, because the request's records have to be fired
  // before the event that names it. Removal below refers to a request by its id alone.
  static void fireOnRequestReceived(const std::string& moduleId, const SocialGamingRequest& request);
  static void fireOnRequestRemoved(const std::string& moduleId, const std::string& requestId);
  static void fireOnRequestsSelected(const std::string& moduleId, const std::vector<SocialGamingRequest>& requests,
                                     bool flag);
  static void fireOnQuestAccepted(const std::string& moduleId, const std::string& questId);
  static void fireOnFailedToAcceptQuest(const std::string& moduleId, const std::string& questId);
  static void fireOnQuestClaimed(const std::string& moduleId, const std::string& questId);
  // Gives back both ids that claimQuest took, while the success event gives only the quest's.
  static void fireOnFailedToClaimQuest(const std::string& moduleId, const std::string& questId,
                                       const std::string& secondId);
  // The quest's eleven values as texts in argument order, its data as bytes.
  static void fireOnQuestReceived(const std::string& moduleId, const std::string& questId, const std::string& text2,
                                  const std::string& text3, const std::string& text4, int64_t number5, int64_t number6,
                                  const std::string& iconReference, const std::string& bannerReference, int64_t number9,
                                  int64_t number10, int32_t questState, const Data* questData);
  // Carries no quests itself; their contents go through fireOnQuestReceived, one call per quest.
  static void fireOnQuestsLoaded(const std::string& moduleId);
  static void fireOnFailedToLoadQuests(const std::string& moduleId);
  static void fireOnQuestCompleted(const std::string& moduleId, const std::string& questId,
                                   const std::string& secondText);
};

}  // namespace qzbridge
