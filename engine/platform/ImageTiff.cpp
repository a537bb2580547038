/*
 * Decodes a TIFF held in memory to packed RGB or RGBA through libtiff's RGBA reader. The library
 * fetches bytes with the read and seek callbacks over a Source and reports errors into the
 * caller's buffer by an ordinary call, with no jump, so each failure path releases its own
 * resources. The picture arrives as one 32-bit word per pixel and is then unpacked to three or
 * four bytes.
 */
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ImageCodecs.h"

namespace cocos2d {
namespace imagecodecs {

namespace {

// Caps a single allocation made inside libtiff, where sizes come from tags in the file; the two
// mallocs in decodeTiff are bounded by sizeAllowed instead.
constexpr tmsize_t kMaxAllocation = 256 * 1024 * 1024;

// The offset may lie beyond size after a seek, so readers compare the two before subtracting.
struct Source {
  const unsigned char* data;
  toff_t size;
  toff_t offset;
};

// Gives a short count at the end, as a file would: with size 100 and offset 90, a request for 20
// bytes copies 10.
tmsize_t readFromMemory(thandle_t handle, void* out, tmsize_t length) {
  auto* source = static_cast<Source*>(handle);
  if (length <= 0 || source->offset >= source->size) return 0;
  const toff_t left = source->size - source->offset;
  const toff_t count = static_cast<toff_t>(length) < left ? static_cast<toff_t>(length) : left;
  std::memcpy(out, source->data + source->offset, static_cast<size_t>(count));
  source->offset += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t refuseWrite(thandle_t, void*, tmsize_t) { return -1; }

toff_t seekInMemory(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<Source*>(handle);
  toff_t base = 0;
  if (whence == SEEK_CUR) base = source->offset;
  if (whence == SEEK_END) base = source->size;
  // Seeking past the end is allowed, as with a file; reads there return nothing.
  source->offset = base + offset;
  return source->offset;
}

int closeNothing(thandle_t) { return 0; }

toff_t sizeOfMemory(thandle_t handle) { return static_cast<Source*>(handle)->size; }

// Zero means no mapping, which leaves the library to use readFromMemory.
int mapNothing(thandle_t, void**, toff_t*) { return 0; }

void unmapNothing(thandle_t, void*, toff_t) {}

// Each call overwrites the previous text, so the last error is the one reported. Returning nonzero
// keeps libtiff from also calling its global handler.
int onError(TIFF*, void* userData, const char* module, const char* format, va_list args) {
  auto* error = static_cast<char*>(userData);
  const int prefix = std::snprintf(error, kErrorLength, "%s: ", module ? module : "TIFF");
  // snprintf returns the length it wanted, which can exceed the buffer; the remaining size would
  // then wrap.
  if (prefix > 0 && static_cast<size_t>(prefix) < kErrorLength) {
    std::vsnprintf(error + prefix, kErrorLength - static_cast<size_t>(prefix), format, args);
  }
  return 1;
}

int onWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Any extra sample counts as alpha; its declared kind is not looked at.
bool hasExtraAlpha(TIFF* tiff) {
  uint16_t count = 0;
  uint16_t* kinds = nullptr;
  return TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) == 1 && count > 0;
}

}  // namespace

// The fallback messages are used only while out->error is empty, so text left there from earlier
// would hide them.
bool decodeTiff(const unsigned char* data, size_t size, Decoded* out) {
  Source source{data, static_cast<toff_t>(size), 0};
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) {
    std::snprintf(out->error, kErrorLength, "out of memory");
    return false;
  }
  TIFFOpenOptionsSetErrorHandlerExtR(options, onError, out->error);
  TIFFOpenOptionsSetWarningHandlerExtR(options, onWarning, nullptr);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxAllocation);
  // "m": never map, the data is already in memory.
  TIFF* tiff = TIFFClientOpenExt("image", "rm", &source, readFromMemory, refuseWrite, seekInMemory, closeNothing,
                                 sizeOfMemory, mapNothing, unmapNothing, options);
  TIFFOpenOptionsFree(options);
  if (tiff == nullptr) {
    if (out->error[0] == '\0') std::snprintf(out->error, kErrorLength, "not a readable TIFF file");
    return false;
  }

  uint32_t width = 0;
  uint32_t height = 0;
  // A missing tag leaves its zero in place, which sizeAllowed refuses.
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  if (!sizeAllowed(width, height)) {
    std::snprintf(out->error, kErrorLength, "unsupported picture size (%ux%u)", width, height);
    TIFFClose(tiff);
    return false;
  }
  char reason[1024] = "";
  if (!TIFFRGBAImageOK(tiff, reason)) {
    const size_t length = std::min(std::strlen(reason), kErrorLength - 1);
    std::memcpy(out->error, reason, length);
    out->error[length] = '\0';
    TIFFClose(tiff);
    return false;
  }
  const size_t pixelCount = static_cast<size_t>(width) * height;
  auto* raster = static_cast<uint32_t*>(std::malloc(pixelCount * sizeof(uint32_t)));
  if (raster == nullptr) {
    std::snprintf(out->error, kErrorLength, "out of memory");
    TIFFClose(tiff);
    return false;
  }
  // Asks for the top row first, whatever the file's orientation. The last argument stops at the
  // first error, so a partly decoded picture counts as a failure.
  if (!TIFFReadRGBAImageOriented(tiff, width, height, raster, ORIENTATION_TOPLEFT, 1)) {
    if (out->error[0] == '\0') std::snprintf(out->error, kErrorLength, "damaged TIFF data");
    std::free(raster);
    TIFFClose(tiff);
    return false;
  }
  // Reads a tag, so it has to come before TIFFClose.
  const bool alpha = hasExtraAlpha(tiff);
  TIFFClose(tiff);

  const size_t channels = alpha ? 4 : 3;
  auto* pixels = static_cast<unsigned char*>(std::malloc(pixelCount * channels));
  if (pixels == nullptr) {
    std::snprintf(out->error, kErrorLength, "out of memory");
    std::free(raster);
    return false;
  }
  // The macros take channels by shifting, independent of byte order: 0xFF332211 gives red 0x11,
  // green 0x22, blue 0x33 and alpha 0xFF.
  for (size_t i = 0; i < pixelCount; ++i) {
    unsigned char* p = pixels + i * channels;
    p[0] = static_cast<unsigned char>(TIFFGetR(raster[i]));
    p[1] = static_cast<unsigned char>(TIFFGetG(raster[i]));
    p[2] = static_cast<unsigned char>(TIFFGetB(raster[i]));
    if (alpha) p[3] = static_cast<unsigned char>(TIFFGetA(raster[i]));
  }
  std::free(raster);

  out->pixels = pixels;
  out->length = pixelCount * channels;
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->alpha = alpha;
  // The library's RGBA reader always delivers associated (premultiplied) alpha.
  out->premultiplied = alpha;
  return true;
}

}  // namespace imagecodecs
}  // namespace cocos2d
