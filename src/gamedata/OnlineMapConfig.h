#pragma once

#include <map>

namespace dunefront {

// Which levels can be played as online matches, and under which map variant the match service
// knows each of them.
class OnlineMapConfig {
 public:
  static void init();
  // -1 for a level without a variant.
  static int getMapVariantId(int levelId);
  // The smallest level id of the variant, or -1.
  static int getRealMapId(int variantId);

 private:
  static std::map<int, int> mapMapping_;
};

}  // namespace dunefront
