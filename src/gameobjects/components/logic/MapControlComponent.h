#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"
#include "math/Vec2.h"

class HexMap;
class HexTile;
class TaskData;
class Unit;

// The map's reading of the touch tasks: a tap goes to the tile's unit or the selected unit (or a
// waiting global ability), drags scroll the map and glide on, pinches zoom it within bounds.
// A mission script can restrict taps to a list of tiles.
class MapControlComponent : public ObjectComponent {
 public:
  static constexpr int GLIDE_ACTION_TAG = 2;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void handleTask(const TaskData& task) override;

  bool findBlockingTile(HexTile* tile) const;
  int getAnzBlockingTiles() const { return static_cast<int>(blockingTiles.size()); }
  cocos2d::Vec2 getLastScrollDelta() const { return lastScrollDelta; }

 private:
  void handleTap(HexTile* tile, const cocos2d::Vec2& tileCoordinates, const cocos2d::Vec2& rawCoordinates);
  void handleTouchReleased(int x, int y);
  void handleMapLongPress(const TaskData& task);
  void handleLongPress(const TaskData& task, HexTile* tile);
  void handleZoom(const TaskData& task);
  void handleScroll(const TaskData& task);
  void handleScrollEnded();
  bool offerTileToGlobalAbility(HexTile* tile);
  Unit* candidateFor(HexTile* tile, Unit* selected) const;

  HexMap* map = nullptr;
  std::vector<HexTile*> blockingTiles;
  cocos2d::Vec2 lastScrollDelta;
};
