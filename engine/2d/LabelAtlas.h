#pragma once

#include <string>
#include <vector>

#include "2d/LabelProtocol.h"
#include "2d/Node.h"
#include "base/Types.h"
#include "math/Rect.h"
#include "renderer/QuadCommand.h"

namespace cocos2d {

class Texture2D;

// A string drawn from a character map: a texture of equal cells, row by row from the top-left, the cell
// of character c being c − startChar. Item sizes are in points (a cell is item × content scale pixels).
// The content size is the number of characters × the item width by the item height; a character with
// no cell in the map leaves its place empty. A character map packed into a sheet's page (see
// TextureCache::getImageRegion) draws from that part of the page.
class LabelAtlas : public Node, public LabelProtocol {
 public:
  // Null when the character map cannot be loaded or the item size is not positive.
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            int startCharMap);
  static LabelAtlas* create(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight,
                            int startCharMap);

  bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startCharMap);
  bool initWithString(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
  // The character map is the part of texture at mapInPixels (y down from the top-left corner).
  bool initWithString(const std::string& text, Texture2D* texture, const Rect& mapInPixels, int itemWidth,
                      int itemHeight, int startCharMap);

  void setString(const std::string& text) override;
  const std::string& getString() const override { return _string; }

  Texture2D* getTexture() const { return _texture; }
  int getItemWidth() const { return _itemWidth; }
  int getItemHeight() const { return _itemHeight; }
  const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }

  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const { return _blendFunc; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  LabelAtlas() = default;
  ~LabelAtlas() override;

  void updateAtlasValues();
  void updateColor() override;

  std::string _string;
  Texture2D* _texture = nullptr;
  int _itemWidth = 0;
  int _itemHeight = 0;
  int _startChar = 0;
  Rect _mapInPixels;
  std::vector<V3F_C4B_T2F_Quad> _quads;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  QuadCommand _quadCommand;
};

}  // namespace cocos2d
