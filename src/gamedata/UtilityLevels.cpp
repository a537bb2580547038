/*
 * Looks up faction names and suffixes, the order of levels and the class of a unit template in the
 * loaded game data. Unknown ids yield a fallback value instead of an error, and callers have to
 * expect it.
 */
#include <algorithm>

#include "gamedata/CampaignData.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"

namespace dunefront {

namespace {

const char* const kUnknownFaction = "N";

}  // namespace

std::string Utility::getFactionSuffix(int factionId) {
  const FactionData* faction = FactionData::get(factionId);
  return faction ? faction->suffix : kUnknownFaction;
}

// The faction table holds text keys; what a player reads is the key's text.
std::string Utility::getFactionName(int factionId) {
  const FactionData* faction = FactionData::get(factionId);
  return faction ? qzutil::Language::getString(faction->name) : kUnknownFaction;
}

std::string Utility::getMultiplayerArmyName(int factionId) {
  const FactionData* faction = FactionData::get(factionId);
  return faction ? qzutil::Language::getString(faction->name) : std::string();
}

// Searches the whole faction table, skipping empty entries; -1 means that no faction has this
// suffix.
int Utility::getFactionIdentifier(const std::string& suffix) {
  for (const auto& entry : factionMap)
    if (entry.second && entry.second->suffix == suffix) return entry.first;
  return -1;
}

int Utility::getNextLevel(int levelId) {
  const LevelData* level = LevelData::getLevelDataById(levelId);
  if (!level) return -1;
  const CampaignData* campaign = CampaignData::getCampaignDataById(level->getCampaignId());
  if (!campaign) return -1;
  const std::vector<int>& ids = campaign->levelIds;
  const auto found = std::find(ids.begin(), ids.end(), levelId);
  // With levels 4, 5 and 6, level 5 leads to 6, while 6 moves on to the next campaign. So does a
  // level missing from its own campaign's list.
  if (found != ids.end() && found + 1 != ids.end()) return *(found + 1);
  const CampaignData* next = CampaignData::getCampaignDataById(CampaignData::getNextCampaignId(campaign->id));
  if (!next || next->levelIds.empty()) return -1;
  return next->levelIds.front();
}

int Utility::getUnitType(int templateId) {
  const UnitData* unit = UnitData::get(templateId);
  if (!unit) return -1;
  // Tested first, so a plane is 3 whatever its category.
  if (!unit->airplaneData.empty()) return 3;
  // The cast turns a negative category into a huge index, so one comparison rejects both ends.
  const size_t category = static_cast<size_t>(unit->category);
  const std::string name = category < sUnitCategories.size() ? sUnitCategories[category] : std::string();
  if (name == "UNIT_CAT_ARTILLERY") return 2;
  // Artillery has already returned 2, even without movement data; immobile anti-air goes on to
  // count as a ground unit, 1.
  if (unit->movementData.empty() && name != "UNIT_CAT_ANTIAIR") return -1;
  return name == "UNIT_CAT_INFANTRY" ? 0 : 1;
}

}  // namespace dunefront
