/*
 * Converts pixel buffers between RGBA8888 and the other texture formats, one pixel at a time. Both
 * directions check their arguments, size the output from the format's bits per pixel and then
 * switch on the format. The packed 16-bit formats go through read16 and write16, with expand and
 * shrink scaling each channel between its narrow width and eight bits.
 */
#include "renderer/PixelConvert.h"

#include <cstring>

namespace cocos2d {
namespace pixel_convert {

namespace {
using PF = Texture2D::PixelFormat;

// Scales to 0..255 with rounding, so the largest value becomes exactly 255. With 5 bits, 31 gives
// 255 and 16 gives (4080 + 15) / 31 = 132.
uint8_t expand(unsigned value, unsigned bits) {
  const unsigned max = (1u << bits) - 1u;
  return static_cast<uint8_t>((value * 255u + max / 2u) / max);
}

// The rounded inverse of expand: 132 in 5 bits gives (4092 + 127) / 255 = 16 again.
unsigned shrink(uint8_t value, unsigned bits) {
  const unsigned max = (1u << bits) - 1u;
  return (static_cast<unsigned>(value) * max + 127u) / 255u;
}

uint16_t read16(const uint8_t* p) {
  // Packed 16-bit formats are uploaded as native unsigned shorts.
  uint16_t v;
  // Copied rather than cast, because a byte pointer need not be aligned for a uint16_t.
  std::memcpy(&v, p, 2);
  return v;
}

void write16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
}  // namespace

bool toRGBA8888(const uint8_t* data, size_t dataLen, PF format, int width, int height, std::vector<uint8_t>* out) {
  if (!data || width <= 0 || height <= 0) return false;
  const unsigned bpp = Texture2D::getBitsPerPixelForFormat(format);
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The length is checked before the loop, which then reads without bounds checks. A 2x2 RGBA4444
  // image needs 4 * 16 / 8 = 8 bytes.
  if (bpp == 0 || dataLen < pixels * bpp / 8) return false;
  out->resize(pixels * 4);
  uint8_t* o = out->data();
  for (size_t i = 0; i < pixels; ++i, o += 4) {
    switch (format) {
      case PF::RGBA8888:
        o[0] = data[i * 4];
        o[1] = data[i * 4 + 1];
        o[2] = data[i * 4 + 2];
        o[3] = data[i * 4 + 3];
        break;
      case PF::BGRA8888:
        o[0] = data[i * 4 + 2];
        o[1] = data[i * 4 + 1];
        o[2] = data[i * 4];
        o[3] = data[i * 4 + 3];
        break;
      case PF::RGB888:
        o[0] = data[i * 3];
        o[1] = data[i * 3 + 1];
        o[2] = data[i * 3 + 2];
        o[3] = 255;
        break;
      case PF::A8:
        // The format holds alpha only, so the colour comes out black.
        o[0] = o[1] = o[2] = 0;
        o[3] = data[i];
        break;
      case PF::I8:
        o[0] = o[1] = o[2] = data[i];
        o[3] = 255;
        break;
      case PF::AI88:
        o[0] = o[1] = o[2] = data[i * 2];
        o[3] = data[i * 2 + 1];
        break;
      case PF::RGB565: {
        const uint16_t v = read16(data + i * 2);
        o[0] = expand(v >> 11, 5);
        o[1] = expand((v >> 5) & 0x3f, 6);
        o[2] = expand(v & 0x1f, 5);
        o[3] = 255;
        break;
      }
      case PF::RGBA4444: {
        const uint16_t v = read16(data + i * 2);
        o[0] = expand(v >> 12, 4);
        o[1] = expand((v >> 8) & 0xf, 4);
        o[2] = expand((v >> 4) & 0xf, 4);
        o[3] = expand(v & 0xf, 4);
        break;
      }
      case PF::RGB5A1: {
        const uint16_t v = read16(data + i * 2);
        o[0] = expand(v >> 11, 5);
        o[1] = expand((v >> 6) & 0x1f, 5);
        o[2] = expand((v >> 1) & 0x1f, 5);
        o[3] = (v & 1) ? 255 : 0;
        break;
      }
      default:
        // By now out has been resized, so its content means nothing after a false.
        return false;
    }
  }
  return true;
}

bool fromRGBA8888(const uint8_t* rgba, int width, int height, PF format, std::vector<uint8_t>* out) {
  if (!rgba || width <= 0 || height <= 0) return false;
  const unsigned bpp = Texture2D::getBitsPerPixelForFormat(format);
  // BGRA8888 can be read by toRGBA8888 but is not written here.
  if (bpp == 0 || format == PF::BGRA8888) return false;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  out->resize(pixels * bpp / 8);
  uint8_t* o = out->data();
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = rgba + i * 4;
    switch (format) {
      case PF::RGBA8888:
        o[i * 4] = p[0];
        o[i * 4 + 1] = p[1];
        o[i * 4 + 2] = p[2];
        o[i * 4 + 3] = p[3];
        break;
      case PF::RGB888:
        o[i * 3] = p[0];
        o[i * 3 + 1] = p[1];
        o[i * 3 + 2] = p[2];
        break;
      case PF::A8:
        o[i] = p[3];
        break;
      case PF::I8:
        // Rec. 601 luma, as a grey image would have been authored.
        o[i] = static_cast<uint8_t>((p[0] * 299u + p[1] * 587u + p[2] * 114u + 500u) / 1000u);
        break;
      case PF::AI88:
        // The weights add up to 1000 and the 500 rounds to nearest: pure green gives (149685 +
        // 500) / 1000 = 150, and white stays 255.
        o[i * 2] = static_cast<uint8_t>((p[0] * 299u + p[1] * 587u + p[2] * 114u + 500u) / 1000u);
        o[i * 2 + 1] = p[3];
        break;
      case PF::RGB565:
        // Red takes the top five bits, so pure red packs to 31 << 11 = 0xF800.
        write16(o + i * 2, static_cast<uint16_t>((shrink(p[0], 5) << 11) | (shrink(p[1], 6) << 5) | shrink(p[2], 5)));
        break;
      case PF::RGBA4444:
        write16(o + i * 2, static_cast<uint16_t>((shrink(p[0], 4) << 12) | (shrink(p[1], 4) << 8) |
                                                 (shrink(p[2], 4) << 4) | shrink(p[3], 4)));
        break;
      case PF::RGB5A1:
        // One bit of alpha is left, cut at the middle: 127 becomes 0 and 128 becomes 1, which
        // toRGBA8888 reads back as 0 and 255.
        write16(o + i * 2, static_cast<uint16_t>((shrink(p[0], 5) << 11) | (shrink(p[1], 5) << 6) |
                                                 (shrink(p[2], 5) << 1) | (p[3] >= 128 ? 1u : 0u)));
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace pixel_convert
}  // namespace cocos2d
