/*
 * Turns pixel data into GL textures, or keeps the pixels in memory while there is no GL context.
 * The image initialisers choose a target format, convert if needed and end in initWithData, which
 * validates the input, replaces the old contents and either uploads or stores a copy. A stored
 * copy is uploaded by the first getName call made with a context. Sampling parameters live in
 * _params, so they can be set before the GL name exists. Each successful initialisation also
 * reports the change in texture bytes to frame_stats.
 */
#include "renderer/Texture2D.h"

#include "base/Director.h"
#include "base/Log.h"
#include "platform/GLCheck.h"
#include "platform/Image.h"
#include "renderer/FrameStats.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/PixelConvert.h"

namespace cocos2d {

namespace {
using PF = Texture2D::PixelFormat;

// Resolves AUTO in initWithImage, so it must hold a concrete format; the setter replaces AUTO and
// NONE with RGBA8888.
PF g_defaultAlphaFormat = PF::RGBA8888;

// A power of two has a single bit set: 64 & 63 is 0, but 96 & 95 is 64. The v > 0 test rejects 0,
// which would otherwise pass.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

struct GLFormat {
  GLenum format;
  GLenum type;
};

// Returns false and leaves out untouched for AUTO, NONE and BGRA8888. BGRA never gets this far
// through initWithData, which stores it as RGBA8888.
bool glFormatFor(PF format, GLFormat* out) {
  switch (format) {
    case PF::RGBA8888:
      *out = {GL_RGBA, GL_UNSIGNED_BYTE};
      return true;
    case PF::RGB888:
      *out = {GL_RGB, GL_UNSIGNED_BYTE};
      return true;
    case PF::RGBA4444:
      *out = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
      return true;
    case PF::RGB5A1:
      *out = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
      return true;
    case PF::RGB565:
      *out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
      return true;
    case PF::A8:
      *out = {GL_ALPHA, GL_UNSIGNED_BYTE};
      return true;
    case PF::I8:
      *out = {GL_LUMINANCE, GL_UNSIGNED_BYTE};
      return true;
    case PF::AI88:
      *out = {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
      return true;
    default:
      return false;
  }
}

// Falls back to 1 so getContentSize never divides by zero or a negative scale.
float contentScale() {
  const float scale = Director::getInstance()->getContentScaleFactor();
  return scale > 0.0f ? scale : 1.0f;
}
}  // namespace

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
  if (format == PF::AUTO || format == PF::NONE) format = PF::RGBA8888;
  g_defaultAlphaFormat = format;
}

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultAlphaFormat; }

// 0 means the format has no storage size; initWithData relies on that to refuse AUTO and NONE.
unsigned Texture2D::getBitsPerPixelForFormat(PixelFormat format) {
  switch (format) {
    case PF::BGRA8888:
    case PF::RGBA8888:
      return 32;
    case PF::RGB888:
      return 24;
    case PF::RGB565:
    case PF::AI88:
    case PF::RGBA4444:
    case PF::RGB5A1:
      return 16;
    case PF::A8:
    case PF::I8:
      return 8;
    default:
      return 0;
  }
}

const char* Texture2D::getStringForFormat(PixelFormat format) {
  switch (format) {
    case PF::RGBA8888:
      return "RGBA8888";
    case PF::BGRA8888:
      return "BGRA8888";
    case PF::RGB888:
      return "RGB888";
    case PF::RGB565:
      return "RGB565";
    case PF::RGBA4444:
      return "RGBA4444";
    case PF::RGB5A1:
      return "RGB5A1";
    case PF::AI88:
      return "AI88";
    case PF::A8:
      return "A8";
    case PF::I8:
      return "I8";
    default:
      return "unknown";
  }
}

Texture2D::Texture2D() = default;

// The byte count is cast to a signed type before negation, since negating a size_t would wrap to a
// huge positive number.
Texture2D::~Texture2D() {
  releaseGL();
  frame_stats::addTextureBytes(-static_cast<int64_t>(_countedBytes));
}

// Zeroing _name makes a second call harmless and lets getName see that no GL texture exists.
void Texture2D::releaseGL() {
  if (_name) GL::deleteTexture(_name);
  _name = 0;
}

// Const for callers, yet the first call with a context may upload the stored pixels and drop them.
// Later calls find _name set and just return it.
GLuint Texture2D::getName() const {
  if (_name == 0 && !_pixels.empty() && GLContext::isAvailable()) {
    auto* self = const_cast<Texture2D*>(this);
    self->upload(_pixels.data(), _format, _pixelsWide, _pixelsHigh);
    // The GL copy is the one that counts from now on.
    self->_pixels.clear();
    self->_pixels.shrink_to_fit();
  }
  return _name;
}

