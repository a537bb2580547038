#include "qzinternal/manager/SocialGamingManager/SocialGamingAchievement.h"

#include <utility>

namespace qzbridge {

SocialGamingAchievement SocialGamingAchievement::createWithAchievementId(const std::string& localIdentifier,
                                                                         const std::string& remoteIdentifier,
                                                                         uint64_t type, int32_t totalProgress) {
  return SocialGamingAchievement(localIdentifier, remoteIdentifier, type, totalProgress);
}

SocialGamingAchievement::SocialGamingAchievement(std::string localIdentifier, std::string remoteIdentifier,
                                                 uint64_t type, int32_t totalProgress)
    : mLocalIdentifier(std::move(localIdentifier)),
      mRemoteIdentifier(std::move(remoteIdentifier)),
      mAchievementType(type),
      mTotalProgress(totalProgress) {}

void SocialGamingAchievement::clear() {
  mCurrentProgress = -1;
  mIsUnlocked = false;
}

float SocialGamingAchievement::getPercentageProgress() const {
  return static_cast<float>(mCurrentProgress) / static_cast<float>(mTotalProgress) * 100.0f;
}

void SocialGamingAchievement::setPercentage(float percentage) {
  const float steps = static_cast<float>(mTotalProgress) * percentage / 100.0f;
  // A value outside the int range (a huge or not-a-number percentage) cannot be a step count.
  if (!(steps > -2147483648.0f && steps < 2147483648.0f)) return;
  const int32_t truncated = static_cast<int32_t>(steps);
  if (truncated > mCurrentProgress) mCurrentProgress = truncated;
}

}  // namespace qzbridge
