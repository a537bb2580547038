/*
 * Parses SVG text with librsvg, draws it through cairo and hands back straight RGBA pixels. Both
 * public functions open the document with openSvg and take its size from intrinsicSize, so they
 * agree on which documents have a usable size. Cairo and GLib objects are released on each path
 * out.
 */
#include "SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace content {

namespace {

// librsvg handles are reference-counted GObjects, so the owner drops its reference instead of
// calling delete.
struct HandleDeleter {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

HandlePtr openSvg(const std::string& svg, std::string& error) {
  GError* gerror = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
  if (!handle) {
    // The message belongs to the GError and is copied into error before that is freed.
    error = gerror ? gerror->message : "unreadable SVG";
    if (gerror) g_error_free(gerror);
    return nullptr;
  }
  // At 72 dpi one point equals one pixel, which lets the intrinsic size in pixels be read as
  // points.
  rsvg_handle_set_dpi(handle, 72.0);
  return HandlePtr(handle);
}

bool intrinsicSize(RsvgHandle* handle, double& width, double& height) {
  return rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0;
}

// cairo stores premultiplied native-endian ARGB; the sheets keep straight RGBA.
void unpremultiply(cairo_surface_t* surface, RgbaImage& image) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height(); ++y) {
    // Rows are found by stride because cairo may pad them beyond width × 4 bytes.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < image.width(); ++x) {
      const uint32_t argb = row[x];
      const uint32_t a = argb >> 24;
      uint8_t* out = image.pixel(x, y);
      out[3] = static_cast<uint8_t>(a);
      // A transparent pixel has no colour to recover, and the division below needs a non-zero
      // alpha.
      if (a == 0) {
        out[0] = out[1] = out[2] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        const uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xff;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        out[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (premultiplied * 255 + a / 2) / a));
      }
    }
  }
}

}  // namespace

bool svgSize(const std::string& svg, int& width, int& height, std::string& error) {
  HandlePtr handle = openSvg(svg, error);
  if (!handle) return false;
  double w = 0, h = 0;
  if (!intrinsicSize(handle.get(), w, h)) {
    error = "the SVG has no width and height";
    return false;
  }
  // The small tolerance absorbs floating-point noise: 24.0000001 stays 24, while 24.01 becomes 25.
  width = static_cast<int>(std::ceil(w - 1e-6));
  height = static_cast<int>(std::ceil(h - 1e-6));
  return true;
}

bool rasteriseSvg(const std::string& svg, double scale, RgbaImage& image, std::string& error) {
  HandlePtr handle = openSvg(svg, error);
  if (!handle) return false;
  double w = 0, h = 0;
  if (!intrinsicSize(handle.get(), w, h)) {
    error = "the SVG has no width and height";
    return false;
  }
  const int pixelWidth = static_cast<int>(std::ceil(w * scale - 1e-6));
  const int pixelHeight = static_cast<int>(std::ceil(h * scale - 1e-6));
  // Checked before the surface is created, so an oversized document costs no pixel memory.
  if (pixelWidth > 8192 || pixelHeight > 8192) {
    error = "the SVG is larger than any sheet";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  cairo_t* cr = cairo_create(surface);
  // The viewport keeps the unrounded size, so art 10.5 wide is drawn at its true scale on an
  // 11-pixel surface.
  const RsvgRectangle viewport{0, 0, w * scale, h * scale};
  GError* gerror = nullptr;
  const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
  cairo_destroy(cr);
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(surface);
  // image is replaced only after a successful draw.
  if (drawn) {
    image = RgbaImage(pixelWidth, pixelHeight);
    unpremultiply(surface, image);
  } else {
    error = gerror ? gerror->message : "librsvg could not draw the SVG";
  }
  if (gerror) g_error_free(gerror);
  cairo_surface_destroy(surface);
  return drawn;
}

}  // namespace content
