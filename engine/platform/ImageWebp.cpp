/*
 * Decodes WebP data to RGB or RGBA with straight alpha. The header is read first, so the size can
 * be checked and the exact buffer allocated before libwebp writes the pixels directly into it.
 */
#include <webp/decode.h>

#include <cstdio>
#include <cstdlib>

#include "platform/ImageCodecs.h"

namespace cocos2d {
namespace imagecodecs {

bool decodeWebp(const unsigned char* data, size_t size, Decoded* out) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data, size, &features) != VP8_STATUS_OK) {
    std::snprintf(out->error, kErrorLength, "not a readable WebP file");
    return false;
  }
  if (!sizeAllowed(features.width, features.height)) {
    std::snprintf(out->error, kErrorLength, "unsupported picture size (%dx%d)", features.width, features.height);
    return false;
  }
  const bool alpha = features.has_alpha != 0;
  // The channel count must match the decoder chosen below. A picture 10 pixels wide has a stride
  // of 40 bytes with alpha and 30 without, with no padding.
  const size_t channels = alpha ? 4 : 3;
  const size_t stride = static_cast<size_t>(features.width) * channels;
  const size_t length = stride * static_cast<size_t>(features.height);
  auto* pixels = static_cast<unsigned char*>(std::malloc(length));
  if (pixels == nullptr) {
    std::snprintf(out->error, kErrorLength, "out of memory");
    return false;
  }
  const uint8_t* decoded = alpha ? WebPDecodeRGBAInto(data, size, pixels, length, static_cast<int>(stride))
                                 : WebPDecodeRGBInto(data, size, pixels, length, static_cast<int>(stride));
  // The decoder returns null on failure but never owns the buffer, so it is freed here.
  if (decoded == nullptr) {
    std::snprintf(out->error, kErrorLength, "damaged WebP data");
    std::free(pixels);
    return false;
  }
  out->pixels = pixels;
  out->length = length;
  out->width = features.width;
  out->height = features.height;
  out->alpha = alpha;
  out->premultiplied = false;
  return true;
}

}  // namespace imagecodecs
}  // namespace cocos2d
