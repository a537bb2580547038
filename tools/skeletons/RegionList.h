#pragma once

#include <string>
#include <vector>

namespace skeletons {

struct Region {
  std::string name;
  int width = 0;  // skeleton units (HD pixels)
  int height = 0;
};

// The regions of one atlas, "NAME WxH" a line ('#' starts a comment). No regions at all is an
// atlas with no page, which skeletons that carry only bones use.
class RegionList {
 public:
  // False with "line N: why" in error on a malformed line or a repeated or unsafe name.
  static bool parse(const std::string& text, std::vector<Region>& regions, std::string& error);
};

}  // namespace skeletons
