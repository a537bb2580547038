#pragma once

#include <string>
#include <vector>

#include "RegionList.h"
#include "RgbaImage.h"

namespace skeletons {

// The atlas text and page of one region list. A region drawn as art/<atlas>/<region>.svg (its size in
// skeleton units) is rasterised; any other becomes a labelled placeholder, listed in placeholders.
struct RegionAtlas {
  std::string text;
  content::RgbaImage page;  // empty for an atlas without regions
  std::vector<std::string> placeholders;

  // base names the atlas (page base.png); artDir holds the drawings, if any.
  bool build(const std::string& base, const std::vector<Region>& regions, const std::string& artDir,
             std::string& error);
};

}  // namespace skeletons
