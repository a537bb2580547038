#pragma once

#include <vector>

#include "RgbaImage.h"

namespace content {

struct PackedPage {
  int width = 0;
  int height = 0;
  std::vector<PixelRect> places;  // one per input size, same order
};

// Places rectangles on the smallest power-of-two page (width W, height W/2 or W) that holds them all,
// with `padding` transparent pixels between any two rectangles and along the page border.
class SheetPacker {
 public:
  SheetPacker(int padding, int maxSide) : padding_(padding), maxSide_(maxSide) {}

  // False when the rectangles do not fit on a maxSide × maxSide page.
  bool pack(const std::vector<PixelRect>& sizes, PackedPage& page) const;

 private:
  bool tryPage(const std::vector<PixelRect>& sizes, int width, int height, PackedPage& page) const;

  int padding_;
  int maxSide_;
};

}  // namespace content
