#pragma once

#include <memory>

#include "LogCapture.h"
#include "MapFixture.h"
#include "base/Types.h"
#include "math/Mat4.h"

namespace cocos2d {
class Node;
}

class HexMap;

namespace maptest {

// A battlefield drawn into the shared offscreen window: every test ends with no GL error and no
// array buffer left bound.
class MapPixelFixture : public battlefield::MapFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Upright, scaled to fit the window and moved to its lower left corner.
  void fitIntoWindow(HexMap* map, float scale);
  // Clears to colour, visits each node with its parent's world transform and renders.
  void drawFrame(const cocos2d::Color4F& clear, std::initializer_list<cocos2d::Node*> nodes);
  // The window pixel under a point of the map.
  cocos2d::Color4B pixelOnMap(HexMap* map, const cocos2d::Vec2& mapPoint) const;
  cocos2d::Color4B pixelAtTile(HexMap* map, int x, int y) const;
  cocos2d::Color4B pixel(int x, int y) const;

  std::unique_ptr<dftest::LogCapture> logs_;
};

}  // namespace maptest
