#pragma once

#include <cstdint>
#include <string>

namespace qzbridge {

// One achievement as a social-gaming backend keeps it; not the framework's record of the same
// name.
class SocialGamingAchievement {
 public:
  static SocialGamingAchievement createWithAchievementId(const std::string& localIdentifier,
                                                         const std::string& remoteIdentifier, uint64_t type,
                                                         int32_t totalProgress);
  SocialGamingAchievement(std::string localIdentifier, std::string remoteIdentifier, uint64_t type,
                          int32_t totalProgress);

  const std::string& localIdentifier() const { return mLocalIdentifier; }
  const std::string& remoteIdentifier() const { return mRemoteIdentifier; }
  uint64_t achievementType() const { return mAchievementType; }
  int32_t totalProgress() const { return mTotalProgress; }
  int32_t currentProgress() const { return mCurrentProgress; }
  void setCurrentProgress(int32_t progress) { mCurrentProgress = progress; }
  bool isUnlocked() const { return mIsUnlocked; }
  void setIsUnlocked(bool unlocked) { mIsUnlocked = unlocked; }

  // Back to "nothing known": progress -1, locked.
  void clear();
  // Current over total, in percent; a total of 0 gives an infinite or not-a-number value.
  float getPercentageProgress() const;
  // Moves progress to the steps of that percentage, truncated; never lowers it.
  void setPercentage(float percentage);

 private:
  std::string mLocalIdentifier;
  std::string mRemoteIdentifier;
  uint64_t mAchievementType;
  int32_t mTotalProgress;
  int32_t mCurrentProgress = 0;
  bool mIsUnlocked = false;
};

}  // namespace qzbridge
