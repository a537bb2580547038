#include "RecordingSocialGaming.h"

#include <memory>

#include "qzutil/SocialGamingManager.h"

namespace {

class RecordingConnector : public qzinternal::SocialGamingConnector {
 public:
  explicit RecordingConnector(const std::string& moduleId)
      : SocialGamingConnector(moduleId, "recording", "", qzinternal::PlatformData()) {}
  void login() override {}
  void logout() override {}
  void requestImage(const std::string&, qzutil::ImageRequestType, const std::string&) override {}
  void sendScore(const std::string& id, uint64_t score) override {
    RecordingSocialGaming::calls().push_back("score " + id + " " + std::to_string(score));
  }
  void requestScores(const std::string&, qzutil::LeaderboardContext, qzutil::LeaderboardTimescope, bool) override {}
  void showLeaderboard(const std::string&, qzutil::LeaderboardContext, qzutil::LeaderboardTimescope) override {}
  void unlockAchievement(const std::string& id, bool force) override {
    RecordingSocialGaming::calls().push_back("unlock " + id + (force ? " forced" : ""));
  }
  void setAchievementProgress(const std::string& id, uint32_t steps, bool force) override {
    RecordingSocialGaming::calls().push_back("progress " + id + " " + std::to_string(steps) + (force ? " forced" : ""));
  }
  void showAchievements() override {}
  void requestAchievements() override {}
  void sendQuestEvent(const std::string&, int32_t) override {}
};

}  // namespace

RecordingSocialGaming::RecordingSocialGaming() {
  using Manager = qzutil::SocialGamingManager;
  Manager::registerModuleType(std::make_shared<Manager::Descriptor>(
      "recording", [](const std::string& id, const std::string&) { return new RecordingConnector(id); }));
  Manager::purgeInstance();
  // Only the recording module, so that requests without a module id reach it.
  Manager::setConfigurationReader(nullptr);
  Manager::sharedInstance()->createModule("recorder", "recording", Manager::kEveryPlatform);
  Manager::sharedInstance()->init();
  calls().clear();
}

RecordingSocialGaming::~RecordingSocialGaming() {
  qzutil::SocialGamingManager::purgeInstance();
  calls().clear();
}

std::vector<std::string>& RecordingSocialGaming::calls() {
  static std::vector<std::string> recorded;
  return recorded;
}
