#include "TinyLevelWorld.h"

#include "2d/Scene.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"

namespace switchtest {

void TinyLevelWorld::useLevel(int width, int height, const std::vector<std::pair<Spot, int>>& terrain) {
  std::vector<std::vector<int>> rows(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width), kSand));
  for (const auto& [at, category] : terrain) rows[static_cast<size_t>(at.y)][static_cast<size_t>(at.x)] = category;
  if (map() != nullptr) map()->removeFromParent();
  HexMap* built = buildTinyMap(width, height, rows);
  ASSERT_NE(built, nullptr);
  cocos2d::Director::getInstance()->getRunningScene()->addChild(built);
  // The replaced map and whatever hung on it go with this frame's pool.
  frame();
  revealAll(true);
}

}  // namespace switchtest
