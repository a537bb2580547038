#include "RegionAtlas.h"

#include "AtlasFile.h"
#include "NameList.h"
#include "Placeholder.h"
#include "SheetBuilder.h"
#include "SheetPacker.h"
#include "SvgRaster.h"

namespace skeletons {

namespace {

constexpr int kPadding = 2;
constexpr int kMaxPageSide = 2048;

}  // namespace

bool RegionAtlas::build(const std::string& base, const std::vector<Region>& regions, const std::string& artDir,
                        std::string& error) {
  text.clear();
  page = content::RgbaImage();
  placeholders.clear();
  if (regions.empty()) {
    // No page line at all: readers of the format take a blank file as an atlas with no pages, and a
    // file of zero bytes would read as missing to some loaders.
    text = "\n";
    return true;
  }
  std::vector<content::SheetSource> sources;
  for (const Region& r : regions) {
    content::SheetSource source{r.name, ""};
    const std::string path = artDir + "/" + r.name + ".svg";
    if (content::readWholeFile(path, source.svg)) {
      int w = 0, h = 0;
      if (!content::svgSize(source.svg, w, h, error) || w != r.width || h != r.height) {
        error = path + " must be " + std::to_string(r.width) + "x" + std::to_string(r.height) + " like its region";
        return false;
      }
    } else {
      source.svg = content::placeholderSvg(r.name, r.width, r.height, "skeletons");
      placeholders.push_back(r.name);
    }
    sources.push_back(source);
  }
  // Regions are packed untrimmed: readers of the format disagree on which corner a trim offset
  // counts from, and an offset of 0, 0 means the same to all of them.
  std::vector<content::RgbaImage> images;
  std::vector<content::PixelRect> sizes;
  for (const content::SheetSource& source : sources) {
    content::RgbaImage image;
    if (!content::rasteriseSvg(source.svg, 1.0, image, error)) {
      error = source.name + ": " + error;
      return false;
    }
    sizes.push_back({0, 0, image.width(), image.height()});
    images.push_back(std::move(image));
  }
  content::PackedPage packed;
  if (!content::SheetPacker(kPadding, kMaxPageSide).pack(sizes, packed)) {
    error = base + " does not fit one " + std::to_string(kMaxPageSide) + "x" + std::to_string(kMaxPageSide) +
            " page; shrink its regions";
    return false;
  }
  content::AtlasFile atlas;
  atlas.page = base + ".png";
  atlas.width = packed.width;
  atlas.height = packed.height;
  page = content::RgbaImage(packed.width, packed.height);
  for (size_t i = 0; i < images.size(); ++i) {
    const content::PixelRect& at = packed.places[i];
    page.blit(images[i], at.x, at.y);
    atlas.frames.push_back({sources[i].name, at.x, at.y, at.width, at.height, at.width, at.height, 0, 0});
  }
  text = atlas.write();
  return true;
}

}  // namespace skeletons