// Pixels are multiplied by bits before dividing by 8: a 3x3 RGB565 texture is 9 * 16 / 8 = 18
// bytes, with no row padding.
size_t Texture2D::getByteSize() const {
  return static_cast<size_t>(_pixelsWide) * static_cast<size_t>(_pixelsHigh) * getBitsPerPixelForFormat(_format) / 8;
}

// With a content scale of 2, a texture 200 pixels wide reports 100 points.
Size Texture2D::getContentSize() const {
  const float scale = contentScale();
  return Size(_contentSizeInPixels.width / scale, _contentSizeInPixels.height / scale);
}

bool Texture2D::initWithImage(Image* image) { return initWithImage(image, PF::AUTO); }

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0 || !image->getData()) {
    log("Texture2D: cannot create a texture from an empty image");
    return false;
  }
  const int w = image->getWidth();
  const int h = image->getHeight();
  // The source format follows from hasAlpha alone, so the image data must be tightly packed
  // RGBA8888 or RGB888.
  const PF source = image->hasAlpha() ? PF::RGBA8888 : PF::RGB888;
  PF target = format;
  // An opaque image drops the unused alpha channel only when the default is RGBA8888, going from
  // 32 to 24 bits per pixel. With a default such as RGBA4444 it takes that format, like an image
  // with alpha.
  if (target == PF::AUTO)
    target = image->hasAlpha() ? g_defaultAlphaFormat
                               : (g_defaultAlphaFormat == PF::RGBA8888 ? PF::RGB888 : g_defaultAlphaFormat);
  const bool ok = initWithConversion(image->getData(), static_cast<size_t>(image->getDataLen()), source, target, w, h);
  if (ok) _premultiplied = image->hasAlpha() && image->hasPremultipliedAlpha();
  return ok;
}

// Conversions pass through RGBA8888, so each format needs just one routine in and one out. The
// buffers are local, which works because initWithData uploads or copies the bytes before it
// returns.
bool Texture2D::initWithConversion(const uint8_t* data, size_t len, PixelFormat source, PixelFormat target, int w,
                                   int h) {
  if (source == target) return initWithData(data, static_cast<ptrdiff_t>(len), target, w, h, Size(float(w), float(h)));
  std::vector<uint8_t> rgba;
  std::vector<uint8_t> packed;
  if (!pixel_convert::toRGBA8888(data, len, source, w, h, &rgba) ||
      !pixel_convert::fromRGBA8888(rgba.data(), w, h, target, &packed)) {
    log("Texture2D: cannot convert %s to %s", getStringForFormat(source), getStringForFormat(target));
    return false;
  }
  return initWithData(packed.data(), static_cast<ptrdiff_t>(packed.size()), target, w, h, Size(float(w), float(h)));
}

// The checks come before the first change to a member, so a refused call leaves the previous
// texture as it was.
bool Texture2D::initWithData(const void* data, ptrdiff_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                             const Size& contentSize) {
  if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > 16384 || pixelsHigh > 16384) {
    log("Texture2D: refusing a %dx%d texture", pixelsWide, pixelsHigh);
    return false;
  }
  const unsigned bpp = getBitsPerPixelForFormat(format);
  if (bpp == 0) {
    log("Texture2D: unsupported pixel format %d", static_cast<int>(format));
    return false;
  }
  const size_t needed = static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * bpp / 8;
  // Null data is allowed and skips the length check. Surplus bytes are accepted too, but no more
  // than the needed ones are stored.
  if (data && (dataLen < 0 || static_cast<size_t>(dataLen) < needed)) {
    log("Texture2D: %td bytes given for a %dx%d %s texture (%zu needed)", dataLen, pixelsWide, pixelsHigh,
        getStringForFormat(format), needed);
    return false;
  }
  // BGRA has no core GLES2 upload: store it as RGBA.
  if (format == PF::BGRA8888 && data) {
    // The nested call carries RGBA8888, so it cannot enter this branch again.
    std::vector<uint8_t> rgba;
    pixel_convert::toRGBA8888(static_cast<const uint8_t*>(data), needed, format, pixelsWide, pixelsHigh, &rgba);
    return initWithData(rgba.data(), static_cast<ptrdiff_t>(rgba.size()), PF::RGBA8888, pixelsWide, pixelsHigh,
                        contentSize);
  }
  // Without data there is nothing to reorder, so changing the format is enough.
  if (format == PF::BGRA8888) format = PF::RGBA8888;

  // upload generates a new GL name on each call, so the old one has to be deleted first or it
  // would leak.
  releaseGL();
  _pixelsWide = pixelsWide;
  _pixelsHigh = pixelsHigh;
  _contentSizeInPixels = contentSize;
  _format = format;
  // The share of the texture that holds content: 100 content pixels in a 128-pixel texture give
  // 0.78125.
  _maxS = contentSize.width / static_cast<float>(pixelsWide);
  _maxT = contentSize.height / static_cast<float>(pixelsHigh);
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  if (GLContext::isAvailable()) {
    // Drops pixels kept from an earlier initialisation without a context, as they no longer match
    // this texture.
    _pixels.clear();
    upload(bytes, format, pixelsWide, pixelsHigh);
  } else if (bytes) {
    _pixels.assign(bytes, bytes + needed);
  } else {
    _pixels.clear();
  }

  // Reports only the difference, so reusing an object does not count it twice: going from 1000 to
  // 400 bytes adds -600. Both sides are signed because the result may be negative.
  const size_t bytesNow = getByteSize();
  frame_stats::addTextureBytes(static_cast<int64_t>(bytesNow) - static_cast<int64_t>(_countedBytes));
  _countedBytes = bytesNow;
  return true;
}

