/*
 * Brings raw pixels, encoded picture bytes or a picture file into one RGB form and hands it to
 * GallerySaver with the receiver and message of the request. Encoded input is first decoded by
 * cocos2d::Image; raw input goes straight to rgbFromRaw. The names and descriptions passed in are
 * not used.
 */
#include "base/Log.h"
#include "platform/Image.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/GalleryPixels.h"
#include "wrapper/GallerySaver.h"

namespace {

// Decoded pictures are premultiplied RGB or RGBA; the gallery keeps colour only.
void saveImage(int receiver, int message, const cocos2d::Image& image) {
  // Size and bit depth are taken from the decoded image, because rgbFromRaw needs them to
  // interpret the buffer.
  const std::vector<unsigned char> rgb =
      dfplatform::rgbFromRaw(image.getData(), static_cast<size_t>(image.getDataLen()), image.getWidth(),
                             image.getHeight(), image.getBitPerPixel());
  dfplatform::GallerySaver::saveRgb(receiver, message, rgb, image.getWidth(), image.getHeight());
}

}  // namespace

void FrameworkWrapper_saveToGalleryWithRawData(int receiver, int message, const unsigned char* pixels,
                                               int64_t byteCount, int width, int height, int bitsPerPixel, const char*,
                                               const char*) {
  // A negative count must not reach the cast: -1 would turn into the largest size_t and claim far
  // more bytes than pixels holds.
  const size_t count = byteCount > 0 ? static_cast<size_t>(byteCount) : 0;
  dfplatform::GallerySaver::saveRgb(receiver, message,
                                    dfplatform::rgbFromRaw(pixels, count, width, height, bitsPerPixel), width, height);
}

void FrameworkWrapper_saveToGalleryWithData(int receiver, int message, const unsigned char* bytes, int64_t length,
                                            const char*, const char*) {
  cocos2d::Image image;
  // The pointer and length are checked before the decoder runs, so it never sees null or an empty
  // buffer. On failure the request ends with the log line and does not reach GallerySaver.
  if (!bytes || length <= 0 || !image.initWithImageData(bytes, static_cast<ssize_t>(length))) {
    cocos2d::log("Picture for the gallery could not be decoded; nothing saved");
    return;
  }
  saveImage(receiver, message, image);
}

void FrameworkWrapper_saveToGalleryWithFile(int receiver, int message, const char* path, const char*, const char*) {
  cocos2d::Image image;
  // The null check must come first, since the loader is handed path directly.
  if (!path || !image.initWithImageFile(path)) {
    cocos2d::log("Picture file for the gallery could not be loaded; nothing saved");
    return;
  }
  saveImage(receiver, message, image);
}
