#pragma once

#include <cstdint>
#include <vector>

#include "renderer/Texture2D.h"

namespace cocos2d {
namespace pixel_convert {

// Expands pixels of any supported format to RGBA8888; false for formats it
// does not know or a buffer too short for width*height pixels.
bool toRGBA8888(const uint8_t* data, size_t dataLen, Texture2D::PixelFormat format, int width, int height,
                std::vector<uint8_t>* out);
// Packs RGBA8888 pixels into format.
bool fromRGBA8888(const uint8_t* rgba, int width, int height, Texture2D::PixelFormat format, std::vector<uint8_t>* out);

}  // namespace pixel_convert
}  // namespace cocos2d
