#pragma once

#include <map>

#include "BackgroundMap/FogVertices.h"
#include "math/Vec2.h"

class FogOfWarLayer;
class FogVertex;

// Base of the per-cell records that searches reset between runs.
class AStarFogBaseObject {
 public:
  virtual ~AStarFogBaseObject() = default;
  virtual void reset() = 0;
};

// One grid cell of an overlay layer: its 13 vertices (retained, most shared with neighbours)
// and the visibility flags the tile and the layer's recalculation set.
class FogOfWarTile : public AStarFogBaseObject {
 public:
  // View distances of the recalculation.
  static constexpr int kViewVisible = 0;
  static constexpr int kViewDiscovered = 1;
  static constexpr int kViewUndiscovered = 2;

  FogOfWarTile() = default;
  FogOfWarTile(const FogOfWarTile&) = delete;
  FogOfWarTile& operator=(const FogOfWarTile&) = delete;
  ~FogOfWarTile() override;

  // Orders cells as the layer stores them: row by row, columns ascending.
  struct LayerOrder {
    bool operator()(const FogOfWarTile* a, const FogOfWarTile* b) const;
  };
  // Cell -> the number that cell gives the shared point.
  using SharedPoints = std::map<FogOfWarTile*, int, LayerOrder>;
  static SharedPoints getSuroundingTiles(int column, int row, int vertex, FogOfWarLayer* layer);
  static void addPairForTileDirectionToMap(SharedPoints& map, int column, int row, int direction, int vertex,
                                           FogOfWarLayer* layer);
  static FogOfWarTile* getNeighbour(int column, int row, int direction, FogOfWarLayer* layer);

  void reset() override;

  const cocos2d::Vec2& getPosition() const { return position_; }
  void setPosition(const cocos2d::Vec2& position) { position_ = position; }
  FogVertex* getFogVertex(int vertex) const;
  void setFogVertex(int vertex, FogVertex* fogVertex);

  int getViewDistance() const { return viewDistance_; }
  void setViewDistance(int distance) { viewDistance_ = distance; }
  bool getDiscovered() const { return discovered_; }
  void setDiscovered(bool discovered);
  bool getAlreadyDiscovered() const { return alreadyDiscovered_; }
  void setAlreadyDiscovered(bool alreadyDiscovered);
  bool getBorderTile() const { return borderTile_; }
  void setBorderTile(bool border);
  bool getSmokeTile() const { return smokeTile_; }
  void setSmokeTile(bool smoke);

  // Recomputes the 13 vertices for the watching player of the application context.
  void refreshColor();

 private:
  cocos2d::Vec2 position_;
  FogVertex* vertices_[FOG_VERTEX_COUNT] = {};
  int viewDistance_ = kViewUndiscovered;
  bool discovered_ = false;
  bool borderTile_ = false;
  bool smokeTile_ = false;
  bool alreadyDiscovered_ = false;
};
