/*
 * Overrides the request methods of SocialGamingConnector with empty bodies, which makes the class
 * concrete, so code that holds a connector can make its calls without a special case. Since no
 * message is fired, code that waits for an answer such as kLogin or kUIClosed gets none from this
 * class; SocialGamingBackendOffline is the variant that answers.
 */
#pragma once

#include <string>

#include "qzinternal/SocialGamingConnector.h"

namespace qzinternal {

// Stands in for a module without a working backend: every request is dropped and nothing is
// ever reported back, not even a failure.
class SocialGamingBackendDummy : public SocialGamingConnector {
 public:
  // The type is the fixed text "dummy". The class name is empty and the PlatformData is a default
  // one, because no platform object stands behind this connector.
  explicit SocialGamingBackendDummy(const std::string& moduleId)
      : SocialGamingConnector(moduleId, "dummy", "", PlatformData()) {}
  void login() override {}
  void logout() override {}
  void requestImage(const std::string&, qzutil::ImageRequestType, const std::string&) override {}
  void sendScore(const std::string&, uint64_t) override {}
  void requestScores(const std::string&, qzutil::LeaderboardContext, qzutil::LeaderboardTimescope, bool) override {}
  void showLeaderboard(const std::string&, qzutil::LeaderboardContext, qzutil::LeaderboardTimescope) override {}
  void unlockAchievement(const std::string&, bool) override {}
  void setAchievementProgress(const std::string&, uint32_t, bool) override {}
  void showAchievements() override {}
  void requestAchievements() override {}
  void showRequests() override {}
  void sendRequest(qzutil::SocialGamingRequest::Type, const char*, uint64_t, const unsigned char*, uint64_t,
                   const std::string&) override {}
  void getRequests(bool) override {}
  void acceptRequest(const std::string&) override {}
  void dismissRequest(const std::string&) override {}
  void showQuest(const std::string&) override {}
  void showQuests() override {}
  void getQuests() override {}
  void acceptQuest(const std::string&) override {}
  void claimQuest(const std::string&, const std::string&) override {}
  void sendQuestEvent(const std::string&, int32_t) override {}
};

}  // namespace qzinternal
