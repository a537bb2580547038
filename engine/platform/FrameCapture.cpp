/*
 * Copies pixels of the bound framebuffer into client memory and turns them into PNG files. Rows
 * are flipped between the GL read and the caller's vector, so the buffer passed to the PNG writer
 * already starts with the top row. A full capture writes nothing when the read fails.
 */
#include "platform/FrameCapture.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "base/Log.h"
#include "platform/Image.h"
#include "renderer/GLStateCache.h"

namespace cocos2d {

bool FrameCapture::readPixels(int x, int y, int width, int height, std::vector<uint8_t>* rgbaTopDown) {
  if (!GLContext::isAvailable()) {
    log("FrameCapture: no GL context, nothing to read");
    return false;
  }
  if (width <= 0 || height <= 0 || x < 0 || y < 0) {
    log("FrameCapture: refusing rectangle %d,%d %dx%d", x, y, width, height);
    return false;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
  // The buffer holds exactly width * 4 bytes a row; an alignment of 8 would pad odd widths and run
  // past its end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  rgbaTopDown->resize(bottomUp.size());
  // With height 3, result rows 0, 1, 2 take GL rows 2, 1, 0.
  for (int r = 0; r < height; ++r)
    std::memcpy(rgbaTopDown->data() + static_cast<size_t>(r) * row,
                bottomUp.data() + static_cast<size_t>(height - 1 - r) * row, row);
  return true;
}

Color4B FrameCapture::pixelAt(int x, int y) {
  std::vector<uint8_t> px;
  if (!readPixels(x, y, 1, 1, &px)) return Color4B();
  Color4B c;
  c.r = px[0];
  c.g = px[1];
  c.b = px[2];
  c.a = px[3];
  return c;
}

bool FrameCapture::writePNG(const std::string& path, const std::vector<uint8_t>& rgbaTopDown, int width, int height) {
  const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (width <= 0 || height <= 0 || rgbaTopDown.size() != expected) {
    log("FrameCapture: %zu bytes do not make a %dx%d image", rgbaTopDown.size(), width, height);
    return false;
  }
  auto* image = new Image();
  bool ok = image->initWithRawData(rgbaTopDown.data(), static_cast<ssize_t>(expected), width, height, 8, true);
  // A screenshot is what the player saw: opaque, whatever alpha the buffer kept.
  ok = ok && image->saveToFile(path, true);
  // Reached on success and failure alike, to give up the reference made by new above.
  image->release();
  if (!ok) log("FrameCapture: cannot write %s", path.c_str());
  return ok;
}

bool FrameCapture::captureToPNG(const std::string& path, int width, int height) {
  std::vector<uint8_t> pixels;
  return readPixels(0, 0, width, height, &pixels) && writePNG(path, pixels, width, height);
}

}  // namespace cocos2d
