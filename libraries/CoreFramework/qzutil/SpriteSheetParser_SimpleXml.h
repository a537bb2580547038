#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/SAXParser.h"

namespace qzutil {

// Reads the simple XML sheet layout: one TextureAtlas element holding sprite elements, each
// optionally carrying a polygon outline (vertices, verticesUV, triangles). It only reports what
// it reads; what becomes of it is up to the callbacks.
class SpriteSheetParser_SimpleXml : public cocos2d::SAXDelegator {
 public:
  // Bit 0 of the flags: sprite names keep (or gain) ".png" instead of losing it.
  static constexpr unsigned kFlagKeepPngSuffix = 1u;

  struct TextureData {
    std::string imagePath;
    int32_t width = 0;
    int32_t height = 0;
    bool isValid() const { return !imagePath.empty() && width > 0 && height > 0; }
  };

  struct SpriteData {
    std::string name;
    float x = 0, y = 0, w = 0, h = 0;
    float oW = 0, oH = 0, oX = 0, oY = 0;
    bool rotated = false;
    std::vector<int32_t> vertices;
    std::vector<int32_t> verticesUV;
    std::vector<int32_t> triangles;
    bool isValid() const { return !name.empty() && x >= 0 && y >= 0 && w > 0 && h > 0; }
    bool isPolygonSprite() const { return !vertices.empty() && !verticesUV.empty() && !triangles.empty(); }
  };

  struct ParserCallbacks {
    std::function<void(const TextureData&)> onTexture;
    std::function<void(const SpriteData&)> onSprite;
  };

  // ".xml" is appended unless the name ends with it. True when the document was well formed.
  static bool parse(const std::string& file, const ParserCallbacks& callbacks, unsigned flags);

  SpriteSheetParser_SimpleXml(const ParserCallbacks& callbacks, unsigned flags);
  ~SpriteSheetParser_SimpleXml() override;

  void startElement(void* ctx, const char* name, const char** atts) override;
  void endElement(void* ctx, const char* name) override;
  void textHandler(void* ctx, const char* s, int len) override;

 private:
  enum class State { NONE, TEXTURE_ATLAS, SPRITE, VERTICES, VERTICES_UV, TRIANGLES };

  std::string spriteName(const char* raw) const;
  std::vector<int32_t>* openList();

  unsigned flags_;
  ParserCallbacks callbacks_;
  std::unique_ptr<SpriteData> sprite_;
  State state_ = State::NONE;
  // Text of a list element may arrive in several runs; it is read when the element closes.
  std::string text_;
};

}  // namespace qzutil
