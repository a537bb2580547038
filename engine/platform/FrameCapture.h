#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Types.h"

namespace cocos2d {

// Reads back what was drawn into the bound framebuffer (the window's back
// buffer before the swap, or a render texture's FBO) and writes it as PNG.
// Needs a GL context; without one every call refuses with a log line.
class FrameCapture {
 public:
  // RGBA8888 pixels of a rectangle in GL window coordinates (origin bottom
  // left), returned with the top row first, as an image file stores them.
  static bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>* rgbaTopDown);
  // One pixel, GL coordinates.
  static Color4B pixelAt(int x, int y);
  // Writes RGBA pixels (top row first) as an opaque PNG.
  static bool writePNG(const std::string& path, const std::vector<uint8_t>& rgbaTopDown, int width, int height);
  // readPixels of (0, 0, width, height) then writePNG.
  static bool captureToPNG(const std::string& path, int width, int height);
};

}  // namespace cocos2d
