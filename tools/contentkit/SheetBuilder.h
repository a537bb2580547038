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

// A finished image placed on the page whole (never trimmed), for code that asks for it by its own file
// name; `name` is that file name.
struct PackedImage {
  std::string name;
  RgbaImage image;
};

// Where a packed image landed, in pixels of the page.
struct PackedRegion {
  std::string name;
  PixelRect rect;
};

// Rasterises every source at `scale` pixels per point, trims each to its drawn part (keeping the
// untrimmed size and the drawn part's offset), packs them with `padding` pixels around each frame and
// composes the page. False with a reason in `error` when a source cannot be drawn or the frames do not
// fit a maxSide × maxSide page.
bool buildSheet(const std::string& name, const std::vector<SheetSource>& sources, int scale, int padding, int maxSide,
                RgbaImage& page, AtlasFile& atlas, std::string& error);
// The same with images packed beside the frames. Each image's edge pixels are repeated one pixel
// outwards, so a stretched or filtered draw of the region reads its own edge, as it would from the
// image's own clamped texture, and never the padding. The images are not frames of the atlas.
bool buildSheet(const std::string& name, const std::vector<SheetSource>& sources,
                const std::vector<PackedImage>& images, int scale, int padding, int maxSide, RgbaImage& page,
                AtlasFile& atlas, std::vector<PackedRegion>& regions, std::string& error);

// The region list the engine reads beside a page: "name x y width height" per line.
std::string writeRegionList(const std::vector<PackedRegion>& regions);

}  // namespace content
