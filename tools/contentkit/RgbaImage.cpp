/*
 * Pixel operations behind the sheet tools, all working through pixel() on one zero-filled block,
 * so a new image starts fully transparent. crop clips to its source, while blit copies whole rows
 * unclipped.
 */
#include "RgbaImage.h"

#include <algorithm>
#include <cstring>

namespace content {

RgbaImage::RgbaImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

PixelRect RgbaImage::opaqueBounds() const {
  // The box starts inside out; right stays -1 until a pixel with alpha above 0 is met.
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (pixel(x, y)[3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return PixelRect{0, 0, 1, 1};
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

RgbaImage RgbaImage::crop(const PixelRect& rect) const {
  RgbaImage out(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    const int sy = rect.y + y;
    // Parts of rect outside the source are skipped and keep the zeros of the new image.
    if (sy < 0 || sy >= height_) continue;
    for (int x = 0; x < rect.width; ++x) {
      const int sx = rect.x + x;
      if (sx < 0 || sx >= width_) continue;
      std::memcpy(out.pixel(x, y), pixel(sx, sy), 4);
    }
  }
  return out;
}

void RgbaImage::blit(const RgbaImage& source, int x, int y) {
  for (int row = 0; row < source.height(); ++row) {
    std::memcpy(pixel(x, y + row), source.pixel(0, row), static_cast<size_t>(source.width()) * 4);
  }
}

}  // namespace content
