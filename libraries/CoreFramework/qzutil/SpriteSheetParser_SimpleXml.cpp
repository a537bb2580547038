/*
 * Turns the XML parser's events into calls of onTexture and onSprite. startElement fills a sprite
 * record from the attributes, textHandler gathers the text of an open list, and endElement
 * converts that text and, when the sprite itself closes, reports the record. sprite_ and state_
 * carry the progress between these calls, and openList decides from both whether text belongs to a
 * list.
 */
#include "qzutil/SpriteSheetParser_SimpleXml.h"

#include <cstdlib>
#include <cstring>

#include "platform/FileUtils.h"
#include "platform/QuietFileLookups.h"
#include "qzutil/StrUtil.h"

namespace qzutil {

namespace {

const char kXmlSuffix[] = ".xml";
const char kPngSuffix[] = ".png";

std::vector<int32_t> readIntegers(const std::string& text) {
  std::vector<std::string> pieces;
  // Empty pieces are dropped, so doubled spaces add no zeros: "0 1  2" gives 0, 1 and 2.
  StrUtil::split(text, " ", pieces, false);
  std::vector<int32_t> values;
  values.reserve(pieces.size());
  for (const std::string& piece : pieces) values.push_back(std::atoi(piece.c_str()));
  return values;
}

float toFloat(const char* value) { return static_cast<float>(std::atof(value)); }

}  // namespace

bool SpriteSheetParser_SimpleXml::parse(const std::string& file, const ParserCallbacks& callbacks, unsigned flags) {
  cocos2d::SAXParser parser;
  if (!parser.init("UTF-8")) return false;
  SpriteSheetParser_SimpleXml reader(callbacks, flags);
  // The parser is given a pointer to the reader, which has to stay alive until parser.parse
  // returns.
  parser.setDelegator(&reader);
  cocos2d::QuietFileLookups quiet;
  const std::string name = StrUtil::endsWith(file, kXmlSuffix) ? file : file + kXmlSuffix;
  const std::string path = cocos2d::FileUtils::getInstance()->fullPathForFilename(name);
  if (path.empty()) return false;
  return parser.parse(path);
}

SpriteSheetParser_SimpleXml::SpriteSheetParser_SimpleXml(const ParserCallbacks& callbacks, unsigned flags)
    : flags_(flags), callbacks_(callbacks) {}

SpriteSheetParser_SimpleXml::~SpriteSheetParser_SimpleXml() = default;

std::string SpriteSheetParser_SimpleXml::spriteName(const char* raw) const {
  std::string name = raw;
  // The lower-case copy serves only this test. With flags 0 "Hero.PNG" becomes "Hero"; with
  // kFlagKeepPngSuffix it stays as it is, and "Hero" becomes "Hero.png".
  const bool hasPng = StrUtil::endsWith(StrUtil::toLower(name), kPngSuffix);
  if (flags_ & kFlagKeepPngSuffix) {
    if (!hasPng) name += kPngSuffix;
  } else if (hasPng) {
    // sizeof counts the terminating zero, so 5 - 1 = 4 characters are cut.
    name.resize(name.size() - (sizeof(kPngSuffix) - 1));
  }
  return name;
}

void SpriteSheetParser_SimpleXml::startElement(void*, const char* name, const char** atts) {
  if (std::strcmp(name, "TextureAtlas") == 0) {
    state_ = State::TEXTURE_ATLAS;
    TextureData texture;
    // atts alternates names and values and ends with a null, hence the steps of two.
    for (const char** a = atts; a && a[0] && a[1]; a += 2) {
      if (std::strcmp(a[0], "imagePath") == 0)
        texture.imagePath = a[1];
      else if (std::strcmp(a[0], "width") == 0)
        texture.width = std::atoi(a[1]);
      else if (std::strcmp(a[0], "height") == 0)
        texture.height = std::atoi(a[1]);
    }
    // Reported at the opening tag, before the sprites inside it, and without a call to isValid;
    // that check is left to the callback.
    if (callbacks_.onTexture) callbacks_.onTexture(texture);
    return;
  }
  if (std::strcmp(name, "sprite") == 0) {
    state_ = State::SPRITE;
    // A new record for each sprite, so absent attributes keep their defaults instead of the
    // previous sprite's values.
    sprite_ = std::make_unique<SpriteData>();
    for (const char** a = atts; a && a[0] && a[1]; a += 2) {
      const char* key = a[0];
      const char* value = a[1];
      if (std::strcmp(key, "n") == 0)
        sprite_->name = spriteName(value);
      else if (std::strcmp(key, "x") == 0)
        sprite_->x = toFloat(value);
      else if (std::strcmp(key, "y") == 0)
        sprite_->y = toFloat(value);
      else if (std::strcmp(key, "w") == 0)
        sprite_->w = toFloat(value);
      else if (std::strcmp(key, "h") == 0)
        sprite_->h = toFloat(value);
      else if (std::strcmp(key, "oX") == 0)
        sprite_->oX = toFloat(value);
      else if (std::strcmp(key, "oY") == 0)
        sprite_->oY = toFloat(value);
      else if (std::strcmp(key, "oW") == 0)
        sprite_->oW = toFloat(value);
      else if (std::strcmp(key, "oH") == 0)
        sprite_->oH = toFloat(value);
      else if (std::strcmp(key, "r") == 0)
        sprite_->rotated = value[0] == 'y';
    }
    return;
  }
  if (!sprite_) return;
  if (std::strcmp(name, "vertices") == 0)
    state_ = State::VERTICES;
  else if (std::strcmp(name, "verticesUV") == 0)
    state_ = State::VERTICES_UV;
  else if (std::strcmp(name, "triangles") == 0)
    state_ = State::TRIANGLES;
  else
    return;
  // Reached only when one of the three lists opens; it starts with no text from an earlier one.
  text_.clear();
}

std::vector<int32_t>* SpriteSheetParser_SimpleXml::openList() {
  if (!sprite_) return nullptr;
  switch (state_) {
    case State::VERTICES:
      return &sprite_->vertices;
    case State::VERTICES_UV:
      return &sprite_->verticesUV;
    case State::TRIANGLES:
      return &sprite_->triangles;
    default:
      return nullptr;
  }
}

void SpriteSheetParser_SimpleXml::endElement(void*, const char* name) {
  // While a list is open, the end tag of any other element is ignored and the list goes on
  // collecting.
  if (std::vector<int32_t>* list = openList()) {
    const bool closesList = std::strcmp(name, "vertices") == 0 || std::strcmp(name, "verticesUV") == 0 ||
                            std::strcmp(name, "triangles") == 0;
    if (closesList) {
      *list = readIntegers(text_);
      text_.clear();
      // With no list open, textHandler drops the whitespace between the elements.
      state_ = State::SPRITE;
    }
    return;
  }
  if (std::strcmp(name, "sprite") == 0 && sprite_) {
    // The lists are complete only at this end tag. The record is destroyed right after the call,
    // so a callback must copy what it wants to keep.
    if (callbacks_.onSprite) callbacks_.onSprite(*sprite_);
    sprite_.reset();
    state_ = State::NONE;
  }
}

void SpriteSheetParser_SimpleXml::textHandler(void*, const char* s, int len) {
  // Runs are joined before conversion because a number may be cut in two: "1" followed by "2 3"
  // has to read as 12 and 3.
  if (openList() && len > 0) text_.append(s, static_cast<size_t>(len));
}

}  // namespace qzutil
