#include "qzutil/SpriteSheetParser_LibGDX.h"

#include <cstdlib>
#include <cstring>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

const char* skipBlanks(const char* p) {
  while (isBlank(*p)) ++p;
  return p;
}

// The value behind "key:" on a line, or null when the line holds another key. The key must
// be followed directly by the colon; blanks before the key and after the colon are skipped.
const char* valueOf(const char* line, const char* key) {
  const char* p = skipBlanks(line);
  const size_t length = std::strlen(key);
  if (std::strncmp(p, key, length) != 0 || p[length] != ':') return nullptr;
  return skipBlanks(p + length + 1);
}

bool hasColon(const char* line) { return std::strchr(line, ':') != nullptr; }

// "a, b" read like atof on each side; no comma gives (0, 0).
void readPair(const char* value, float& a, float& b) {
  const char* comma = std::strchr(value, ',');
  if (!comma) {
    a = 0.0f;
    b = 0.0f;
    return;
  }
  a = static_cast<float>(std::atof(value));
  b = static_cast<float>(std::atof(comma + 1));
}

struct FormatName {
  const char* name;
  cocos2d::Texture2D::PixelFormat format;
};

constexpr FormatName kFormats[] = {
    {"RGBA8888", cocos2d::Texture2D::PixelFormat::RGBA8888},
    {"RGBA4444", cocos2d::Texture2D::PixelFormat::RGBA4444},
    {"RGB888", cocos2d::Texture2D::PixelFormat::RGB888},
    {"RGB565", cocos2d::Texture2D::PixelFormat::RGB565},
};

}  // namespace

struct SpriteSheetParser_LibGDX::Sprite {
  const char* name = nullptr;
  bool rotated = false;
  float x = 0, y = 0, w = 0, h = 0;
  float ow = 0, oh = 0, ox = 0, oy = 0;
  bool hasOrig = false;
};

SpriteSheetParser_LibGDX::SpriteSheetParser_LibGDX(const std::string& atlasPath, cocos2d::Texture2D* texture,
                                                   cocos2d::SpriteFrameCache* cache, unsigned /*flags*/)
    : cache_(cache), texture_(texture), atlasPath_(atlasPath) {
  cache_->retain();
  if (texture_) texture_->retain();
}

SpriteSheetParser_LibGDX::~SpriteSheetParser_LibGDX() {
  if (texture_) texture_->release();
  cache_->release();
}

// Cuts the next line out of the buffer (LF, CR or CR LF end a line; so does the end of data)
// and leaves it zero-terminated at line_.
bool SpriteSheetParser_LibGDX::nextLine() {
  if (pending_) {
    pending_ = false;
    return true;
  }
  // data_ carries one extra zero byte past the file, so the last line always has a terminator.
  const size_t end = data_.size() - 1;
  if (cursor_ >= end) return false;
  char* start = data_.data() + cursor_;
  size_t i = cursor_;
  while (i < end && data_[i] != '\n' && data_[i] != '\r') ++i;
  size_t next = i;
  if (next < end) {
    next += (data_[next] == '\r' && next + 1 < end && data_[next + 1] == '\n') ? 2 : 1;
  }
  data_[i] = '\0';
  line_ = start;
  cursor_ = next;
  return true;
}

bool SpriteSheetParser_LibGDX::parse() {
  cocos2d::Data file = cocos2d::FileUtils::getInstance()->getDataFromFile(atlasPath_);
  if (file.isNull() || file.getSize() == 0) return false;
  data_.assign(file.getBytes(), file.getBytes() + file.getSize());
  data_.push_back('\0');
  cursor_ = 0;
  pending_ = false;
  if (!readHeader()) return false;
  readSprites();
  return true;
}

bool SpriteSheetParser_LibGDX::readHeader() {
  const char* page = nullptr;
  while (nextLine()) {
    if (*line_ != '\0') {
      page = line_;
      break;
    }
  }
  if (!page) return false;
  bool followed = false;
  while (nextLine()) {
    if (*line_ == '\0') continue;
    if (!hasColon(line_)) {
      followed = true;
      pending_ = true;
      break;
    }
    followed = true;
    if (const char* value = valueOf(line_, "format")) {
      for (const FormatName& known : kFormats) {
        if (std::strcmp(value, known.name) == 0) format_ = known.format;
      }
    }
  }
  if (!followed) return false;
  return texture_ || loadPageTexture(page);
}

bool SpriteSheetParser_LibGDX::loadPageTexture(const char* pageName) {
  const size_t slash = atlasPath_.find_last_of('/');
  // A sheet named without a directory keeps its page image beside it, in the same search paths.
  const std::string path =
      slash == std::string::npos ? std::string(pageName) : atlasPath_.substr(0, slash) + "/" + pageName;
  const auto previous = cocos2d::Texture2D::getDefaultAlphaPixelFormat();
  cocos2d::Texture2D::setDefaultAlphaPixelFormat(format_);
  cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(path);
  cocos2d::Texture2D::setDefaultAlphaPixelFormat(previous);
  if (!texture) return false;
  texture_ = texture;
  texture_->retain();
  return true;
}

void SpriteSheetParser_LibGDX::readSprites() {
  while (nextLine()) {
    if (*line_ == '\0' || isBlank(*line_)) continue;
    Sprite sprite;
    sprite.name = line_;
    while (nextLine()) {
      if (!isBlank(*line_)) {
        // The next sprite's name (or a stray empty line): hand it back to the outer loop.
        pending_ = *line_ != '\0';
        break;
      }
      if (!hasColon(line_)) break;
      if (const char* v = valueOf(line_, "rotate")) {
        sprite.rotated = std::strcmp(v, "true") == 0;
      } else if (const char* xy = valueOf(line_, "xy")) {
        readPair(xy, sprite.x, sprite.y);
      } else if (const char* size = valueOf(line_, "size")) {
        readPair(size, sprite.w, sprite.h);
      } else if (const char* orig = valueOf(line_, "orig")) {
        readPair(orig, sprite.ow, sprite.oh);
        sprite.hasOrig = true;
      } else if (const char* offset = valueOf(line_, "offset")) {
        readPair(offset, sprite.ox, sprite.oy);
      }
    }
    addFrame(sprite);
  }
}

void SpriteSheetParser_LibGDX::addFrame(const Sprite& sprite) {
  const float ow = sprite.hasOrig ? sprite.ow : sprite.w;
  const float oh = sprite.hasOrig ? sprite.oh : sprite.h;
  const cocos2d::Vec2 offset(sprite.w * 0.5f + sprite.ox - ow * 0.5f, -(sprite.h * 0.5f + sprite.oy - oh * 0.5f));
  auto* frame = new cocos2d::SpriteFrame();
  frame->initWithTexture(texture_, cocos2d::Rect(sprite.x, sprite.y, sprite.w, sprite.h), sprite.rotated, offset,
                         cocos2d::Size(ow, oh));
  cache_->addSpriteFrame(frame, std::string(sprite.name));
  frame->release();
}
