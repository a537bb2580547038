#pragma once

#include <cstddef>
#include <vector>

namespace dfplatform {

// Raw pictures as the framework hands them over: rows top to bottom, 8 bits per channel. With
// 32 bits per pixel every fourth byte (alpha) is dropped; any other depth is taken as RGB.
// Empty when the byte count is too short for the size.
std::vector<unsigned char> rgbFromRaw(const unsigned char* bytes, size_t byteCount, int width, int height,
                                      int bitsPerPixel);

}  // namespace dfplatform
