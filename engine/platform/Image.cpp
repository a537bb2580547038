/*
 * Decodes picture files and raw pixels into one owned buffer and encodes that buffer back to PNG
 * or JPEG. Loading picks the codec from the leading bytes, whatever the file is called, while
 * saving goes by the extension. Decoded pictures with alpha are held premultiplied, and saving
 * divides the alpha out again only when it is written too.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "base/Data.h"
#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/ImageCodecs.h"

namespace cocos2d {

namespace {

constexpr int kJpegQuality = 90;

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
unsigned char premultiply(unsigned char colour, unsigned char alpha) {
  return static_cast<unsigned char>((colour * alpha + 127) / 255);
}

// Zero alpha has no colour to recover and would divide by zero. The round trip can lose a level:
// 100 at alpha 128 gives 25564 / 128 = 199, not 200. The clamp handles a colour above its alpha,
// as 200 at alpha 100 would give 510.
unsigned char unpremultiply(unsigned char colour, unsigned char alpha) {
  if (alpha == 0) return 0;
  return static_cast<unsigned char>(std::min(255, (colour * 255 + alpha / 2) / alpha));
}

// Returns the extension with its dot, in lower case: "a/B.PNG" gives ".png". A dot before the last
// slash belongs to a folder, so "shots.d/frame" has none.
std::string lowerExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  std::string extension = path.substr(dot);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

const char* formatName(Image::Format format) {
  switch (format) {
    case Image::Format::PNG:
      return "PNG";
    case Image::Format::JPG:
      return "JPEG";
    case Image::Format::TIFF:
      return "TIFF";
    case Image::Format::WEBP:
      return "WebP";
    default:
      return "unknown";
  }
}

}  // namespace

Image::Image() = default;

Image::~Image() = default;

Image::Format Image::detectFormat(const unsigned char* data, size_t dataLen) {
  static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data == nullptr) return Format::UNKNOWN;
  // Each length test stands before its comparison, so short data is never read past its end.
  if (dataLen >= sizeof(kPng) && std::memcmp(data, kPng, sizeof(kPng)) == 0) return Format::PNG;
  if (dataLen >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPG;
  if (dataLen >= 4 && (std::memcmp(data, "II*\0", 4) == 0 || std::memcmp(data, "MM\0*", 4) == 0)) {
    return Format::TIFF;
  }
  // Bytes 4 to 7 of a RIFF header hold a size that varies by file, so they are skipped.
  if (dataLen >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0) {
    return Format::WEBP;
  }
  return Format::UNKNOWN;
}

// The file path is left alone, because initWithImageFile sets it before decode calls this.
void Image::reset() {
  pixels_.reset();
  dataLen_ = 0;
  width_ = 0;
  height_ = 0;
  hasAlpha_ = false;
  premultiplied_ = false;
  fileType_ = Format::UNKNOWN;
}

// Takes over the buffer and lets go of the one held before; callers must not free what they pass.
void Image::adopt(unsigned char* pixels, size_t length, int width, int height, bool alpha, bool premultiplied) {
  pixels_.reset(pixels);
  dataLen_ = length;
  width_ = width;
  height_ = height;
  hasAlpha_ = alpha;
  premultiplied_ = premultiplied;
}

bool Image::initWithImageFile(const std::string& path) {
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files ? files->fullPathForFilename(path) : std::string();
  // A null FileUtils also ends here, so files can be used below. Returning before decode leaves an
  // earlier picture in place.
  if (fullPath.empty()) {
    log("Image: cannot find %s", path.c_str());
    return false;
  }
  const Data data = files->getDataFromFile(fullPath);
  if (data.isNull()) {
    log("Image: cannot read %s", fullPath.c_str());
    return false;
  }
  filePath_ = fullPath;
  return decode(data.getBytes(), static_cast<ssize_t>(data.getSize()), fullPath.c_str());
}

bool Image::initWithImageData(const unsigned char* data, ssize_t dataLen) {
  // These bytes come from no file, so the path of an earlier load must not linger.
  filePath_.clear();
  return decode(data, dataLen, "image data");
}

bool Image::decode(const unsigned char* data, ssize_t dataLen, const char* source) {
  reset();
  if (data == nullptr || dataLen <= 0) {
    log("Image: %s is empty", source);
    return false;
  }
  const size_t size = static_cast<size_t>(dataLen);
  const Format format = detectFormat(data, size);
  imagecodecs::Decoded decoded{};
  bool ok = false;
  switch (format) {
    case Format::PNG:
      ok = imagecodecs::decodePng(data, size, &decoded);
      break;
    case Format::JPG:
      ok = imagecodecs::decodeJpeg(data, size, &decoded);
      break;
    case Format::TIFF:
      ok = imagecodecs::decodeTiff(data, size, &decoded);
      break;
    case Format::WEBP:
      ok = imagecodecs::decodeWebp(data, size, &decoded);
      break;
    default:
      log("Image: %s is not a PNG, JPEG, TIFF or WebP picture", source);
      return false;
  }
  if (!ok) {
    log("Image: cannot decode %s as %s: %s", source, formatName(format), decoded.error);
    return false;
  }
  // The alpha flag also serves as the premultiplied flag: the loop below multiplies whatever the
  // decoder left straight, and a picture without alpha has nothing to multiply.
  adopt(decoded.pixels, decoded.length, decoded.width, decoded.height, decoded.alpha, decoded.alpha);
  fileType_ = format;
  if (decoded.alpha && !decoded.premultiplied) {
    unsigned char* p = pixels_.get();
    // The alpha byte itself is not changed, so all three colours of a pixel use the same value.
    for (size_t i = 0; i + 3 < dataLen_; i += 4) {
      p[i] = premultiply(p[i], p[i + 3]);
      p[i + 1] = premultiply(p[i + 1], p[i + 3]);
      p[i + 2] = premultiply(p[i + 2], p[i + 3]);
    }
  }
  return true;
}

bool Image::initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height, int bitsPerComponent,
                            bool preMulti) {
  reset();
  if (data == nullptr || !imagecodecs::sizeAllowed(width, height) || bitsPerComponent != 8) {
    log("Image: refused raw pixels (%dx%d, %d bits per component)", width, height, bitsPerComponent);
    return false;
  }
  const size_t length = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // A negative length is caught before the cast, which would turn it into a huge number that
  // passes. Bytes beyond the needed length are ignored.
  if (dataLen < 0 || static_cast<size_t>(dataLen) < length) {
    log("Image: raw pixels need %zu bytes, got %zd", length, dataLen);
    return false;
  }
  // The pixels are copied, so the caller keeps its own buffer and may drop it afterwards.
  auto* pixels = static_cast<unsigned char*>(std::malloc(length));
  if (pixels == nullptr) return false;
  std::memcpy(pixels, data, length);
  adopt(pixels, length, width, height, true, preMulti);
  fileType_ = Format::RAW_DATA;
  return true;
}

bool Image::saveToFile(const std::string& filename, bool isToRGB) {
  if (!pixels_ || width_ <= 0 || height_ <= 0) {
    log("Image: nothing to save to %s", filename.c_str());
    return false;
  }
  const std::string extension = lowerExtension(filename);
  const bool png = extension == ".png";
  if (!png && extension != ".jpg" && extension != ".jpeg") {
    log("Image: cannot save %s: only .png and .jpg are written", filename.c_str());
    return false;
  }
  // JPEG output, a picture without alpha or a request for RGB each lead to three channels.
  const bool keepAlpha = png && hasAlpha_ && !isToRGB;
  const int channels = keepAlpha ? 4 : 3;
  const size_t pixelCount = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  const size_t sourceChannels = hasAlpha_ ? 4 : 3;
  std::vector<unsigned char> pixels(pixelCount * static_cast<size_t>(channels));
  const unsigned char* from = pixels_.get();
  for (size_t i = 0; i < pixelCount; ++i) {
    // Source and target may step differently: when alpha is dropped, pixel 2 is read at byte 8 and
    // written at byte 6.
    const unsigned char* s = from + i * sourceChannels;
    unsigned char* d = pixels.data() + i * static_cast<size_t>(channels);
    // When alpha is dropped, premultiplied colours are copied as they are, which shows the picture
    // as if over black.
    if (keepAlpha && premultiplied_) {
      d[0] = unpremultiply(s[0], s[3]);
      d[1] = unpremultiply(s[1], s[3]);
      d[2] = unpremultiply(s[2], s[3]);
    } else {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
    if (keepAlpha) d[3] = s[3];
  }

  imagecodecs::Encoded encoded{};
  const bool ok = png ? imagecodecs::encodePng(pixels.data(), width_, height_, channels, &encoded)
                      : imagecodecs::encodeJpeg(pixels.data(), width_, height_, kJpegQuality, &encoded);
  if (!ok) {
    log("Image: cannot encode %s: %s", filename.c_str(), encoded.error);
    return false;
  }
  // The result is kept so that the encoder's buffer is freed whether or not the write worked.
  const bool written = AtomicFile::write(filename, encoded.bytes, encoded.length);
  std::free(encoded.bytes);
  return written;
}

}  // namespace cocos2d
