/*
 * Keeps the campaign table, ties levels to their campaign and picks the campaign that follows
 * another one. Faction lookups go through LevelData's table, so the levels must be loaded first.
 */
#include "gamedata/CampaignData.h"

namespace dunefront {

std::vector<CampaignData> sCampaignData;

void CampaignData::linkLevels() {
  levelIds.clear();
  for (size_t i = 0; i < levels.size(); ++i) {
    levels[i].campaignId = id;
    // In a single-player campaign that starts unlocked, only the first level is enabled; in a
    // multiplayer one, all are.
    levels[i].enabledByDefault = isMultiplayer || (i == 0 && unlockedByDefault);
    levelIds.push_back(levels[i].id);
  }
}

int CampaignData::getPlayerFractionIdentifier() const {
  if (levelIds.empty()) return -1;
  const LevelData* level = LevelData::getLevelDataById(levelIds.front());
  if (!level || level->playerData.empty()) return -1;
  return level->playerData.front().factionId;
}

CampaignData* CampaignData::getCampaignDataById(int id) {
  for (CampaignData& c : sCampaignData) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

int CampaignData::getNextCampaignId(int id) {
  const CampaignData* current = getCampaignDataById(id);
  int lastMatch = -1;
  const int size = static_cast<int>(sCampaignData.size());
  for (int i = 0; i < size; ++i) {
    if (sCampaignData[static_cast<size_t>(i)].id == id) lastMatch = i;
    if (lastMatch < 1 || i == lastMatch || i >= size - 1) continue;
    const CampaignData& candidate = sCampaignData[static_cast<size_t>(i)];
    // current is not null here, because lastMatch is set only when an entry carries the id.
    if (candidate.getPlayerFractionIdentifier() == current->getPlayerFractionIdentifier() && candidate.isActive &&
        !candidate.isMultiplayer) {
      return candidate.id;
    }
  }
  return -1;
}

// Swapping with an empty vector also gives up the capacity; pointers from getCampaignDataById()
// dangle afterwards.
void CampaignData::releaseCampaignData() { std::vector<CampaignData>().swap(sCampaignData); }

}  // namespace dunefront
