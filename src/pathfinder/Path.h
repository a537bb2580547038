#pragma once

#include <vector>

#include "base/Ref.h"

class AiData;
class HexMap;
class HexTile;
class Unit;

// The tiles one unit walks to reach a destination, their total cost and the state of their
// markers on the map. The start tile is never stored. Walking consumes tiles from the front;
// consumed tiles stay in the array.
class Path : public cocos2d::Ref {
 public:
  // Marker styles of HexTile::select.
  static constexpr int kStepMarker = 2;
  static constexpr int kGoalMarker = 3;
  static constexpr int kDangerGoalMarker = 4;
  // Cost and size of "no candidate yet" in near-target mode; paths costing this much never win.
  static constexpr int kNoCandidate = 10000;

  // Each returns a new autoreleased path, never null; the start is the unit's map position.
  static Path* createPathToTargetUnit(Unit* unit, Unit* target);
  static Path* createPathToTargetUnit(Unit* unit, Unit* target, int targetRadius);
  static Path* createPathToTargetTile(Unit* unit, int x, int y, bool exactTarget, bool playerView, bool ignoreUnits,
                                      int targetRadius, bool allowImpassable);
  static Path* createPathToTargetTile(Unit* unit, int x, int y, bool exactTarget, bool playerView, bool ignoreUnits,
                                      AiData* aiData, bool avoidEnemies, int targetRadius, bool allowImpassable,
                                      bool checkTarget);
  static Path* createPathWithStartTileToTargetTile(Unit* unit, int startX, int startY, int targetX, int targetY,
                                                   bool exactTarget, AiData* aiData, bool playerView);
  static Path* createEmptyPath(Unit* unit);

  ~Path() override;

  bool initPathToTargetTile(Unit* unit, int startX, int startY, int targetX, int targetY, bool exactTarget,
                            bool playerView, bool ignoreUnits, AiData* aiData, int targetRadius, bool allowImpassable,
                            bool avoidEnemies, bool checkTarget);
  bool initEmptyPath(Unit* unit);

  int getPathCost() const { return pathCost_; }
  bool getHasPath() const { return hasPath_; }
  // Tiles not yet walked.
  int getPathSize() const;
  // The remaining tiles, or null when none remain.
  HexTile* const* getPathData() const;
  HexTile* front() const { return getTileAt(0); }
  // The i-th remaining tile, or null when i is not below getPathSize().
  HexTile* getTileAt(int i) const;
  // The last stored tile; null for a path without tiles.
  HexTile* getTargetTile() const;
  // False for a path without tiles.
  bool getHasUnitAtTarget() const;
  bool getIsMarked() const { return marked_; }
  bool getEndOccupied() const { return endOccupied_; }
  Unit* getUnit() const { return unit_; }

  void popFront();
  void popBack();
  void addTile(int x, int y);
  void markPath();
  void unmarkPath();
  void unmarkTile(HexTile* tile, bool isLast);

 private:
  Path() = default;

  void initExact(int startX, int startY, int targetX, int targetY, bool playerView, bool ignoreUnits, AiData* aiData,
                 bool allowImpassable, bool avoidEnemies, bool checkTarget);
  void initNearTarget(int startX, int startY, int targetX, int targetY, bool playerView, bool ignoreUnits,
                      AiData* aiData, int targetRadius, bool allowImpassable, bool avoidEnemies, bool checkTarget);
  // Looks the pairs up on the map; a pair without a tile empties the path. False then.
  bool storeTiles(const std::vector<int>& pairs);
  void clearTiles();
  void warnAirplane();
  int goalStyle(HexTile* last) const;

  Unit* unit_ = nullptr;
  int pathCost_ = 0;
  bool hasPath_ = false;
  std::vector<HexTile*> tiles_;
  bool marked_ = false;
  bool endOccupied_ = false;
  int frontIndex_ = 0;
  HexMap* map_ = nullptr;
};
