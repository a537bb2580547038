/*
 * Loads a module's achievement table from the manager's settings and sends a backend's answers
 * through NativeMessageHandler. create() has to run before the lookups are useful; until then they
 * return their fallbacks. The shorter fireNativeCallback() overloads all end in the one that takes
 * a list, which adds the receiver and module ids.
 */
#include "qzinternal/SocialGamingConnectorCpp.h"

#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Convert.h"
#include "qzutil/SocialGamingManager.h"

namespace qzinternal {

SocialGamingConnectorCpp::SocialGamingConnectorCpp(const std::string& moduleId, const std::string& backendType,
                                                   const std::string& backendClassName)
    : SocialGamingConnector(moduleId, backendType, backendClassName, PlatformData()) {}

bool SocialGamingConnectorCpp::create() {
  // A local copy of the settings, so the iterators below stay valid for the whole loop.
  const auto settings = qzutil::SocialGamingManager::sharedInstance()->getBackendData(getModuleIdentifier());
  for (int index = 0;; ++index) {
    const std::string prefix = getBackendType() + ".achievement." + std::to_string(index);
    auto gameId = settings.find(prefix + ".gameId");
    // The indices must have no gap: with entries 0, 1 and 3, the last is not read. With
    // "x.achievement.0.gameId" = "a", "x.achievement.0.steps" = "5" and no index 1, the table ends
    // up with "a" alone, needing 5 steps.
    if (gameId == settings.end()) break;
    // A missing ".storeId" leaves the store id empty, and a missing ".steps" leaves the
    // requirement at 1.
    AchievementInfo info;
    auto storeId = settings.find(prefix + ".storeId");
    if (storeId != settings.end()) info.storeIdentifier = storeId->second;
    auto steps = settings.find(prefix + ".steps");
    if (steps != settings.end()) info.requiredSteps = qzutil::convertOrZero<int32_t>(steps->second);
    // If two indices name the same game id, the later one replaces the earlier.
    achievements_[gameId->second] = info;
  }
  // Runs last, so the table is complete before the base class starts its own work.
  return SocialGamingConnector::create();
}

std::string SocialGamingConnectorCpp::getAchievementNativeItemIdentifier(const std::string& gameId) const {
  auto found = achievements_.find(gameId);
  // The fallback covers unknown ids only: a listed achievement without a store id yields the empty
  // string.
  return found == achievements_.end() ? gameId : found->second.storeIdentifier;
}

std::string SocialGamingConnectorCpp::getAchievementGameItemIdentifier(const std::string& storeId) const {
  // The map is keyed by game id, so the reverse lookup has to walk the entries.
  for (const auto& [gameId, info] : achievements_) {
    if (info.storeIdentifier == storeId) return gameId;
  }
  return storeId;
}

int32_t SocialGamingConnectorCpp::getAchievementRequiredSteps(const std::string& gameId) const {
  auto found = achievements_.find(gameId);
  return found == achievements_.end() ? 1 : found->second.requiredSteps;
}

void SocialGamingConnectorCpp::fireNativeCallback(int messageId, const std::vector<std::string>& arguments,
                                                  uint64_t dataLength, char* data) const {
  // The receiver id is read from the manager on every call and not cached. The order of the
  // strings in arguments is part of each message's meaning.
  NativeMessageHandler::fireNativeCallback(qzutil::SocialGamingManager::sharedInstance()->getReceiverId(), messageId,
                                           getModuleIdentifier(), arguments, dataLength, data);
}

void SocialGamingConnectorCpp::fireNativeCallback(int messageId) const {
  // Sends an empty list, which differs from passing "" as first: that sends one argument that
  // happens to be empty.
  fireNativeCallback(messageId, std::vector<std::string>(), 0, nullptr);
}

void SocialGamingConnectorCpp::fireNativeCallback(int messageId, const std::string& first) const {
  fireNativeCallback(messageId, std::vector<std::string>{first}, 0, nullptr);
}

void SocialGamingConnectorCpp::fireNativeCallback(int messageId, const std::string& first,
                                                  const std::string& second) const {
  fireNativeCallback(messageId, std::vector<std::string>{first, second}, 0, nullptr);
}

void SocialGamingConnectorCpp::fireNativeCallback(int messageId, const std::string& first, const std::string& second,
                                                  const std::string& third) const {
  fireNativeCallback(messageId, std::vector<std::string>{first, second, third}, 0, nullptr);
}

}  // namespace qzinternal
