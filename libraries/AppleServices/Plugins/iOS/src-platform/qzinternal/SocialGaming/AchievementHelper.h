#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameservices/GameServicesTypes.h"
#include "qzinternal/manager/Backend.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingAchievement.h"

namespace qzbridge {

class SocialGamingBackendGameCenter;

// The configured achievements and what the service knows of them. A report reaches the service
// only when it changes something (or is forced); reports made before the player's state is
// loaded wait, in order, and are judged after the merge. Main thread only.
class AchievementHelper : public std::enable_shared_from_this<AchievementHelper> {
 public:
  enum Type { kUnsupported = 0, kStandard = 1, kIncremental = 2 };

  AchievementHelper(std::shared_ptr<SocialGamingBackendGameCenter> backend, const BackendData& data, bool debugLogs);

  void unlockAchievement(const std::string& localId, bool force) { setAchievementProgress(localId, 1, force); }
  void setAchievementProgress(const std::string& localId, int steps, bool force);
  void requestAchievements();
  void showAchievements();
  void dispose() { mBackend.reset(); }

  const SocialGamingAchievement* getAchievementFromLocalId(const std::string& localId) const;
  const SocialGamingAchievement* getAchievementFromRemoteId(const std::string& remoteId) const;

 private:
  struct CachedAchievementCall {
    std::string mAchievementId;
    int mSteps;
    bool mForceSend;
  };

  void requestAchievementCache();
  void merge(const std::vector<dfplatform::GameAchievement>& loaded);
  void loadFailed();
  void report(const std::string& localId, const std::string& remoteId, float percent, int steps);
  SocialGamingAchievement* find(const std::string& localId);
  std::string moduleId() const;

  bool mEnableDebugLogs;
  bool mAchievementCacheLoaded = false;
  bool mAchievementCacheRequested = false;
  std::vector<SocialGamingAchievement> mAchievementCache;
  std::vector<CachedAchievementCall> mPendingSetAchievementProgressCalls;
  bool mHasPendingRequestAchievementCall = false;
  std::map<std::string, size_t> mAchievementMappings;
  std::shared_ptr<SocialGamingBackendGameCenter> mBackend;
};

}  // namespace qzbridge
