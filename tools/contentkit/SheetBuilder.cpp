/*
 * Turns SVG sources and finished images into one packed page plus the numbers needed to find each
 * piece on it. Sources are rasterised, trimmed and given a one-pixel border; images only get the
 * border. Both go into one list, frames first, which SheetPacker places and blit copies to the
 * page. The recorded positions then step over the border, so it never counts as part of a frame or
 * region.
 */
#include "SheetBuilder.h"

#include <algorithm>
#include <sstream>

#include "SheetPacker.h"
#include "SvgRaster.h"

namespace content {

namespace {

// Adds a one-pixel border that repeats the nearest edge pixel, corners included. The image must
// not be empty, since the clamp needs a last row and column.
RgbaImage extruded(const RgbaImage& image) {
  RgbaImage out(image.width() + 2, image.height() + 2);
  for (int y = 0; y < out.height(); ++y) {
    // For an image 4 high, y runs from 0 to 5 and sy becomes 0, 0, 1, 2, 3, 3.
    const int sy = std::min(std::max(y - 1, 0), image.height() - 1);
    for (int x = 0; x < out.width(); ++x) {
      const int sx = std::min(std::max(x - 1, 0), image.width() - 1);
      std::copy_n(image.pixel(sx, sy), 4, out.pixel(x, y));
    }
  }
  return out;
}

}  // namespace

bool buildSheet(const std::string& name, const std::vector<SheetSource>& sources, int scale, int padding, int maxSide,
                RgbaImage& page, AtlasFile& atlas, std::string& error) {
  std::vector<PackedRegion> regions;
  return buildSheet(name, sources, {}, scale, padding, maxSide, page, atlas, regions, error);
}

bool buildSheet(const std::string& name, const std::vector<SheetSource>& sources,
                const std::vector<PackedImage>& images, int scale, int padding, int maxSide, RgbaImage& page,
                AtlasFile& atlas, std::vector<PackedRegion>& regions, std::string& error) {
  regions.clear();
  std::vector<RgbaImage> trimmed;
  std::vector<PixelRect> sizes;
  atlas = AtlasFile{};
  atlas.page = name + ".png";
  for (const SheetSource& source : sources) {
    RgbaImage full;
    // A failed source ends the build before page is touched, but atlas already holds the frames
    // handled so far.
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
    // Extruded like the packed images: a frame drawn stretched, or beside another frame as a
    // button's caps and body are, samples one texel past its edge, which must not be the page's
    // transparent gap.
    RgbaImage cropped = full.crop(bounds);
    // The packer gets the bordered size, so with a padding of 2 the drawn pixels of two neighbours
    // are at least 4 apart.
    trimmed.push_back(cropped.empty() ? cropped : extruded(cropped));
    sizes.push_back(PixelRect{0, 0, trimmed.back().width(), trimmed.back().height()});
  }
  for (const PackedImage& image : images) {
    if (image.image.empty()) {
      error = image.name + ": empty image";
      return false;
    }
    trimmed.push_back(extruded(image.image));
    sizes.push_back(PixelRect{0, 0, trimmed.back().width(), trimmed.back().height()});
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
    // Entries of trimmed below the frame count are atlas frames; the rest are images in their
    // given order, hence the subtraction below.
    if (i < atlas.frames.size()) {
      // A frame 10 wide was packed 12 wide, so when it is placed at x = 5 its own pixels begin at
      // 6.
      const int border = trimmed[i].width() > atlas.frames[i].width ? 1 : 0;
      atlas.frames[i].x = packed.places[i].x + border;
      atlas.frames[i].y = packed.places[i].y + border;
    } else {
      const PackedImage& image = images[i - atlas.frames.size()];
      regions.push_back(PackedRegion{image.name, PixelRect{packed.places[i].x + 1, packed.places[i].y + 1,
                                                           image.image.width(), image.image.height()}});
    }
  }
  atlas.width = packed.width;
  atlas.height = packed.height;
  return true;
}

// Fields are split by single spaces and names are written unquoted, so a name must not contain a
// space.
std::string writeRegionList(const std::vector<PackedRegion>& regions) {
  std::ostringstream out;
  out << "# image x y width height, in pixels of the page from its top-left corner\n";
  for (const PackedRegion& region : regions) {
    out << region.name << " " << region.rect.x << " " << region.rect.y << " " << region.rect.width << " "
        << region.rect.height << "\n";
  }
  return out.str();
}

}  // namespace content
