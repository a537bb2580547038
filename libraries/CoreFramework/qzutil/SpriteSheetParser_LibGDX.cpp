/*
 * Reads an atlas text line by line and adds a frame to the cache for each sprite block. parse
 * loads the file, then readHeader consumes the page lines and makes sure there is a texture, and
 * only then readSprites runs, because addFrame needs texture_. Both stages share the position in
 * lines_, and a line that belongs to the next step is put back with unread.
 */
#include "qzutil/SpriteSheetParser_LibGDX.h"

#include <cstdlib>
#include <cstring>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace {

using cocos2d::TextLineReader;

// The value behind "key:" on a line, or false when the line holds another key. The key must be
// followed directly by the colon; blanks before the key and after the colon are skipped.
bool valueOf(std::string_view line, const char* key, std::string& value) {
  std::string_view k, v;
  if (!TextLineReader::splitKeyValue(line, k, v) || k != key) return false;
  value = std::string(v);
  return true;
}

bool hasColon(std::string_view line) { return line.find(':') != std::string_view::npos; }

// "a, b" read like atof on each side; no comma gives (0, 0).
void readPair(const std::string& value, float& a, float& b) {
  const size_t comma = value.find(',');
  if (comma == std::string::npos) {
    a = 0.0f;
    b = 0.0f;
    return;
  }
  a = static_cast<float>(std::atof(value.c_str()));
  b = static_cast<float>(std::atof(value.c_str() + comma + 1));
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
  std::string name;
  bool rotated = false;
  float x = 0, y = 0, w = 0, h = 0;
  float ow = 0, oh = 0, ox = 0, oy = 0;
  // Tells a missing orig line from one that reads 0, 0; addFrame falls back to the sprite's size
  // only when the line is missing.
  bool hasOrig = false;
};

SpriteSheetParser_LibGDX::SpriteSheetParser_LibGDX(const std::string& atlasPath, cocos2d::Texture2D* texture,
                                                   cocos2d::SpriteFrameCache* cache, unsigned /*flags*/)
    : cache_(cache), texture_(texture), atlasPath_(atlasPath) {
  // The cache must not be null here. The texture may be, and loadPageTexture then takes the
  // reference that the destructor releases.
  cache_->retain();
  if (texture_) texture_->retain();
}

SpriteSheetParser_LibGDX::~SpriteSheetParser_LibGDX() {
  if (texture_) texture_->release();
  cache_->release();
}

bool SpriteSheetParser_LibGDX::parse() {
  cocos2d::Data file = cocos2d::FileUtils::getInstance()->getDataFromFile(atlasPath_);
  if (file.isNull() || file.getSize() == 0) return false;
  text_.assign(reinterpret_cast<const char*>(file.getBytes()), static_cast<size_t>(file.getSize()));
  lines_ = std::make_unique<TextLineReader>(text_);
  if (!readHeader()) return false;
  readSprites();
  return true;
}

bool SpriteSheetParser_LibGDX::readHeader() {
  std::string page;
  std::string_view line;
  while (lines_->next(line)) {
    if (!line.empty()) {
      page = std::string(line);
      break;
    }
  }
  if (page.empty()) return false;
  // Stays false when only empty lines come after the page name, and the header then counts as
  // incomplete.
  bool followed = false;
  while (lines_->next(line)) {
    if (line.empty()) continue;
    followed = true;
    if (!hasColon(line)) {
      // A line without a colon is the first sprite's name, so it goes back for readSprites.
      lines_->unread();
      break;
    }
    std::string value;
    if (valueOf(line, "format", value)) {
      for (const FormatName& known : kFormats) {
        // A name outside the table leaves format_ at its RGBA8888 default.
        if (value == known.name) format_ = known.format;
      }
    }
  }
  if (!followed) return false;
  return texture_ || loadPageTexture(page);
}

bool SpriteSheetParser_LibGDX::loadPageTexture(const std::string& pageName) {
  const size_t slash = atlasPath_.find_last_of('/');
  // A sheet named without a directory keeps its page image beside it, in the same search paths.
  const std::string path = slash == std::string::npos ? pageName : atlasPath_.substr(0, slash) + "/" + pageName;
  const auto previous = cocos2d::Texture2D::getDefaultAlphaPixelFormat();
  // This default is shared by other texture loads, so it is changed only around addImage and
  // restored before the result is checked, which covers a failed load too.
  cocos2d::Texture2D::setDefaultAlphaPixelFormat(format_);
  cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(path);
  cocos2d::Texture2D::setDefaultAlphaPixelFormat(previous);
  if (!texture) return false;
  texture_ = texture;
  texture_->retain();
  return true;
}

void SpriteSheetParser_LibGDX::readSprites() {
  std::string_view line;
  while (lines_->next(line)) {
    // Skips property lines left over from a block that ended early, so they are not taken for
    // sprite names.
    if (line.empty() || TextLineReader::startsWithBlank(line)) continue;
    Sprite sprite;
    sprite.name = std::string(line);
    while (lines_->next(line)) {
      if (!TextLineReader::startsWithBlank(line)) {
        // The next sprite's name (or a stray empty line): hand it back to the outer loop.
        if (!line.empty()) lines_->unread();
        break;
      }
      // Ends the block without unread: this line is dropped, and the outer loop skips the indented
      // lines after it.
      if (!hasColon(line)) break;
      std::string value;
      if (valueOf(line, "rotate", value)) {
        sprite.rotated = value == "true";
      } else if (valueOf(line, "xy", value)) {
        readPair(value, sprite.x, sprite.y);
      } else if (valueOf(line, "size", value)) {
        readPair(value, sprite.w, sprite.h);
      } else if (valueOf(line, "orig", value)) {
        readPair(value, sprite.ow, sprite.oh);
        sprite.hasOrig = true;
      } else if (valueOf(line, "offset", value)) {
        readPair(value, sprite.ox, sprite.oy);
      }
    }
    // Reached however the block ended, even by the end of the text, so the last sprite gets its
    // frame too.
    addFrame(sprite);
  }
}

void SpriteSheetParser_LibGDX::addFrame(const Sprite& sprite) {
  const float ow = sprite.hasOrig ? sprite.ow : sprite.w;
  const float oh = sprite.hasOrig ? sprite.oh : sprite.h;
  // Centre of the trimmed image relative to the centre of the original, y upwards. For size 20, 10
  // with orig 30, 30 and offset 2, 8 it is (10 + 2 - 15, -(5 + 8 - 15)) = (-3, 2).
  const cocos2d::Vec2 offset(sprite.w * 0.5f + sprite.ox - ow * 0.5f, -(sprite.h * 0.5f + sprite.oy - oh * 0.5f));
  auto* frame = new cocos2d::SpriteFrame();
  frame->initWithTexture(texture_, cocos2d::Rect(sprite.x, sprite.y, sprite.w, sprite.h), sprite.rotated, offset,
                         cocos2d::Size(ow, oh));
  cache_->addSpriteFrame(frame, sprite.name);
  // The cache holds its own reference by now, so the one from new is given up.
  frame->release();
}
