/*
 * Decides which achievement reports are worth sending and turns the service's answers into game
 * events. The configuration gives one record per achievement; the player's state is loaded on the
 * first report or list request and merged into these records. Reports that arrive earlier are
 * queued and go through setAchievementProgress again after the merge. Service answers that touch
 * the records are passed through WrapperHooks::later first. The callbacks hold the helper weakly
 * and stay silent once it or its backend is gone.
 */
#include "qzinternal/SocialGaming/AchievementHelper.h"

#include "gameservices/GameServicesStandIn.h"
#include "qzinternal/SocialGaming/SocialGamingBackendGameCenter.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

AchievementHelper::AchievementHelper(std::shared_ptr<SocialGamingBackendGameCenter> backend, const BackendData& data,
                                     bool debugLogs)
    : mEnableDebugLogs(debugLogs), mBackend(std::move(backend)) {
  std::string entry;
  // Entries are numbered from 0 without gaps. With entries 0, 1 and 3 configured, reading stops at
  // 2 and entry 3 is not seen.
  for (int n = 0;; ++n) {
    const std::string prefix = "gamecenter.achievement." + std::to_string(n);
    auto id = data.find(prefix + ".gameId");
    if (id == data.end()) break;
    const std::string remote = dfplatform::BackendDictionary::getString(prefix + ".storeId", data, id->second);
    const std::string typeText = dfplatform::BackendDictionary::getString(prefix + ".type", data, "");
    // An unknown type text still makes a record, so the achievement is listed, but every
    // submission that reaches the type check fails.
    const uint64_t type = typeText == "default" ? kStandard : typeText == "incremental" ? kIncremental : kUnsupported;
    const int steps = dfplatform::BackendDictionary::getInteger(prefix + ".steps", data, 1);
    // The index is taken before the push, so it is the position the new record gets. Positions are
    // stored instead of pointers because the growing vector moves its records.
    mAchievementMappings[id->second] = mAchievementCache.size();
    mAchievementCache.push_back(SocialGamingAchievement::createWithAchievementId(id->second, remote, type, steps));
    entry += "\n    Local Identifier: " + id->second + "\n    Remote Identifier: " + remote +
             "\n    Type: " + std::to_string(type) + "\n    Steps: " + std::to_string(steps);
  }
  if (mEnableDebugLogs) dfplatform::WrapperHooks::log(1, "SocialGamingBackendGameCenter(" + moduleId() + "): Achievement Data:" + entry);
}

std::string AchievementHelper::moduleId() const { return mBackend ? mBackend->moduleIdentifier() : std::string(); }

// The record list grows only in the constructor, so the returned pointer stays valid as long as
// the helper lives.
SocialGamingAchievement* AchievementHelper::find(const std::string& localId) {
  auto found = mAchievementMappings.find(localId);
  return found == mAchievementMappings.end() ? nullptr : &mAchievementCache[found->second];
}

const SocialGamingAchievement* AchievementHelper::getAchievementFromLocalId(const std::string& localId) const {
  auto found = mAchievementMappings.find(localId);
  return found == mAchievementMappings.end() ? nullptr : &mAchievementCache[found->second];
}

const SocialGamingAchievement* AchievementHelper::getAchievementFromRemoteId(const std::string& remoteId) const {
  // There is no index by remote id; if two records share one, the first configured wins.
  for (const SocialGamingAchievement& a : mAchievementCache) {
    if (a.remoteIdentifier() == remoteId) return &a;
  }
  return nullptr;
}

void AchievementHelper::setAchievementProgress(const std::string& localId, int steps, bool force) {
  // Without the player's state a report cannot be judged, so it waits. Only the first one starts
  // the load; the others find the requested flag set.
  if (!mAchievementCacheLoaded) {
    mPendingSetAchievementProgressCalls.push_back({localId, steps, force});
    if (!mAchievementCacheRequested) requestAchievementCache();
    return;
  }
  SocialGamingAchievement* record = find(localId);
  // Already unlocked means there is nothing to send, but the game still gets its submitted event.
  if (record && record->isUnlocked() && !force) {
    SocialGamingManager::fireOnAchievementSubmitted(moduleId(), localId);
    return;
  }
  if (!record || (record->achievementType() != kStandard && record->achievementType() != kIncremental)) {
    SocialGamingManager::fireOnFailedToSubmitAchievement(moduleId(), localId);
    return;
  }
  if (record->achievementType() == kStandard) {
    // A standard achievement has no partial state: any step count is sent as 100 percent.
    report(localId, record->remoteIdentifier(), 100.0f, steps);
    return;
  }
  // The casts come before the division: 3 steps of 12 give 25 percent, where whole numbers would
  // give 0.
  const float percent = static_cast<float>(steps) / static_cast<float>(record->totalProgress()) * 100.0f;
  // An equal or lower percentage is answered as submitted without a call to the service, unless it
  // is forced.
  if (force || percent > record->getPercentageProgress()) {
    report(localId, record->remoteIdentifier(), percent, steps);
  } else {
    SocialGamingManager::fireOnAchievementSubmitted(moduleId(), localId);
  }
}

