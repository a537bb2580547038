/*
 * Swaps the game service for a module that turns each score, unlock and progress request into one
 * line of text. The constructor installs it as the one module created here, the connector appends
 * to a static list, and the destructor takes the service down and empties that list.
 */
#include "RecordingSocialGaming.h"

#include <memory>

#include "qzinternal/SocialGamingBackendDummy.h"
#include "qzutil/SocialGamingManager.h"

namespace {

// Records the achievement and score requests; the others are the dummy's.
class RecordingConnector : public qzinternal::SocialGamingBackendDummy {
 public:
  explicit RecordingConnector(const std::string& moduleId) : SocialGamingBackendDummy(moduleId) {}
  void sendScore(const std::string& id, uint64_t score) override {
    RecordingSocialGaming::calls().push_back("score " + id + " " + std::to_string(score));
  }
  void unlockAchievement(const std::string& id, bool force) override {
    RecordingSocialGaming::calls().push_back("unlock " + id + (force ? " forced" : ""));
  }
  void setAchievementProgress(const std::string& id, uint32_t steps, bool force) override {
    RecordingSocialGaming::calls().push_back("progress " + id + " " + std::to_string(steps) + (force ? " forced" : ""));
  }
};

}  // namespace

RecordingSocialGaming::RecordingSocialGaming() {
  using Manager = qzutil::SocialGamingManager;
  // The type must be registered before createModule() asks for it by name; the registration
  // outlives the purge that follows.
  Manager::registerModuleType(std::make_shared<Manager::Descriptor>(
      "recording", [](const std::string& id, const std::string&) { return new RecordingConnector(id); }));
  Manager::purgeInstance();
  // Only the recording module, so that requests without a module id reach it.
  Manager::setConfigurationReader(nullptr);
  Manager::sharedInstance()->createModule("recorder", "recording", Manager::kEveryPlatform);
  Manager::sharedInstance()->init();
  // Drops anything recorded while the module was starting.
  calls().clear();
}

RecordingSocialGaming::~RecordingSocialGaming() {
  qzutil::SocialGamingManager::purgeInstance();
  calls().clear();
}

std::vector<std::string>& RecordingSocialGaming::calls() {
  // Created on first use and shared by all connectors, so the list can be read without a recorder
  // object at hand.
  static std::vector<std::string> recorded;
  return recorded;
}
