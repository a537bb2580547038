#pragma once

#include <map>
#include <memory>
#include <string>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

class SocialGamingBackendGameCenter;

// The game's leaderboards on the service: submits scores, loads lists with the players' names
// and shows the leaderboard. Every submit and every list request is answered exactly once.
class ScoreHelper {
 public:
  ScoreHelper(std::shared_ptr<SocialGamingBackendGameCenter> backend, const BackendData& data, bool debugLogs);

  void sendScore(const std::string& localId, int64_t score);
  void requestScores(const std::string& localId, int64_t context, int64_t timeScope, bool includeLocalPlayer);
  void showLeaderboard(const std::string& localId, int64_t context, int64_t timeScope);
  void dispose() { mBackend.reset(); }

  // Empty for an id that is not configured.
  std::string getLeaderboardFromLocalId(const std::string& localId) const;
  // The service's time scope for the framework's: 0 today, 1 week, 2 all time (for 2 to 4), and
  // -1 (the service's default) above.
  static int serviceTimeScope(int64_t timeScope);

 private:
  bool mEnableDebugLogs;
  std::shared_ptr<SocialGamingBackendGameCenter> mBackend;
  std::map<std::string, std::string> mLeaderboardMappings;
};

}  // namespace qzbridge
