#pragma once

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class Path;
class Unit;

// Plans the move of its selected unit from taps on map tiles: the first tap on a reachable tile
// marks a path and previews its fuel, a second tap on the same tile starts the move, a tap on a
// friendly transporter that can carry the unit boards it.
class HandleNewMapSelection : public ObjectComponent {
 public:
  HandleNewMapSelection() = default;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void handleTask(const TaskData& task) override;
  void removeThisComponent() override { map = nullptr; }

  void clearLastTarget();
  void saveLastTile(int x, int y);
  Path* prepareNewPath(int unused1, int unused2, int x, int y);
  void resetState() { setLastTile(-1, -1); }

  int getLastTileX() const { return lastTileX; }
  int getLastTileY() const { return lastTileY; }

 private:
  void handleNewMapSelection(int x, int y);
  bool tapUsedByTileComponent();
  bool boardTransporter(int x, int y);
  bool isInAttackMode() const;
  bool isSelected() const;
  void endPathPreview();
  void setLastTile(int x, int y) {
    lastTileX = x;
    lastTileY = y;
  }

  Unit* unit = nullptr;
  int lastTileX = -1;
  int lastTileY = -1;
  HexMap* map = nullptr;
};
