/*
 * Supplies do-nothing bodies for the callbacks about login, scores, achievements, requests and
 * quests, so a listener can derive from it and take just the ones it needs. It keeps no state and
 * holds on to none of the objects it is handed, so successes and failures alike pass without
 * effect until a subclass overrides them.
 */
#pragma once

#include <string>
#include <vector>

#include "qzutil/SocialGamingDelegate.h"

// The game's base for listeners of the social-gaming service: every report is ignored unless
// a subclass takes it.
class MySocialgamingDelegate : public qzutil::SocialGamingDelegate {
 public:
  void onLogin(const std::string&, qzutil::SocialGamingPlayer*) override {}
  void onLoginFailed(const std::string&) override {}
  void onLogout(const std::string&) override {}
  void onScoreSubmitted(const std::string&, const std::string&, uint64_t) override {}
  void onFailedToSubmitScore(const std::string&, const std::string&, uint64_t) override {}
  // The list comes by reference and holds raw pointers. A subclass that needs it after the call
  // has to copy the vector, and that copy duplicates the pointers, not the scores behind them.
  void onScoresReceived(const std::string&, const std::string&,
                        const std::vector<qzutil::SocialGamingScore*>&) override {}
  void onFailedToReceiveScores(const std::string&, const std::string&) override {}
  void onAchievementsReceived(const std::string&, const std::vector<qzutil::SocialGamingAchievement*>&) override {}
  void onFailedToReceiveAchievements(const std::string&) override {}
  void onAchievementEarned(const std::string&, const std::string&) override {}
  void onAchievementSubmitted(const std::string&, const std::string&) override {}
  void onFailedToSubmitAchievement(const std::string&, const std::string&) override {}
  void onSocialGamingGUIFinished(const std::string&) override {}
  void onRequestSent(const std::string&) override {}
  void onFailedToSendRequest(const std::string&, bool) override {}
  void onRequestAccepted(const std::string&, qzutil::SocialGamingRequest*) override {}
  // A failed accept or dismissal hands over the request object, while quest failures such as
  // onFailedToAcceptQuest give two strings, so an override cannot be carried from one group to the
  // other by changing its name alone.
  void onFailedToAcceptRequest(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onRequestDismissed(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onFailedToDismissRequest(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onReceivedRequests(const std::string&, bool, const std::vector<qzutil::SocialGamingRequest*>&) override {}
  void onFailedToReceiveRequests(const std::string&, bool) override {}
  void onRequestReceived(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onRequestRemoved(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onRequestsSelected(const std::string&, const std::vector<qzutil::SocialGamingRequest*>&) override {}
  void onQuestsReceived(const std::string&, const std::vector<qzutil::SocialGamingQuest*>&) override {}
  void onFailedToReceiveQuests(const std::string&) override {}
  void onQuestAccepted(const std::string&, qzutil::SocialGamingQuest*) override {}
  void onFailedToAcceptQuest(const std::string&, const std::string&) override {}
  void onQuestCompleted(const std::string&, qzutil::SocialGamingQuest*) override {}
  void onQuestClaimed(const std::string&, qzutil::SocialGamingQuest*) override {}
  void onFailedToClaimQuest(const std::string&, const std::string&) override {}
};
