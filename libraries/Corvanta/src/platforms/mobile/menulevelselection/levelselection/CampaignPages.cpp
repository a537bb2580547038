/*
 * Picks the campaigns that the level selection can show from the static campaign table and hands
 * out pointers into that table, not copies. A campaign is judged by its first level alone, so one
 * without a usable first level is dropped before any sorting by side happens.
 */
#include "platforms/mobile/menulevelselection/levelselection/CampaignPages.h"

#include "base/Log.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"

namespace levelselection {

namespace {

const dunefront::LevelData* firstLevel(const dunefront::CampaignData& campaign) {
  if (campaign.levelIds.empty()) {
    cocos2d::log("level selection: campaign %d has no level and is left out", campaign.id);
    return nullptr;
  }
  // Only the front level is looked up; a later id that is missing goes unnoticed here.
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(campaign.levelIds.front());
  if (level == nullptr) {
    cocos2d::log("level selection: the first level %d of campaign %d is missing; the campaign is left out",
                 campaign.levelIds.front(), campaign.id);
  }
  return level;
}

}  // namespace

std::vector<const dunefront::CampaignData*> classifiableCampaigns(bool multiplayer) {
  std::vector<const dunefront::CampaignData*> found;
  for (const dunefront::CampaignData& campaign : dunefront::sCampaignData) {
    if (campaign.isMultiplayer != multiplayer || !campaign.getIsActive()) continue;
    if (firstLevel(campaign) == nullptr) continue;
    found.push_back(&campaign);
  }
  return found;
}

std::vector<const dunefront::CampaignData*> singleplayerCampaigns(int factionId) {
  // The first level is looked up again without a null check, because classifiableCampaigns has
  // already dropped campaigns where it is missing.
  std::vector<const dunefront::CampaignData*> found;
  for (const dunefront::CampaignData* campaign : classifiableCampaigns(false)) {
    const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(campaign->levelIds.front());
    if (factionId == -1) {
      if (level->isTutorial()) found.push_back(campaign);
      continue;
    }
    // Tutorials are listed under -1 only, never under the side they are played with.
    if (level->isTutorial() || level->getPlayerData().empty()) continue;
    // The first player entry decides: with players of factions 2 and 1 in that order, the campaign
    // is found for 2 and not for 1.
    if (level->getPlayerData().front().factionId == factionId) found.push_back(campaign);
  }
  return found;
}

}  // namespace levelselection
