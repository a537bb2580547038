#include "SheetBuilder.h"

#include "SheetPacker.h"
#include "SvgRaster.h"

namespace content {

bool buildSheet(const std::string& name, const std::vector<SheetSource>& sources, int scale, int padding, int maxSide,
                RgbaImage& page, AtlasFile& atlas, std::string& error) {
  std::vector<RgbaImage> trimmed;
  std::vector<PixelRect> sizes;
  atlas = AtlasFile{};
  atlas.page = name + ".png";
  for (const SheetSource& source : sources) {
    RgbaImage full;
    if (!rasteriseSvg(source.svg, scale, full, error)) {
      error = source.name + ": " + error;
      return false;
    }
    const PixelRect bounds = full.opaqueBounds();
    AtlasFrame frame;
    frame.name = source.name;
    frame.width = bounds.width;
    frame.height = bounds.height;
    frame.origWidth = full.width();
    frame.origHeight = full.height();
    frame.offsetX = bounds.x;
    frame.offsetY = bounds.y;
    atlas.frames.push_back(frame);
    trimmed.push_back(full.crop(bounds));
    sizes.push_back(PixelRect{0, 0, bounds.width, bounds.height});
  }
  PackedPage packed;
  if (!SheetPacker(padding, maxSide).pack(sizes, packed)) {
    error = name + " at " + std::to_string(scale) + "x does not fit a " + std::to_string(maxSide) + "x" +
            std::to_string(maxSide) + " page; split it or shrink its art";
    return false;
  }
  page = RgbaImage(packed.width, packed.height);
  for (size_t i = 0; i < trimmed.size(); ++i) {
    page.blit(trimmed[i], packed.places[i].x, packed.places[i].y);
    atlas.frames[i].x = packed.places[i].x;
    atlas.frames[i].y = packed.places[i].y;
  }
  atlas.width = packed.width;
  atlas.height = packed.height;
  return true;
}

}  // namespace content
