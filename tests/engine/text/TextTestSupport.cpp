/*
 * Builds small RGBA textures from memory for the tests and provides a scope guard that switches GL
 * availability off. Both texture builders return an autoreleased object, so a caller that needs it
 * beyond the pool's next clearing has to retain it.
 */
#include "TextTestSupport.h"

#include <vector>

#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"

namespace texttest {

cocos2d::Texture2D* solidTexture(int width, int height, unsigned char r, unsigned char g, unsigned char b,
                                 unsigned char a) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = a;
  }
  auto* texture = new cocos2d::Texture2D();
  texture->initWithData(pixels.data(), static_cast<ptrdiff_t>(pixels.size()), cocos2d::Texture2D::PixelFormat::RGBA8888,
                        width, height, cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
  // The bytes were stored exactly as passed, so a caller using an alpha below 255 has to pass
  // colours already scaled by it.
  texture->setPremultipliedAlpha(true);
  texture->autorelease();
  return texture;
}

cocos2d::Texture2D* patternTexture(int width, int height, void (*colour)(int x, int y, unsigned char rgba[4])) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      colour(x, y, p);
      for (int c = 0; c < 3; ++c) {
        // Integer division rounds down: 200 at alpha 128 becomes 25600 / 255 = 100. The loop stops
        // before p[3], so alpha itself stays unscaled.
        p[c] = static_cast<unsigned char>(p[c] * p[3] / 255);
      }
    }
  }
  auto* texture = new cocos2d::Texture2D();
  texture->initWithData(pixels.data(), static_cast<ptrdiff_t>(pixels.size()), cocos2d::Texture2D::PixelFormat::RGBA8888,
                        width, height, cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
  texture->setPremultipliedAlpha(true);
  texture->autorelease();
  return texture;
}

// Remembering the earlier state lets guards nest: an inner one restores false, and the outer one
// restores what it found.
NoGL::NoGL() : _was(cocos2d::GLContext::isAvailable()) { cocos2d::GLContext::setAvailable(false); }

NoGL::~NoGL() { cocos2d::GLContext::setAvailable(_was); }

}  // namespace texttest
