#pragma once

#include <string>
#include <vector>

#include "AtlasFile.h"
#include "RgbaImage.h"

namespace content {

struct SheetSource {
  std::string name;
  std::string svg;
};

// Rasterises every source at `scale` pixels per point, trims each to its drawn part (keeping the
// untrimmed size and the drawn part's offset), packs them with `padding` pixels around each frame and
// composes the page. False with a reason in `error` when a source cannot be drawn or the frames do not
// fit a maxSide × maxSide page.
bool buildSheet(const std::string& name, const std::vector<SheetSource>& sources, int scale, int padding, int maxSide,
                RgbaImage& page, AtlasFile& atlas, std::string& error);

}  // namespace content
