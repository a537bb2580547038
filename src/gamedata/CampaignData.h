#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamedata/LevelData.h"

namespace dunefront {

struct CampaignData {
  int id = 0;
  int spareId = -1;
  bool unlockedByDefault = false;
  bool isMultiplayer = false;
  bool isActive = false;
  std::string nameKey, descriptionKey, image;
  std::vector<int> levelIds;
  // The campaign's levels while its file is read; they move into LevelData::levelData when the
  // tables are filled, so this is empty in sCampaignData.
  std::vector<LevelData> levels;

  template <class V>
  void fields(V& v) {
    v.i32("id", id);
    v.i32("spareId", spareId);
    v.flagZero("unlockedByDefault", unlockedByDefault);
    v.flagOne("isMultiplayer", isMultiplayer);
    v.str("nameKey", nameKey);
    v.str("descriptionKey", descriptionKey);
    v.str("image", image);
    v.flagZero("isActive", isActive);
    v.records("levels", levels);
    if constexpr (V::kReading) linkLevels();
  }

  // Stamps each level with this campaign and its unlock state and lists their ids.
  void linkLevels();
  bool getIsActive() const { return isActive; }
  int getPlayerFractionIdentifier() const;

  static CampaignData* getCampaignDataById(int id);
  static int getNextCampaignId(int id);
  static void releaseCampaignData();
};

extern std::vector<CampaignData> sCampaignData;

}  // namespace dunefront