void AchievementHelper::report(const std::string& localId, const std::string& remoteId, float percent, int steps) {
  if (mEnableDebugLogs && mBackend) {
    mBackend->debugLog("GKAchievement reportAchievements", "    Achievement ID: " + localId +
                                                              "\n    Gamecenter Achievement ID: " + remoteId +
                                                              "\n    Num Steps: " + std::to_string(steps) + "\n");
  }
  std::weak_ptr<AchievementHelper> self = shared_from_this();
  dfplatform::GameServicesStandIn::shared().reportAchievements(
      {{remoteId, static_cast<double>(percent)}}, [self, localId, steps](const std::string& error) {
        // The records are the main thread's.
        dfplatform::WrapperHooks::later([self, localId, steps, error] {
          auto helper = self.lock();
          // After dispose the backend is null and no event is fired for a report still under way.
          if (!helper || !helper->mBackend) return;
          const std::string module = helper->moduleId();
          if (!error.empty()) {
            if (helper->mEnableDebugLogs) {
              dfplatform::WrapperHooks::log(4, "SocialGamingBackendGameCenter(" + module +
                                                   "): setAchievementProgress:\n    Error submitting achievement: " +
                                                   error);
            }
            SocialGamingManager::fireOnFailedToSubmitAchievement(module, localId);
            return;
          }
          // The record is looked up again by id and may be null, so the submitted event goes out
          // before that check.
          SocialGamingAchievement* record = helper->find(localId);
          SocialGamingManager::fireOnAchievementSubmitted(module, localId);
          if (!record) return;
          record->setCurrentProgress(steps);
          // A standard achievement fires the unlocked event on every accepted report, so also on a
          // forced repeat. An incremental one fires it only when the steps reach the total and the
          // record was still locked.
          if (record->achievementType() == kStandard) {
            record->setIsUnlocked(true);
            SocialGamingManager::fireOnAchievementUnlocked(module, localId);
          } else if (steps >= record->totalProgress() && !record->isUnlocked()) {
            record->setIsUnlocked(true);
            SocialGamingManager::fireOnAchievementUnlocked(module, localId);
          }
        });
      });
}

void AchievementHelper::requestAchievements() {
  // Once loaded, the list is answered from the records, which later accepted reports keep up to
  // date.
  if (mAchievementCacheLoaded) {
    SocialGamingManager::fireOnAchievementsReceived(moduleId(), mAchievementCache);
    return;
  }
  // This is a flag, not a counter: several requests made before the load ends share one answer.
  mHasPendingRequestAchievementCall = true;
  if (!mAchievementCacheRequested) requestAchievementCache();
}

void AchievementHelper::requestAchievementCache() {
  // Set before the call so that reports and requests made while the load runs do not start a
  // second one.
  mAchievementCacheRequested = true;
  std::weak_ptr<AchievementHelper> self = shared_from_this();
  dfplatform::GameServicesStandIn::shared().loadAchievements(
      [self](const std::vector<dfplatform::GameAchievement>& loaded, const std::string& error) {
        dfplatform::WrapperHooks::later([self, loaded, error] {
          auto helper = self.lock();
          if (!helper || !helper->mBackend) return;
          if (helper->mEnableDebugLogs) {
            helper->mBackend->debugLog("requestAchievementCache:", "    Error: " + error + "\n");
          }
          if (error.empty()) {
            helper->merge(loaded);
          } else {
            helper->loadFailed();
          }
        });
      });
}

// A failed load must not leave reports queued for ever: they fail, a waiting request fails,
// and the next report loads again.
void AchievementHelper::loadFailed() {
  const std::string module = moduleId();
  // Cleared before any event fires, so a report the game makes from within a failure handler
  // starts a new load.
  mAchievementCacheRequested = false;
  std::vector<CachedAchievementCall> pending;
  // Swapping empties the queue first; a report added by an event handler goes into the fresh queue
  // and does not disturb the loop.
  pending.swap(mPendingSetAchievementProgressCalls);
  for (const CachedAchievementCall& call : pending) SocialGamingManager::fireOnFailedToSubmitAchievement(module, call.mAchievementId);
  if (mHasPendingRequestAchievementCall) {
    mHasPendingRequestAchievementCall = false;
    SocialGamingManager::fireOnFailedToReceiveAchievements(module);
  }
}

void AchievementHelper::merge(const std::vector<dfplatform::GameAchievement>& loaded) {
  for (const dfplatform::GameAchievement& state : loaded) {
    SocialGamingAchievement* record = nullptr;
    for (SocialGamingAchievement& a : mAchievementCache) {
      if (a.remoteIdentifier() == state.identifier) {
        record = &a;
        break;
      }
    }
    if (!record) {
      dfplatform::WrapperHooks::log(3, "No achievement matches the remote id: " + state.identifier);
      continue;
    }
    // The service's state replaces the local one. Records the service does not mention keep what
    // they had.
    record->setIsUnlocked(state.isCompleted());
    // Incremental records take the service's percentage, which later reports are compared with;
    // the others only know 1 for unlocked and 0 for locked.
    if (record->achievementType() == kIncremental) {
      record->setPercentage(static_cast<float>(state.percentComplete));
    } else {
      record->setCurrentProgress(record->isUnlocked() ? 1 : 0);
    }
  }
  // Must be set before the replay below, or each call would be queued again.
  mAchievementCacheLoaded = true;
  std::vector<CachedAchievementCall> pending;
  pending.swap(mPendingSetAchievementProgressCalls);
  // Replayed calls are compared with the merged state, as records change only when an answer
  // arrives. With 10 percent loaded, queued reports of 2 and 5 steps out of 10 are both sent, as
  // 20 and 50 percent.
  for (const CachedAchievementCall& call : pending) setAchievementProgress(call.mAchievementId, call.mSteps, call.mForceSend);
  if (mHasPendingRequestAchievementCall) {
    // Cleared first; requestAchievements now finds the records loaded and answers at once.
    mHasPendingRequestAchievementCall = false;
    requestAchievements();
  }
}

void AchievementHelper::showAchievements() {
  std::weak_ptr<AchievementHelper> self = shared_from_this();
  dfplatform::GameServicesStandIn::shared().showAchievements([self] {
    auto helper = self.lock();
    if (helper && helper->mBackend) SocialGamingManager::fireOnSocialGamingUIClosed(helper->moduleId());
  });
}

}  // namespace qzbridge
