#pragma once

#include <cstddef>

// The per-format decoders and encoders behind Image. They are written in the C libraries'
// own style (plain structs, malloc, no objects with destructors) because libpng and libjpeg
// report errors by longjmp.
namespace cocos2d {
namespace imagecodecs {

// Limits on what a header may ask for: a few bytes of compressed data can claim any size, and
// the pixels are allocated before the data proves to be there. 32M pixels is 128 MiB of RGBA,
// eight times the largest sheet a texture can hold.
constexpr int kMaxDimension = 16384;
constexpr long long kMaxPixels = 32LL * 1024 * 1024;

inline bool sizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxDimension && height <= kMaxDimension && width * height <= kMaxPixels;
}
constexpr size_t kErrorLength = 200;

struct Decoded {
  unsigned char* pixels;  // malloc'd, rows top to bottom
  size_t length;
  int width;
  int height;
  bool alpha;          // RGBA when set, else RGB
  bool premultiplied;  // the decoder already premultiplied alpha
  char error[kErrorLength];
};

struct Encoded {
  unsigned char* bytes;  // malloc'd
  size_t length;
  char error[kErrorLength];
};

bool decodePng(const unsigned char* data, size_t size, Decoded* out);
bool decodeJpeg(const unsigned char* data, size_t size, Decoded* out);
bool decodeTiff(const unsigned char* data, size_t size, Decoded* out);
bool decodeWebp(const unsigned char* data, size_t size, Decoded* out);

// Pixels are RGB or RGBA (channels 3 or 4), straight alpha.
bool encodePng(const unsigned char* pixels, int width, int height, int channels, Encoded* out);
bool encodeJpeg(const unsigned char* rgb, int width, int height, int quality, Encoded* out);

}  // namespace imagecodecs
}  // namespace cocos2d
