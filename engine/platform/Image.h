#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Ref.h"

namespace cocos2d {

// Decoded pixels, 8 bits per channel: RGBA when the picture has alpha, RGB otherwise.
// Alpha is premultiplied into the colour channels at load, as the renderer's blend
// functions expect.
class Image : public Ref {
 public:
  enum class Format { JPG, PNG, TIFF, WEBP, RAW_DATA, UNKNOWN };

  Image();
  ~Image() override;

  // Resolves the name through FileUtils and decodes the file.
  bool initWithImageFile(const std::string& path);
  // The format is taken from the bytes, not from any name. Truncated or corrupt data is
  // refused with a log line.
  bool initWithImageData(const unsigned char* data, ssize_t dataLen);
  // RGBA pixels at 8 bits per component, rows top to bottom.
  bool initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height, int bitsPerComponent,
                       bool preMulti = false);

  unsigned char* getData() const { return pixels_.get(); }
  ssize_t getDataLen() const { return static_cast<ssize_t>(dataLen_); }
  Format getFileType() const { return fileType_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  bool hasAlpha() const { return hasAlpha_; }
  bool hasPremultipliedAlpha() const { return premultiplied_; }
  int getBitPerPixel() const { return hasAlpha_ ? 32 : 24; }
  const std::string& getFilePath() const { return filePath_; }

  // PNG or JPEG by the extension; isToRGB drops alpha (JPEG always does). A PNG with alpha
  // is written with straight alpha, so it reloads to the same premultiplied pixels.
  bool saveToFile(const std::string& filename, bool isToRGB = true);

  static Format detectFormat(const unsigned char* data, size_t dataLen);

 private:
  struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
  };

  bool decode(const unsigned char* data, ssize_t dataLen, const char* source);
  void reset();
  void adopt(unsigned char* pixels, size_t length, int width, int height, bool alpha, bool premultiplied);

  std::unique_ptr<unsigned char, FreeDeleter> pixels_;
  size_t dataLen_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool hasAlpha_ = false;
  bool premultiplied_ = false;
  Format fileType_ = Format::UNKNOWN;
  std::string filePath_;
};

}  // namespace cocos2d
