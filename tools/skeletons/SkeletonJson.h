#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RegionList.h"
#include "SkeletonRecipe.h"

namespace skeletons {

// Writes a recipe as a skeleton JSON file of the public layout the game's runtime reads (skeleton,
// bones, slots, skins.default, events, animations). Keys keep a fixed order and numbers are rounded
// to four decimals, so the same recipe always gives the same bytes; values equal to the format's
// defaults are left out, as the format allows.
class SkeletonJson {
 public:
  static constexpr const char* kFormatVersion = "3.7.94";

  // False with a reason in error when a name does not resolve: a bone's parent not defined above
  // it, a slot's bone, an attachment's region in the atlas, a key's slot, bone, attachment or event,
  // or keys out of time order.
  static bool write(const SkeletonRecipe& recipe, const std::vector<Region>& atlasRegions, nlohmann::ordered_json& out,
                    std::string& error);
  // write() then dump, with a final newline.
  static bool text(const SkeletonRecipe& recipe, const std::vector<Region>& atlasRegions, std::string& out,
                   std::string& error);
};

}  // namespace skeletons
