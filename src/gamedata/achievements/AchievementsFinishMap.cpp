/*
 * Rewards a won map: it submits the score, unlocks the campaign achievement after a last level,
 * steps two counters in certain modes and checks one special level. Only the win and a non-null
 * scene gate all this; trackAchievement is not asked.
 */
#include <map>

#include "base/Log.h"
#include "gamedata/LevelData.h"
#include "gamedata/achievements/Achievements.h"
#include "qzutil/FrameworkConstants.h"
#include "scenes/GameScene.h"
#include "scripts/MissionManager.h"

namespace dunefront {

namespace fc = qzutil::FrameworkConstants;

namespace {

constexpr int kKnockKnockLevel = 263028047;
constexpr int kKnockKnockMission = 7;

// The achievement for finishing the last level of each campaign. The last campaign has no
// entry in the local table, so only the service learns of it.
const std::string* campaignAchievement(int campaignId) {
  // Built once on the first call; the entries point at the shared id constants instead of copying
  // them.
  static const std::map<int, const std::string*> table = {
      {455140792, &fc::ACHIEVEMENT_CAMPAIGN_L1},  {1044464752, &fc::ACHIEVEMENT_CAMPAIGN_L2},
      {1895287800, &fc::ACHIEVEMENT_CAMPAIGN_L3}, {1897321355, &fc::ACHIEVEMENT_CAMPAIGN_L4},
      {1721963770, &fc::ACHIEVEMENT_CAMPAIGN_X1}, {1989968792, &fc::ACHIEVEMENT_CAMPAIGN_X2},
      {1495373628, &fc::ACHIEVEMENT_CAMPAIGN_X3}, {1814081407, &fc::ACHIEVEMENT_CAMPAIGN_X4},
      {1957116481, &fc::ACHIEVEMENT_CAMPAIGN_X5},
  };
  auto found = table.find(campaignId);
  // Null means the campaign has no achievement, which onFinishMap checks before unlocking.
  return found == table.end() ? nullptr : found->second;
}

}  // namespace

void Achievements::onFinishMap(GameScene* scene, bool won) {
  if (!won || !scene) return;
  // Comes before the level lookup, so every win submits a score, even on an unknown level.
  submitGameScore(scene->loadXp());
  const int levelId = scene->getLevelId();
  if (const LevelData* level = LevelData::getLevelDataById(levelId)) {
    const std::string* achievement = campaignAchievement(level->getCampaignId());
    if (achievement && level->isLastLevelOfCampaign()) unlock(*achievement);
  } else {
    // Only the campaign unlock is lost here; the mode and level checks below still run.
    cocos2d::log("Achievements: finished level %d is not in the level table", levelId);
  }
  const int mode = scene->getGameMode();
  if (mode == 3 || mode == 6) {
    // Both counters step on each win in these modes, so they differ only in their ids and the
    // values stored for them.
    const int tactician = count(fc::ACHIEVEMENT_TACTICIAN);
    const int desertFox = count(fc::ACHIEVEMENT_DESERTFOX);
    reportProgress(fc::ACHIEVEMENT_TACTICIAN, tactician);
    reportProgress(fc::ACHIEVEMENT_DESERTFOX, desertFox);
  }
  // Needs the mission to be present in the manager as well as the matching level; its state is not
  // examined here.
  if (levelId == kKnockKnockLevel && MissionManager::sharedInstance()->getMissionById(kKnockKnockMission)) {
    unlock(fc::ACHIEVEMENT_KNOCKKNOCK);
  }
}

}  // namespace dunefront
