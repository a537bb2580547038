/*
 * Keeps a table from level id to map variant, filled by init(); until then both lookups return -1.
 */
#include "gamedata/OnlineMapConfig.h"

namespace dunefront {

std::map<int, int> OnlineMapConfig::mapMapping_;

void OnlineMapConfig::init() {
  mapMapping_ = {
      {342926, 1},     {1635607645, 2},  {1845988629, 3}, {1639230270, 4}, {1533871538, 5},
      {1719933261, 6}, {847658310, 7},   {248112342, 8},  {1341448973, 9}, {1336138295, 10},
      {346997263, 11}, {1668596888, 12}, {2016605938, 0}, {836545710, 0},  {1480578993, 0},
  };
}

int OnlineMapConfig::getMapVariantId(int levelId) {
  auto it = mapMapping_.find(levelId);
  return it == mapMapping_.end() ? -1 : it->second;
}

int OnlineMapConfig::getRealMapId(int variantId) {
  // Three levels share variant 0; the map iterates by ascending level id, so 836545710 is the one
  // returned.
  for (const auto& entry : mapMapping_) {
    if (entry.second == variantId) return entry.first;
  }
  return -1;
}

}  // namespace dunefront
