#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "math/Size.h"

namespace cocos2d {

class Image;
class GLProgram;

// A 2D texture. With a GL context it owns a GL name; without one it keeps
// its size (and a copy of its pixels) so layout and tests behave the same.
// Pixels with alpha are premultiplied when they come from an Image.
class Texture2D : public Ref {
 public:
  // The numeric values are stored in data files and must not change.
  enum class PixelFormat {
    AUTO = 0,
    BGRA8888 = 1,
    RGBA8888 = 2,
    RGB888 = 3,
    RGB565 = 4,
    A8 = 5,
    I8 = 6,
    AI88 = 7,
    RGBA4444 = 8,
    RGB5A1 = 9,
    DEFAULT = AUTO,
    NONE = -1
  };

  struct TexParams {
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
  };

  // Formats an alpha image is converted to on creation; switched around a
  // single load and restored by the caller.
  static void setDefaultAlphaPixelFormat(PixelFormat format);
  static PixelFormat getDefaultAlphaPixelFormat();
  static unsigned getBitsPerPixelForFormat(PixelFormat format);
  static const char* getStringForFormat(PixelFormat format);

  Texture2D();
  ~Texture2D() override;

  bool initWithImage(Image* image);
  bool initWithImage(Image* image, PixelFormat format);
  // data holds pixelsWide*pixelsHigh pixels of format (RGBA8888, RGB888, A8,
  // RGB565, RGBA4444, RGB5A1, AI88, I8); contentSize is in pixels.
  bool initWithData(const void* data, ptrdiff_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                    const Size& contentSize);

  int getPixelsWide() const { return _pixelsWide; }
  int getPixelsHigh() const { return _pixelsHigh; }
  // In points (pixels divided by the director's content scale).
  Size getContentSize() const;
  const Size& getContentSizeInPixels() const { return _contentSizeInPixels; }
  // A texture made before the GL context existed is uploaded on first use.
  GLuint getName() const;
  PixelFormat getPixelFormat() const { return _format; }
  bool hasPremultipliedAlpha() const { return _premultiplied; }
  void setPremultipliedAlpha(bool on) { _premultiplied = on; }
  float getMaxS() const { return _maxS; }
  float getMaxT() const { return _maxT; }
  size_t getByteSize() const;

  void setTexParameters(const TexParams& params);
  const TexParams& getTexParameters() const { return _params; }
  void setAntiAliasTexParameters();
  void setAliasTexParameters();
  void generateMipmap();

  // The CPU copy of the pixels in the texture's format (kept without GL, or
  // when keepPixels was asked for); empty otherwise.
  const std::vector<uint8_t>& getPixels() const { return _pixels; }

  // For render textures: storage of the given size with no data.
  bool initEmpty(int pixelsWide, int pixelsHigh, PixelFormat format);

  GLProgram* getGLProgram() const;

 private:
  bool initWithConversion(const uint8_t* data, size_t len, PixelFormat source, PixelFormat target, int w, int h);
  void releaseGL();
  void upload(const uint8_t* data, PixelFormat format, int w, int h);

  GLuint _name = 0;
  int _pixelsWide = 0;
  int _pixelsHigh = 0;
  Size _contentSizeInPixels;
  PixelFormat _format = PixelFormat::NONE;
  bool _premultiplied = false;
  float _maxS = 1.0f;
  float _maxT = 1.0f;
  TexParams _params{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
  std::vector<uint8_t> _pixels;
  size_t _countedBytes = 0;
};

}  // namespace cocos2d
