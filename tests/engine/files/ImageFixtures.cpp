/*
 * Encodes raw pixels into PNG, JPEG, TIFF and WebP data held in strings, for use as test input.
 * The functions take tightly packed rows, top row first, with one byte per channel, and pixels
 * must hold width * height * channels bytes. PNG, JPEG and WebP are encoded in memory, while TIFF
 * goes through a temporary file.
 */
#include "ImageFixtures.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "TempDir.h"

namespace fixtures {

namespace {

png_uint_32 pngFormat(int channels) {
  switch (channels) {
    case 1:
      return PNG_FORMAT_GRAY;
    case 2:
      return PNG_FORMAT_GA;
    case 3:
      return PNG_FORMAT_RGB;
    default:
      return PNG_FORMAT_RGBA;
  }
}

}  // namespace

std::string png(const std::string& pixels, int width, int height, int channels) {
  png_image image;
  // The libpng call expects a cleared structure with its version set before use.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = pngFormat(channels);
  png_alloc_size_t size = 0;
  // With no memory given, the first call just works out the size; the second writes into the
  // string. A row stride of 0 means tightly packed rows.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return std::string();
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return std::string();
  out.resize(size);
  return out;
}

std::string jpeg(const std::string& pixels, int width, int height, int channels) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer and zero size makes the library allocate the memory, which is why
  // it is released with free at the end.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = channels;
  info.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so that comes first; the quality follows, since
  // the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
  // The scanline call wants non-const rows, so the pixels are copied.
  std::vector<unsigned char> copy(pixels.begin(), pixels.end());
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = copy.data() + info.next_scanline * stride;
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Finishing flushes the remaining data and settles buffer and size, so both are read after it.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string out(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return out;
}

std::string tiff(const std::string& pixels, int width, int height, int channels) {
  // The directory and the file in it go away on return, after the contents have been read into the
  // result.
  dftest::TempDir dir;
  const std::string path = dir.file("fixture.tif");
  TIFF* t = TIFFOpen(path.c_str(), "w");
  if (t == nullptr) return std::string();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(channels));
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(8));
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, channels >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  // Puts the whole image into a single strip.
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(height));
  TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  // Grey or RGB accounts for one or three channels; the one left over must be declared, here as
  // alpha not multiplied into the colours.
  if (channels == 2 || channels == 4) {
    const uint16_t kinds[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(1), kinds);
  }
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
  // A writable copy of one row, as the library takes a non-const buffer. For width 3 and 4
  // channels the stride is 12, so row 2 starts at byte 24.
  std::vector<unsigned char> row(stride);
  for (int y = 0; y < height; ++y) {
    std::memcpy(row.data(), pixels.data() + static_cast<size_t>(y) * stride, stride);
    TIFFWriteScanline(t, row.data(), static_cast<uint32_t>(y), 0);
  }
  // Closing writes out the image directory, so the file is complete only after this.
  TIFFClose(t);
  return dftest::readFile(path);
}

std::string webp(const std::string& pixels, int width, int height, int channels) {
  uint8_t* output = nullptr;
  const auto* in = reinterpret_cast<const uint8_t*>(pixels.data());
  // Other channel counts than 4 are read as RGB, three bytes per pixel, so grey pixels do not fit
  // here.
  const size_t size = channels == 4 ? WebPEncodeLosslessRGBA(in, width, height, width * 4, &output)
                                    : WebPEncodeLosslessRGB(in, width, height, width * 3, &output);
  std::string out(reinterpret_cast<char*>(output), size);
  WebPFree(output);
  return out;
}

}  // namespace fixtures