// Null data makes GL allocate storage whose contents are undefined until something is drawn into
// it.
bool Texture2D::initEmpty(int pixelsWide, int pixelsHigh, PixelFormat format) {
  return initWithData(nullptr, 0, format, pixelsWide, pixelsHigh, Size(float(pixelsWide), float(pixelsHigh)));
}

// Needs a current GL context and an already released _name, which it overwrites.
void Texture2D::upload(const uint8_t* data, PixelFormat format, int w, int h) {
  GLFormat gl{};
  if (!glFormatFor(format, &gl)) return;
  const unsigned bytesPerPixel = getBitsPerPixelForFormat(format) / 8;
  const unsigned rowBytes = static_cast<unsigned>(w) * bytesPerPixel;
  // Rows are tightly packed, so the alignment must divide the row length. Three RGB888 pixels take
  // 9 bytes and need 1; with GL's default of 4, GL would expect 12 bytes per row and skew the
  // picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, rowBytes % 8 == 0 ? 8 : rowBytes % 4 == 0 ? 4 : rowBytes % 2 == 0 ? 2 : 1);
  glGenTextures(1, &_name);
  GL::bindTexture2D(_name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(_params.minFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(_params.magFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(_params.wrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(_params.wrapT));
  // GLES2 requires the internal format to equal the format, hence gl.format twice.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), w, h, 0, gl.format, gl.type, data);
  CHECK_GL_ERROR_DEBUG();
}

// Only warns about unsuitable sizes and still applies the values. Storing them before the early
// return matters: a texture without a GL name gets them later, in upload.
void Texture2D::setTexParameters(const TexParams& params) {
  const bool repeats = params.wrapS == GL_REPEAT || params.wrapT == GL_REPEAT;
  if (repeats && !(isPowerOfTwo(_pixelsWide) && isPowerOfTwo(_pixelsHigh)))
    log("Texture2D: repeat wrapping needs power-of-two sizes (%dx%d); it will sample black", _pixelsWide, _pixelsHigh);
  _params = params;
  if (!_name || !GLContext::isAvailable()) return;
  GL::bindTexture2D(_name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
}

// Starts from a copy of _params so that the wrap modes survive; setAliasTexParameters does the
// same.
void Texture2D::setAntiAliasTexParameters() {
  TexParams params = _params;
  params.minFilter = GL_LINEAR;
  params.magFilter = GL_LINEAR;
  setTexParameters(params);
}

void Texture2D::setAliasTexParameters() {
  TexParams params = _params;
  params.minFilter = GL_NEAREST;
  params.magFilter = GL_NEAREST;
  setTexParameters(params);
}

// Tests _name directly rather than calling getName, so it does not trigger a postponed upload.
void Texture2D::generateMipmap() {
  if (!_name || !GLContext::isAvailable()) return;
  GL::bindTexture2D(_name);
  glGenerateMipmap(GL_TEXTURE_2D);
}

GLProgram* Texture2D::getGLProgram() const {
  return GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
}

}  // namespace cocos2d
