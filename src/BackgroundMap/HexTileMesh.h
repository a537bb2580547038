#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Types.h"
#include "renderer/CustomCommand.h"

namespace cocos2d {
class ActionInterval;
class FiniteTimeAction;
}  // namespace cocos2d

class HexMap;
class HexTile;

// One side of one tile on an area's outline: the side facing the neighbour in that direction.
struct TileEdge {
  int direction = 0;
  HexTile* tile = nullptr;
};

// A soft band along the outline of a connected area of tiles, strong at the outline and fading
// inwards, drawn as one triangle strip once around the area. The area is the set of tiles marked
// as within the current interaction range; the list only says where to start looking.
class HexTileMesh : public cocos2d::Node {
 public:
  // Autoreleased; null for fewer than two tiles, or an outline that is not one closed loop
  // (a hole, several parts). With relative set, positions are taken from the centre tile's.
  static HexTileMesh* createWithRange(const std::vector<HexTile*>& tiles, const cocos2d::Color4B& color1,
                                      const cocos2d::Color4B& color2, float width, HexTile* centre, bool relative);

  ~HexTileMesh() override;

  // Takes out of the list the edge that continues the outline after edge: one on the same tile
  // turned to sameTileDirection, or one on the neighbour (in neighbourDirection) turned to
  // neighboursDirection. Null when there is none.
  static TileEdge* getNextEdge(std::vector<TileEdge*>& edges, const TileEdge* edge, int sameTileDirection,
                               int neighbourDirection, int neighboursDirection);

  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
  void drawCommand();

  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override { return static_cast<GLubyte>(opacity_); }
  void setColor(const cocos2d::Color3B&) override {}
  const cocos2d::Color3B& getColor() const override { return cocos2d::Color3B::BLACK; }
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  cocos2d::ActionInterval* fadeIn(float seconds) const;
  cocos2d::ActionInterval* fadeOut(float seconds) const;
  cocos2d::ActionInterval* fadeOutAndRemove(float seconds);
  void removeMesh();

  const std::vector<cocos2d::V2F_C4B>& getVertices() const { return vertices_; }
  int getVertexCount() const { return static_cast<int>(vertices_.size()); }
  float getInnerRatio() const { return innerRatio_; }

 protected:
  HexTileMesh();

 private:
  bool initWithRange(const std::vector<HexTile*>& tiles, const cocos2d::Color4B& color1, const cocos2d::Color4B& color2,
                     float width, HexTile* centre, bool relative);
  // The chain of outline edges, clockwise from an edge facing direction 0; empty on failure.
  static std::vector<TileEdge> walkOutline(const std::vector<HexTile*>& tiles);
  cocos2d::Vec2 edgeEnd(const TileEdge& edge, const cocos2d::Vec2& origin) const;

  std::vector<cocos2d::V2F_C4B> vertices_;
  cocos2d::Color4B outlineColor_;
  cocos2d::Color4B innerColor_;
  cocos2d::CustomCommand renderCommand_;
  int fullOpacity_ = 0;
  int innerOpacity_ = 0;
  int opacity_ = 0;
  float innerRatio_ = 0;
  HexMap* map_ = nullptr;
};
