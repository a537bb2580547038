/*
 * Turns a raw picture of three or four bytes per pixel into packed RGB, checking the size before
 * it copies anything.
 */
#include "wrapper/GalleryPixels.h"

namespace dfplatform {

std::vector<unsigned char> rgbFromRaw(const unsigned char* bytes, size_t byteCount, int width, int height,
                                      int bitsPerPixel) {
  if (!bytes || width <= 0 || height <= 0) return {};
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  const size_t channels = bitsPerPixel == 32 ? 4 : 3;
  // Dividing avoids overflow in pixels * channels: 15 bytes at 4 channels hold 3 whole pixels.
  if (byteCount / channels < pixels) return {};

  std::vector<unsigned char> rgb(pixels * 3);
  for (size_t i = 0; i < pixels; ++i) {
    rgb[i * 3] = bytes[i * channels];
    rgb[i * 3 + 1] = bytes[i * channels + 1];
    rgb[i * 3 + 2] = bytes[i * channels + 2];
  }
  return rgb;
}

}  // namespace dfplatform
