/*
 * Converts PNG data to 8-bit RGB or RGBA pixels and back, with libpng reading from and writing to
 * memory through callbacks. Errors from libpng, from the callbacks and from the checks made after
 * setjmp take one route: png_error calls onError, which stores the text and jumps to the cleanup
 * branch of the running function. Alpha stays straight in both directions.
 */
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ImageCodecs.h"

namespace cocos2d {
namespace imagecodecs {

namespace {

// The offset never passes size, which keeps the subtraction in readFromMemory from wrapping.
struct Source {
  const unsigned char* data;
  size_t size;
  size_t offset;
};

// Starts zeroed; length counts the bytes written and capacity the bytes allocated.
struct Sink {
  unsigned char* bytes;
  size_t length;
  size_t capacity;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when enough bytes remain.
  if (length > source->size - source->offset) png_error(png, "the data ends early");
  std::memcpy(out, source->data + source->offset, length);
  source->offset += length;
}

void writeToMemory(png_structp png, png_bytep bytes, png_size_t length) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  if (sink->length + length > sink->capacity) {
    // Doubling keeps reallocations few. A first write of 10000 bytes goes 4096, 8192, 16384.
    size_t capacity = sink->capacity ? sink->capacity * 2 : 4096;
    while (capacity < sink->length + length) capacity *= 2;
    // The result goes through a local because a failed realloc leaves the old block alive, and
    // encodePng's error branch still has to free it through sink->bytes.
    auto* grown = static_cast<unsigned char*>(std::realloc(sink->bytes, capacity));
    if (grown == nullptr) png_error(png, "out of memory");
    sink->bytes = grown;
    sink->capacity = capacity;
  }
  std::memcpy(sink->bytes + sink->length, bytes, length);
  sink->length += length;
}

void flushNothing(png_structp) {}

// The error pointer is the caller's out->error, given when the struct was created. libpng requires
// this handler not to return.
void onError(png_structp png, png_const_charp message) {
  auto* error = static_cast<char*>(png_get_error_ptr(png));
  std::snprintf(error, kErrorLength, "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

}  // namespace

bool decodePng(const unsigned char* data, size_t size, Decoded* out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, out->error, onError, onWarning);
  if (png == nullptr) {
    std::snprintf(out->error, kErrorLength, "cannot start the PNG reader");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(out->error, kErrorLength, "cannot start the PNG reader");
    return false;
  }
  Source source{data, size, 0};
  // These two are assigned after setjmp and freed in the branch below, so they are volatile; while
  // still null, freeing them does nothing.
  unsigned char* volatile pixels = nullptr;
  png_bytep* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    std::free(pixels);
    std::free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, readFromMemory);
  png_set_user_limits(png, kMaxDimension, kMaxDimension);
  png_read_info(png, info);
  // The user limits bound each side alone. A 16384 by 16384 picture passes them, yet its 268435456
  // pixels exceed kMaxPixels and are refused here, before the pixel buffer is allocated.
  if (!sizeAllowed(png_get_image_width(png, info), png_get_image_height(png, info))) {
    png_error(png, "picture too large");
  }

  // The requests below bring every colour type to 8-bit RGB or RGBA. A 4-bit grey picture with a
  // tRNS chunk is widened to 8 bits, gains alpha from the chunk and is spread to three colour
  // channels, ending with channels equal to 4.
  const png_byte colorType = png_get_color_type(png, info);
  const png_byte bitDepth = png_get_bit_depth(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Lets png_read_image run all passes of an interlaced file over the same rows.
  png_set_interlace_handling(png);
  // Applies the requests to info; the channel count and row size read below would otherwise
  // describe the file's layout instead of the output's.
  png_read_update_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const png_byte channels = png_get_channels(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  // Also guarantees rows without padding, which the length and the row pointers rely on.
  if ((channels != 3 && channels != 4) || rowBytes != static_cast<size_t>(width) * channels) {
    png_error(png, "unsupported pixel layout");
  }
  pixels = static_cast<unsigned char*>(std::malloc(rowBytes * height));
  rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
  if (pixels == nullptr || rows == nullptr) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels + y * rowBytes;
  png_read_image(png, rows);
  // Reads through to the closing chunk, so a file cut off after its pixels still fails, and the
  // error branch can still free them because out has not been filled yet.
  png_read_end(png, nullptr);

  out->pixels = pixels;
  out->length = rowBytes * height;
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->alpha = channels == 4;
  out->premultiplied = false;
  std::free(rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool encodePng(const unsigned char* pixels, int width, int height, int channels, Encoded* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, out->error, onError, onWarning);
  if (png == nullptr) {
    std::snprintf(out->error, kErrorLength, "cannot start the PNG writer");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(out->error, kErrorLength, "cannot start the PNG writer");
    return false;
  }
  // On the heap, because libpng changes it between setjmp and a longjmp back.
  auto* sink = static_cast<Sink*>(std::calloc(1, sizeof(Sink)));
  if (sink == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::snprintf(out->error, kErrorLength, "out of memory");
    return false;
  }
  // Volatile for the same reason as in decodePng: it is set after setjmp and freed after a jump.
  png_bytep* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    std::free(sink->bytes);
    std::free(sink);
    std::free(rows);
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, sink, writeToMemory, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * static_cast<size_t>(height)));
  if (rows == nullptr) png_error(png, "out of memory");
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
  // The cast only satisfies the library's signature; the pixels are read, not changed.
  for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(pixels + static_cast<size_t>(y) * rowBytes);
  png_write_image(png, rows);
  png_write_end(png, nullptr);

  // The byte block now belongs to the caller, so only the sink struct around it is freed.
  out->bytes = sink->bytes;
  out->length = sink->length;
  std::free(sink);
  std::free(rows);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace imagecodecs
}  // namespace cocos2d
