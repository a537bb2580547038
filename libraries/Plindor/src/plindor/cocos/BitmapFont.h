#pragma once

#include <map>
#include <string>

#include "base/Ref.h"
#include "plindor/cocos/BitmapFontSpriteFrameCache.h"
#include "plindor/ui/CCPtr.h"

namespace cocos2d {
class SpriteFrame;
class Texture2D;
}  // namespace cocos2d

namespace plindor {

// A font whose glyphs are sprite frames of one sheet, named "<prefix>_<character>", so several
// fonts and inline images can share a sheet. Characters that cannot stand in a frame name go
// through the character mapping ("." is "period").
class BitmapFont : public cocos2d::Ref {
 public:
  using CharacterMapping = std::map<int32_t, std::string>;

  // Null when the sheet cannot be loaded.
  static BitmapFont* create(const std::string& sheet, cocos2d::Texture2D* texture);

  BitmapFont();
  ~BitmapFont() override;

  bool parseSpriteSheet(const std::string& sheet, cocos2d::Texture2D* texture);

  void addCharacterMapping(int32_t character, const std::string& word) { _mapping[character] = word; }
  void setCharacterMapping(const CharacterMapping& mapping) { _mapping = mapping; }
  const CharacterMapping& getCharacterMapping() const { return _mapping; }

  void setBaselineOffset(float offset) { _baselineOffset = offset; }
  float getBaselineOffset() const { return _baselineOffset; }
  void setCharacterSpacing(float spacing) { _characterSpacing = spacing; }
  float getCharacterSpacing() const { return _characterSpacing; }
  // Kept for callers; nothing here lays out more than one line.
  void setLineSpacing(float spacing) { _lineSpacing = spacing; }
  float getLineSpacing() const { return _lineSpacing; }

  void setWhitespaceSize(int32_t character, float size) { _whitespaceSizes[character] = size; }
  void setWhitespaceSize(float size) { _defaultWhitespaceSize = size; }
  float getWhitespaceSize(int32_t character) const;

  // Drops every frame; the texture, mapping and metrics stay.
  void clear();

  BitmapFontSpriteFrameCache* getSpriteFrameCache() const { return _cache.get(); }
  cocos2d::Texture2D* getTexture() const { return _texture.get(); }

  std::string makeFrameName(const std::string& prefix, int32_t character) const;
  cocos2d::SpriteFrame* findFrameForCharacter(const std::string& prefix, int32_t character) const;
  cocos2d::SpriteFrame* findFrame(const std::string& name) const;

  // Decodes one UTF-8 character of a NUL-terminated text; answers its length in bytes (0 at
  // the end). A sequence cut short by the terminator ends before it, so it is never passed.
  static int parseCharacter(const char* text, int32_t& character);

 private:
  CharacterMapping _mapping;
  std::map<int32_t, float> _whitespaceSizes;
  float _defaultWhitespaceSize = 1.0f;
  float _baselineOffset = 0.0f;
  float _characterSpacing = 0.0f;
  float _lineSpacing = 0.0f;
  ui::CCPtr<BitmapFontSpriteFrameCache> _cache;
  ui::CCPtr<cocos2d::Texture2D> _texture;
};

}  // namespace plindor
