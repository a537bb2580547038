#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qzinternal/SocialGamingConnector.h"

namespace qzinternal {

// Base of the social-gaming backends that run inside the program: the module's achievement
// table, read from its backend data at create(), and a direct way to report results.
class SocialGamingConnectorCpp : public SocialGamingConnector {
 public:
  struct AchievementInfo {
    std::string storeIdentifier;
    int32_t requiredSteps = 1;
  };

  SocialGamingConnectorCpp(const std::string& moduleId, const std::string& backendType,
                           const std::string& backendClassName);

  // Reads "<type>.achievement.<i>.gameId" (with ".storeId" and ".steps") for i from 0 up to the
  // first missing index.
  bool create() override;

  const std::map<std::string, AchievementInfo>& getAllAchievements() const { return achievements_; }
  // The store's id of a game achievement, or the game id itself when it is not in the table.
  std::string getAchievementNativeItemIdentifier(const std::string& gameId) const;
  // The game id of the first entry (in game-id order) with this store id, or the argument.
  std::string getAchievementGameItemIdentifier(const std::string& storeId) const;
  // 1 for an achievement not in the table.
  int32_t getAchievementRequiredSteps(const std::string& gameId) const;

  // Reports to the manager as a platform backend would: the message arrives at the next frame.
  void fireNativeCallback(int messageId, const std::vector<std::string>& arguments, uint64_t dataLength,
                          char* data) const;
  void fireNativeCallback(int messageId) const;
  void fireNativeCallback(int messageId, const std::string& first) const;
  void fireNativeCallback(int messageId, const std::string& first, const std::string& second) const;
  void fireNativeCallback(int messageId, const std::string& first, const std::string& second,
                          const std::string& third) const;

 private:
  std::map<std::string, AchievementInfo> achievements_;
};

}  // namespace qzinternal
