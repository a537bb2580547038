/*
 * Holds the shared terrain table; get() returns pointers into it, and releaseData() frees its
 * storage by swapping, which clear() would not guarantee.
 */
#include "gamedata/TileCategoryData.h"

namespace dunefront {

std::vector<TileCategoryData> sTileCategoryData;

const TileCategoryData* TileCategoryData::get(int category) {
  if (category < 0 || category >= static_cast<int>(sTileCategoryData.size())) return nullptr;
  return &sTileCategoryData[static_cast<size_t>(category)];
}

void TileCategoryData::releaseData() { std::vector<TileCategoryData>().swap(sTileCategoryData); }

}  // namespace dunefront
