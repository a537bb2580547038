#pragma once

#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class __Array;
}

class HexMap;
class HexTile;
class Player;
class Unit;

// Keeps the tiles a unit sees under "unit.sightrange" and lifts its player's fog of war on them:
// each tile counts the player's units that see it, so a tile clears while any of them does.
class CalculateSightRange : public ObjectComponent {
 public:
  // Fog-cell alpha of a tile no unit sees any more, and of the tile a unit stands on.
  static constexpr uint8_t kFoggedAlpha = 178;
  static constexpr uint8_t kOwnTileAlpha = 148;

  ~CalculateSightRange() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  // Forgets the tiles seen so far (re-fogging them for the last owner unless keepOldFog), then,
  // unless clearOnly, looks again from where the unit stands.
  void updateFogOfWar(bool keepOldFog, bool clearOnly);
  // Not carried, on a map position and alive.
  bool isOnMap() const;
  cocos2d::__Array* getSightTiles() const { return sightTiles_; }

 private:
  void seeTile(HexTile* tile);
  static void setFogAlpha(HexTile* tile, uint8_t alpha);

  Unit* unit_ = nullptr;
  cocos2d::__Array* sightTiles_ = nullptr;
  HexMap* map_ = nullptr;
  Player* lastPlayer_ = nullptr;
};
