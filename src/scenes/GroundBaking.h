#pragma once

#include <vector>

#include "math/Vec2.h"

namespace cocos2d {
class Sprite;
}

namespace dunefront {

// The level's desert, splatted from its weight map and ground images with the level's tile and
// sprite layers over it, baked into a few render-texture pieces that the map shows at z -2.
// One frame of the game loading; the loading scene takes it over.
class GroundBaking {
 public:
  static constexpr int kPieceTag = 1433;
  static constexpr int kMapZOrder = -2;

  // Retained pieces in map coordinates; empty, with a log line, when the level or its ground
  // images are missing (the map then draws without a ground).
  static std::vector<cocos2d::Sprite*> doBackgroundTextureLoading(int levelId);
  // The size of one piece for a ground of wPx x hPx: whole parts of at most a quarter of the
  // largest render buffer.
  static cocos2d::Vec2 getGroundTextureSize(int widthPx, int heightPx);
  // The hex steps of the last bake ("TileSelection" frame), as the loading scene keeps them.
  static float rowStep();
  static float columnStep();
};

}  // namespace dunefront
