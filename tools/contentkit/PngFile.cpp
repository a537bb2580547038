/*
 * Reads and writes PNG files as 8-bit RGBA through libpng. libpng reports an error by calling
 * quietError, which jumps back to the setjmp point of the running function; that branch frees the
 * libpng structures and returns false. Objects with destructors are therefore created before
 * setjmp, so no jump skips over them. Writing goes through writeAtomically, and reading fills a
 * local image that is handed over only at the end.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "AtomicWrite.h"
#include "NameList.h"

namespace content {

namespace {

struct FileCloser {
  // unique_ptr does not call this for a null pointer, so a failed fopen needs no check here.
  void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Callers report failures in their own words; libpng's own messages would only repeat them.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

bool writePngFile(const std::string& path, const RgbaImage& image) {
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
  // libpng wants non-const row pointers, though writing only reads from them.
  for (int y = 0; y < image.height(); ++y) rows[y] = const_cast<png_bytep>(image.pixel(0, y));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data can still fail to reach the file, and the closer drops the result of fclose, so
  // the flush decides success.
  return std::fflush(file.get()) == 0;
}

}  // namespace

bool writePng(const std::string& path, const RgbaImage& image) {
  if (image.empty()) return false;
  return writeAtomically(path, [&image](const std::string& temporary) { return writePngFile(temporary, image); });
}

bool readPng(const std::string& path, RgbaImage& image) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  unsigned char signature[8] = {};
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Declared ahead of setjmp so that the error branch still destroys them normally.
  RgbaImage decoded;
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file.get());
  // The signature check has already consumed these 8 bytes.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  // These four steps bring every colour type to four 8-bit channels: palettes and low-depth grey
  // are expanded, 16-bit samples cut to 8, grey spread to RGB, and missing alpha filled in as
  // opaque. The rows below rely on that layout.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Checked before the pixels are allocated: 16384 by 16384 at 4 bytes each is already 1 GiB.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  decoded = RgbaImage(static_cast<int>(width), static_cast<int>(height));
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = decoded.pixel(0, static_cast<int>(y));
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  // On any earlier failure the caller's image keeps what it had.
  image = std::move(decoded);
  return true;
}

}  // namespace content
