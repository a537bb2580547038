/*
 * Turns a match into XP, gold, medal and unlocks, and writes them to the profile. settle runs
 * first: it sums the objectives, decides defeat, pays the stars climbed and records the level as
 * finished. unlock then uses the defeat flag and level id it left to open the next level or
 * campaign. Saving goes through the caller's functions, either of which may be empty.
 */
#include "platforms/mobile/scenes/EndSceneResults.h"

#include <algorithm>

#include "base/Log.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "scripts/ScriptMission.h"

using dunefront::CampaignData;
using dunefront::LevelData;
using dunefront::PlayerProfile;
using dunefront::Utility;

namespace {

// Unlocks a level that is neither open from the start nor already open; its id, or -1.
int unlockLevel(PlayerProfile& profile, int levelId) {
  const LevelData* level = LevelData::getLevelDataById(levelId);
  if (level == nullptr || level->isEnabledByDefault() || profile.hasUnlockedLevel(levelId)) return -1;
  profile.addUnlockedLevel(levelId);
  return levelId;
}

}  // namespace

bool EndSceneResults::hasText(const ScriptMission* mission) {
  return mission != nullptr && !mission->getMissionString(false).empty();
}

// Matches the sum in settle: an unfinished objective pays its partial XP only if its maximum
// progress is not negative. The mission must not be null.
int EndSceneResults::plateXp(const ScriptMission* mission) {
  if (mission->getStatus() != ScriptMission::kCompleted && mission->getMaxProgress() < 0) return 0;
  return mission->getPartialXp();
}

EndSceneResults EndSceneResults::settle(const EndSceneMatch& match, PlayerProfile& profile, const Savers& savers) {
  EndSceneResults r;
  r.defeat = match.surrendered;
  r.tutorial = match.tutorial;
  r.levelId = match.levelId;
  r.startXp = match.startXp;
  r.startGold = match.startGold;
  // Read before addFinishedLevel below, which would make a first victory look like a replay.
  const bool finishedBefore = profile.hasFinishedLevel(match.levelId);
  r.tutorialReplay = match.tutorial && finishedBefore;

  // A finished level cannot be resumed, whatever the result.
  if (Utility::isAnySavegameAvailable(match.levelId)) Utility::removeSavegame(match.levelId, 0);

  EndSceneProgress progress = EndSceneProgress::fromXp(match.startXp);
  r.matchXp = match.matchXp;
  for (const auto& entry : match.missions) {
    ScriptMission* mission = entry.second;
    if (mission == nullptr) continue;
    // Zeroed on the objective itself, so that its plate says 0 as well.
    if (r.tutorialReplay) mission->setXp(0);
    // An objective without text counts for nothing: it adds no XP and cannot cause a defeat or
    // cost the medal.
    if (!hasText(mission)) continue;
    if (mission->getStatus() == ScriptMission::kCompleted) {
      r.missionXp += mission->getPartialXp();
      continue;
    }
    // Any unfinished objective costs the medal, but only a primary one turns the match into a
    // defeat.
    r.allObjectivesDone = false;
    if (mission->getIsPrimary()) r.defeat = true;
    if (mission->getMaxProgress() >= 0) r.missionXp += mission->getPartialXp();
  }
  if (r.tutorialReplay) {
    r.missionXp = 0;
    r.matchXp = 0;
  }
  // Without an override the medal doubles the objectives' XP: a start of 1000, 200 from the match
  // and 300 from objectives give 1800 with all done. An override of 0 counts as one and pays
  // nothing.
  if (!profile.hasPerfectlyFinishedLevel(match.levelId))
    r.medalXp = match.medalXpOverride >= 0 ? match.medalXpOverride : r.missionXp;
  r.totalXp = match.startXp + r.matchXp + r.missionXp + (r.allObjectivesDone ? r.medalXp : 0);

  r.starGold = match.startGold + progress.climbTo(r.totalXp);
  r.localGold = (r.defeat || r.tutorial) ? 0 : match.localGold;
  if (savers.saveXpAndGold) savers.saveXpAndGold(r.totalXp, r.starGold + r.localGold);

  if (!r.defeat) {
    // A perfect result is never downgraded; a later perfect victory upgrades a plain one.
    const bool perfectBefore = profile.hasPerfectlyFinishedLevel(match.levelId);
    // A plain victory after an earlier plain one records nothing; a first victory or a first
    // perfect one does.
    const bool record = perfectBefore ? !finishedBefore : (r.allObjectivesDone || !finishedBefore);
    if (record) profile.addFinishedLevel(match.levelId, r.allObjectivesDone);
  }
  r.kills = match.kills;
  // Worked out anew because climbTo has moved progress on to the final place, while the screen
  // starts from the old one.
  r.startProgress = EndSceneProgress::fromXp(match.startXp);
  return r;
}

void EndSceneResults::unlock(PlayerProfile& profile, const Savers& savers) {
  if (defeat) return;
  const LevelData* level = LevelData::getLevelDataById(levelId);
  const CampaignData* campaign = level ? CampaignData::getCampaignDataById(level->getCampaignId()) : nullptr;
  if (campaign == nullptr) {
    cocos2d::log("EndScene: level %d has no level or campaign data, nothing is unlocked", levelId);
  } else {
    const std::vector<int>& ids = campaign->levelIds;
    const auto at = std::find(ids.begin(), ids.end(), levelId);
    if (at == ids.end()) {
      cocos2d::log("EndScene: level %d is not in its campaign %d, nothing is unlocked", levelId, campaign->id);
    } else if (at + 1 != ids.end()) {
      unlockedLevelId = unlockLevel(profile, *(at + 1));
    } else {
      // After a campaign's last level the next campaign opens, together with its first level.
      const CampaignData* next = CampaignData::getCampaignDataById(CampaignData::getNextCampaignId(campaign->id));
      if (next != nullptr) {
        unlockedCampaignId = next->id;
        profile.addUnlockedCampaign(next->id);
        if (!next->levelIds.empty()) unlockedLevelId = unlockLevel(profile, next->levelIds.front());
      }
    }
  }
  // Saves even when nothing was unlocked, since settle records the finished level only after its
  // own save.
  if (savers.saveProfile) savers.saveProfile();
}
