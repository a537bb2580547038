#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Straight (not premultiplied) 8-bit RGBA, rows top to bottom.
class RgbaImage {
 public:
  RgbaImage() = default;
  RgbaImage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  uint8_t* pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
  const std::vector<uint8_t>& bytes() const { return pixels_; }

  // The smallest rectangle holding every pixel with alpha > 0; a fully transparent image gives a
  // 1×1 rectangle at the origin so every frame keeps a drawable rect.
  PixelRect opaqueBounds() const;
  RgbaImage crop(const PixelRect& rect) const;
  // Copies source into this image with its top-left corner at (x, y); the caller keeps it inside.
  void blit(const RgbaImage& source, int x, int y);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace content
