/*
 * Loads a sheet's glyph frames into the font's own cache and finds them by name. A lookup turns a
 * character code into a frame name through the mapping, then asks the cache for that name.
 * parseCharacter supplies such codes by decoding UTF-8 text one character at a time and uses no
 * font state.
 */
#include "plindor/cocos/BitmapFont.h"

#include <new>

#include "2d/SpriteFrame.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/Texture2D.h"

namespace plindor {

namespace {

const BitmapFont::CharacterMapping& defaultMapping() {
  static const BitmapFont::CharacterMapping mapping = {
      {0x2E, "period"}, {0x3A, "colon"},   {0x2C, "comma"}, {0x3D, "equal"}, {0x2D, "minus"},
      {0x2B, "plus"},   {0x25, "percent"}, {0x2F, "slash"}, {0xD7, "x"},     {0x221E, "infinite"},
  };
  return mapping;
}

}  // namespace

BitmapFont* BitmapFont::create(const std::string& sheet, cocos2d::Texture2D* texture) {
  auto* font = new (std::nothrow) BitmapFont();
  if (!font) return nullptr;
  if (!font->parseSpriteSheet(sheet, texture)) {
    // Not autoreleased yet, so the font can be deleted directly.
    delete font;
    return nullptr;
  }
  font->autorelease();
  return font;
}

// The shared default mapping is copied, so addCharacterMapping changes this font only.
BitmapFont::BitmapFont() : _mapping(defaultMapping()), _cache(BitmapFontSpriteFrameCache::create()) {}

BitmapFont::~BitmapFont() = default;

bool BitmapFont::parseSpriteSheet(const std::string& sheet, cocos2d::Texture2D* texture) {
  _texture = nullptr;
  // Old frames go before the new sheet loads, so names from the previous sheet cannot linger
  // beside the new ones.
  _cache->removeSpriteFrames();
  _texture = texture;
  return qzutil::SpriteSheetParser::loadSpriteSheet(sheet, texture, _cache.get(), 0);
}

float BitmapFont::getWhitespaceSize(int32_t character) const {
  const auto it = _whitespaceSizes.find(character);
  return it == _whitespaceSizes.end() ? _defaultWhitespaceSize : it->second;
}

void BitmapFont::clear() { _cache->removeSpriteFrames(); }

std::string BitmapFont::makeFrameName(const std::string& prefix, int32_t character) const {
  std::string name;
  if (!prefix.empty()) name = prefix + "_";
  const auto it = _mapping.find(character);
  if (it != _mapping.end()) {
    name += it->second;
  } else {
    // With prefix "big", an unmapped 'A' gives "big_A", while '.' is mapped and gives
    // "big_period". Only the low byte of an unmapped code is used.
    name += static_cast<char>(character & 0xFF);
  }
  return name;
}

cocos2d::SpriteFrame* BitmapFont::findFrameForCharacter(const std::string& prefix, int32_t character) const {
  return findFrame(makeFrameName(prefix, character));
}

cocos2d::SpriteFrame* BitmapFont::findFrame(const std::string& name) const {
  return _cache->getSpriteFrameByName(name);
}

int BitmapFont::parseCharacter(const char* text, int32_t& character) {
  character = 0;
  if (!text || *text == '\0') return 0;
  const auto lead = static_cast<uint8_t>(text[0]);
  if (lead < 0x80) {
    character = lead;
    return 1;
  }
  // The leading one bits of the first byte give the length. For 0xC3 0x97, count is 2, the lead
  // keeps 0xC3 & 0x1F = 3, and (3 << 6) | 0x17 = 0xD7, which the default mapping names "x".
  int count = 0;
  while (count < 8 && (lead & (0x80u >> count))) ++count;
  // 0x80..0xBF announce one byte: their low six bits are the value.
  int32_t value = lead & (0xFF >> (count + 1));
  for (int i = 1; i < count; ++i) {
    const auto next = static_cast<uint8_t>(text[i]);
    // Cut short by the terminator: the lead byte alone, so the walk goes on to the end.
    if (next == 0) {
      character = lead & (0xFF >> (count + 1));
      return 1;
    }
    value = (value << 6) | (next & 0x3F);
  }
  character = value;
  return count;
}

}  // namespace plindor
