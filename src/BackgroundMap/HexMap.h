#pragma once

#include <string>
#include <vector>

#include "BackgroundMap/DecoyData.h"
#include "BackgroundMap/TileSearchFacts.h"
#include "base/Types.h"
#include "gameobjects/GameObject.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace cocos2d {
class Action;
class DrawNode;
class LabelAtlas;
class Sprite;
}  // namespace cocos2d

namespace dunefront {
class LevelData;
}

class Context;
class FogOfWarLayer;
class HexTile;
class MapBorder;
class MapControlComponent;
class PlayerTouchInputComponent;
class Player;
class Unit;

// The level's grid of hex tiles and everything drawn in map space. Rows are offset: row y lies
// above row y - 1 and odd rows are shifted right by half a tile. The map owns its tiles (as
// children of its tile layer) and keeps them in a flat grid indexed x + y * width.
class HexMap : public GameObject {
 public:
  // The map of the running match; set by initWithTileset, cleared when that map dies.
  static HexMap* currentMap;

  // Map layers that the map itself uses.
  static constexpr int LAYER_GROUND_UNITS = 7;
  static constexpr int LAYER_LANDED_AIRCRAFT = 10;
  static constexpr int LAYER_FLYING_AIRCRAFT = 12;
  static constexpr int LAYER_SANDSTORM = 16;
  static constexpr int LAYER_FOG = 17;
  static constexpr int LAYER_MAP_BORDER = 25;
  static constexpr int LAYER_MAP_MARKERS = 26;
  static constexpr float kMapRotation = 10.0f;

  // Autoreleased, or null when the map cannot be built. The tileset name is not used.
  static HexMap* createWithTileset(const std::string& tileset, int levelId, Context* context);

  ~HexMap() override;

  bool initWithTileset(const std::string& tileset, int levelId, Context* context);

  HexTile* getTile(int x, int y) const;
  void setTile(HexTile* tile, int x, int y);
  int getTileCost(int x, int y, Unit* unit) const;
  // The searches' dense copy of the tiles, kept current by setTile and by the tiles themselves.
  const TileSearchFacts& getSearchFacts() const { return searchFacts_; }
  // Called by a tile of this map when what the copy holds of it changed.
  void refreshSearchFacts(const HexTile* tile);

  int getMapWidth() const { return mapWidth_; }
  int getMapHeight() const { return mapHeight_; }
  cocos2d::Size getMapTileSize() const {
    return cocos2d::Size(static_cast<float>(mapWidth_), static_cast<float>(mapHeight_));
  }
  int getLevelId() const { return levelId_; }

  // Geometry.
  float getTileRadius() const { return tileRadius_; }
  float getTileHeight() const { return tileHeight_; }
  float getRowHeight() const { return rowHeight_; }
  float getTileWidth() const { return tileWidth_; }
  float getHalfTileWidth() const { return halfTileWidth_; }
  float getExtraTileHeight() const { return extraTileHeight_; }
  float getUpperStraightEdge() const { return upperStraightEdge_; }
  float getDoubleRowHeight() const { return doubleRowHeight_; }
  void calculateTileDimensions(float radius, float spriteWidth);

  cocos2d::Vec2 getPixelCoordinates(float x, float y) const;
  cocos2d::Vec2 getTileCoordinates(float px, float py) const;
  static float getTriangleArea(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c);
  static bool isPointInTriangle(const cocos2d::Vec2& p, const cocos2d::Vec2& a, const cocos2d::Vec2& b,
                                const cocos2d::Vec2& c);

  // Placement at the z-order of (x, y, layer).
  void addOnTile(int x, int y, cocos2d::Node* node, int layer);
  void addOnTile(HexTile* tile, cocos2d::Node* node, int layer);
  void addObjectOnTile(int x, int y, cocos2d::Node* node, int layer);
  void addObjectOnTile(HexTile* tile, cocos2d::Node* node, int layer);
  int calculateZOrderForTile(int x, int y, int layer) const;

  static int getOppositDirection(int direction);

  // Tile sets.
  std::vector<HexTile*> getTilesInRadius(HexTile* tile, int radius, bool includeCentre) const;
  std::vector<HexTile*> getTilesInLine(HexTile* tile, int count, int faceDirection, bool includeCentre) const;
  std::vector<HexTile*> getTilesInLineAndOrder(HexTile* tile, int count, int faceDirection, bool includeCentre) const;
  std::vector<HexTile*> getTilesFromTo(HexTile* from, HexTile* to) const;
  void getAllBorderingTilesOfSameType(HexTile* tile, std::vector<HexTile*>& list) const;

  // Grid lines.
  void drawGrid(const cocos2d::Color4F& color, float lineWidth);
  void showGrid(bool visible);
  cocos2d::DrawNode* getGrid() const { return grid_; }

  cocos2d::Vec2 getGroundTextureSize(int widthPx, int heightPx) const;

  // Fog of war.
  void setAreaHasFogOfWar(Player* player, int x, int y, int radius, bool fog, bool fade);
  void recalculateFogOfWar();

