/*
 * Owns the ability table and searches it by id; pointers it returns last only until the table
 * changes or is released.
 */
#include "gamedata/AbilityData.h"

namespace dunefront {

std::vector<AbilityData> sAbilityData;

float AirstrikeAbilityData::getStrongAgainst(int category) const {
  if (category < 0 || category >= static_cast<int>(strongAgainst.size())) return 0.0f;
  return strongAgainst[static_cast<size_t>(category)];
}

const AbilityData* AbilityData::getAbilityDataById(int id) {
  for (const AbilityData& a : sAbilityData) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

// Swapping frees the storage as well, which clear() would keep.
void AbilityData::releaseAbilityData() { std::vector<AbilityData>().swap(sAbilityData); }

}  // namespace dunefront
