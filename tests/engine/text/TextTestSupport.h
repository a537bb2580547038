#pragma once

#include <string>

namespace cocos2d {
class Texture2D;
}

namespace texttest {

inline const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A CPU-only RGBA texture of one colour (works with and without a GL context); autoreleased.
cocos2d::Texture2D* solidTexture(int width, int height, unsigned char r, unsigned char g, unsigned char b,
                                 unsigned char a);

// A CPU-only RGBA texture whose pixel (x, y), y counted from the top row, is colour(x, y), stored
// premultiplied; autoreleased.
cocos2d::Texture2D* patternTexture(int width, int height, void (*colour)(int x, int y, unsigned char rgba[4]));

// Turns GL drawing off for one test, whatever earlier tests in the process set up.
class NoGL {
 public:
  NoGL();
  ~NoGL();
  NoGL(const NoGL&) = delete;
  NoGL& operator=(const NoGL&) = delete;

 private:
  bool _was;
};

}  // namespace texttest