  FogOfWarLayer* getFogOfWarLayer() const { return fogLayer_; }
  FogOfWarLayer* getSandstormLayer() const { return sandstormLayer_; }
  FogOfWarLayer* getSandstormShadowLayer() const { return nullptr; }
  MapBorder* getMapBorder() const { return mapBorder_; }
  cocos2d::Node* getHexTileMarkerBatchNode() const { return markerNode_; }
  cocos2d::Node* getDecoyLayer() const { return decoyLayer_; }
  cocos2d::Node* getObjectUnitLayer() const { return objectUnitLayer_; }
  cocos2d::Node* getTileLayer() const { return tileLayer_; }

  // Refuses sides below 1 and maps whose overlay mesh would not fit 16-bit indices.
  static bool isSupportedMapSize(int width, int height);

  // Markers of whole kinds, columns outer, rows inner.
  void resetMarkers(bool all, bool withTargets);
  void resetMarkers(int kind);
  void markTile(int x, int y, int kind);
  // count values of (x, y) pairs.
  void markTiles(const int* list, int count, int kind);
  // The bobbing triangle over the goal of a path, one per player slot.
  void showPathCostMarkerAt(int x, int y, Player* player, int cost);
  void hidePathCostMarker();
  cocos2d::Sprite* getPathCostMarker(int playerIndex) const;
  // The unit under "active.selection" of the map's context; null when none is selected.
  Unit* getSelectedUnit() const;
  cocos2d::LabelAtlas* getCostLabel() const { return costLabel_; }
  cocos2d::Sprite* getChargeIcon() const { return chargeIcon_; }

  // Events and the per-frame camera clamp.
  void handleEvent(const Message& message) override;
  void update(float dt) override;

  // Decoys: wrecks and similar images left on the ground, kept through savegames.
  void addDecoySpriteFromUnit(Unit* unit);
  void addDecoySpriteFromData(const DecoyData& record);
  void removeDecoyData(const DecoyData& record);
  std::vector<DecoyData> getDecoyData() const { return decoys_; }
  static void pauseAnimationsRecursively(cocos2d::Node* node);
  static void resumeAnimationsRecursively(cocos2d::Node* node);

  // Camera: actions the caller runs on the map; camera moves carry tag 1.
  cocos2d::Action* moveCameraToTile(HexTile* tile, float duration);
  cocos2d::Action* moveCameraToTile(HexTile* tile, float duration, float scale);
  cocos2d::Action* moveCamera(HexTile* tile, float duration, float scale);
  cocos2d::Action* centerDepot(const cocos2d::Vec2& point, float duration);
  void alignTargetPositionToMapBorder(cocos2d::Vec2& position, float scale) const;
  void zoom(float scale, float x, float y);
  // The player's zoom stays within [kMinZoom, kMaxZoom]; a camera move that frames two far units
  // zooms out further, never below kSmallestCameraScale.
  static constexpr float kMinZoom = 0.45f;
  static constexpr float kMaxZoom = 1.5f;
  static constexpr float kSmallestCameraScale = 0.01f;
  // A scale the camera can take (false for NaN).
  static bool isCameraScale(float scale) { return scale >= kSmallestCameraScale && scale <= kMaxZoom; }
  // The map's touch input and its reading of it, made with the map; null when absent.
  MapControlComponent* getMapControlComponent() const;
  PlayerTouchInputComponent* getInputComponent() const;
  static HexTile* getCurrentCameraPosition();

 protected:
  HexMap() = default;

 private:
  void createTiles(const dunefront::LevelData& level);
  void createPathCostMarkers();
  void releasePathCostMarkers();
  void registerMapEvents();
  void createInputComponents();
  void countDownSmoke();
  void placeCreatedUnit(Unit* unit, int x, int y, bool withDecoy);
  cocos2d::Vec2 screenOffsetOf(const cocos2d::Vec2& mapPoint, float scale) const;
  // A plain camera glide that centres mapPoint at scale, held inside the map border.
  cocos2d::Action* glideCameraTo(const cocos2d::Vec2& mapPoint, float scale, float duration);

  float tileRadius_ = 0;
  float tileHeight_ = 0;
  float rowHeight_ = 0;
  float tileWidth_ = 0;
  float halfTileWidth_ = 0;
  float extraTileHeight_ = 0;
  float upperStraightEdge_ = 0;
  float doubleRowHeight_ = 0;
  int mapWidth_ = 0;
  int mapHeight_ = 0;
  int levelId_ = -1;
  std::vector<HexTile*> tiles_;
  TileSearchFacts searchFacts_;
  FogOfWarLayer* fogLayer_ = nullptr;
  FogOfWarLayer* sandstormLayer_ = nullptr;
  MapBorder* mapBorder_ = nullptr;
  cocos2d::Node* markerNode_ = nullptr;
  cocos2d::Node* decoyLayer_ = nullptr;
  cocos2d::Node* objectUnitLayer_ = nullptr;
  cocos2d::Node* tileLayer_ = nullptr;
  cocos2d::DrawNode* grid_ = nullptr;
  // Retained, by player index.
  std::vector<cocos2d::Sprite*> pathCostMarkers_;
  cocos2d::LabelAtlas* costLabel_ = nullptr;
  cocos2d::Sprite* chargeIcon_ = nullptr;
  std::vector<DecoyData> decoys_;
};
