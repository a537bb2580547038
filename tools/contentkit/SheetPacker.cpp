#include "SheetPacker.h"

#include <stb_rect_pack.h>

namespace content {

bool SheetPacker::tryPage(const std::vector<PixelRect>& sizes, int width, int height, PackedPage& page) const {
  // Each rectangle is grown by the padding on its right and bottom and the usable page shrinks by the
  // padding on its left and top, so every gap, page border included, is `padding` wide.
  const int innerWidth = width - padding_;
  const int innerHeight = height - padding_;
  if (innerWidth <= 0 || innerHeight <= 0) return false;
  std::vector<stbrp_rect> rects(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = sizes[i].width + padding_;
    rects[i].h = sizes[i].height + padding_;
  }
  std::vector<stbrp_node> nodes(static_cast<size_t>(innerWidth));
  stbrp_context context;
  stbrp_init_target(&context, innerWidth, innerHeight, nodes.data(), static_cast<int>(nodes.size()));
  stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return false;
  page.width = width;
  page.height = height;
  page.places.assign(sizes.size(), PixelRect{});
  for (const stbrp_rect& r : rects) {
    page.places[r.id] = PixelRect{r.x + padding_, r.y + padding_, sizes[r.id].width, sizes[r.id].height};
  }
  return true;
}

bool SheetPacker::pack(const std::vector<PixelRect>& sizes, PackedPage& page) const {
  for (int side = 16; side <= maxSide_; side *= 2) {
    if (tryPage(sizes, side, side / 2, page)) return true;
    if (tryPage(sizes, side, side, page)) return true;
  }
  return false;
}

}  // namespace content
