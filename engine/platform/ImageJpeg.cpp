/*
 * Decodes JPEG data into packed RGB rows and encodes such rows back, using libjpeg on memory
 * buffers. Both directions install the same error handling before the first library call: a fatal
 * error writes its text to the caller's buffer and jumps to the setjmp branch, which destroys the
 * library object and returns false. Results reach out only after the library has finished the
 * whole picture.
 */
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/ImageCodecs.h"

namespace cocos2d {
namespace imagecodecs {

namespace {

// The library member must stay first: libjpeg hands back only a pointer to it, and onErrorExit
// casts that to the whole struct to find the jump buffer and the message.
struct ErrorManager {
  jpeg_error_mgr library;
  jmp_buf jump;
  char* message;
};

// Must not return, because libjpeg cannot continue after a fatal error and its default handler
// would end the process.
void onErrorExit(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  char text[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, text);
  std::snprintf(manager->message, kErrorLength, "%s", text);
  std::longjmp(manager->jump, 1);
}

// The library only warns about a file that ends early and fills the rest with grey; such a
// file is damaged, so it is refused like any other error.
void onMessage(j_common_ptr info, int level) {
  // Negative levels are warnings; trace messages and other warnings are swallowed and decoding
  // goes on.
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) onErrorExit(info);
}

// jpeg_std_error fills the entire table, so the overrides have to follow it. The jump buffer is
// still unset here; the caller runs setjmp before using the library.
void installErrorManager(ErrorManager* manager, char* message) {
  jpeg_std_error(&manager->library);
  manager->library.error_exit = onErrorExit;
  manager->library.emit_message = onMessage;
  manager->message = message;
}

}  // namespace

bool decodeJpeg(const unsigned char* data, size_t size, Decoded* out) {
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof(info));
  ErrorManager errors;
  installErrorManager(&errors, out->error);
  info.err = &errors.library;
  // Volatile because it changes after setjmp and is read again after a longjmp, where an ordinary
  // local would be indeterminate.
  unsigned char* volatile pixels = nullptr;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(pixels);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // libjpeg has no conversion from these colour spaces to RGB.
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    std::snprintf(out->error, kErrorLength, "CMYK JPEG files are not supported");
    jpeg_destroy_decompress(&info);
    return false;
  }
  if (!sizeAllowed(info.image_width, info.image_height)) {
    std::snprintf(out->error, kErrorLength, "picture too large (%ux%u)", info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Has to come after the header, which sets a default, and before decompression starts. Greyscale
  // files thus also yield three channels.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const size_t stride = static_cast<size_t>(info.output_width) * 3;
  pixels = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
  if (pixels == nullptr) {
    std::snprintf(out->error, kErrorLength, "out of memory");
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<size_t>(info.output_scanline) * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  // Reads on to the end marker and can still fail, so the pixels are handed over only afterwards.
  jpeg_finish_decompress(&info);

  out->pixels = pixels;
  out->length = stride * info.output_height;
  out->width = static_cast<int>(info.output_width);
  out->height = static_cast<int>(info.output_height);
  out->alpha = false;
  out->premultiplied = false;
  jpeg_destroy_decompress(&info);
  return true;
}

bool encodeJpeg(const unsigned char* rgb, int width, int height, int quality, Encoded* out) {
  jpeg_compress_struct info;
  std::memset(&info, 0, sizeof(info));
  ErrorManager errors;
  installErrorManager(&errors, out->error);
  info.err = &errors.library;
  // The library grows this block with malloc and keeps out->bytes pointing at the current one,
  // so it can be freed after a failure.
  out->bytes = nullptr;
  unsigned long length = 0;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    std::free(out->bytes);
    out->bytes = nullptr;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out->bytes, &length);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Picks the file's colour space from in_color_space, so that is set first.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<size_t>(info.next_scanline) * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // The library stores the final size while finishing; it is not valid earlier.
  out->length = static_cast<size_t>(length);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace imagecodecs
}  // namespace cocos2d
