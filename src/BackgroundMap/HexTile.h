#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "2d/Node.h"
#include "BackgroundMap/FogVertices.h"
#include "BackgroundMap/TileMarkerSlot.h"
#include "base/Types.h"

namespace cocos2d {
class Sprite;
}
namespace dunefront {
struct TileCategoryData;
}

class FogOfWarTile;
class FogVertex;
class HexMap;
class Player;
class Unit;

// A tile's fog state for one player.
enum FogOfWarState {
  FOG_OF_WAR_STATE_UNDISCOVERED = 0,
  FOG_OF_WAR_STATE_DISCOVERED = 1,
  FOG_OF_WAR_STATE_VISIBLE = 2,
  FOG_OF_WAR_STATE_SMOKE = 3,
};

// One cell of the hex map: its terrain, the units standing on it (not owned), what entering it
// costs and who may enter, smoke and sandstorm, and each player's sight count and discovery.
class HexTile : public cocos2d::Node {
 public:
  // Opacity the object shadow fades to.
  static constexpr uint8_t kObjectShadowOpacity = 102;
  // Seconds of an animated unit fade at a fog transition.
  static constexpr float kFogFadeSeconds = 0.3f;
  // Discovery bits are one byte: list positions from this one on are never marked.
  static constexpr int kMaxDiscoveryPlayers = 8;

  // Autoreleased; never null for a valid node.
  static HexTile* createTileWithTileDataAndPosition(int tileIndex, int column, int row, int width, int height);

  ~HexTile() override;

  bool initWithTileDataAndPosition(int tileIndex, int column, int row, int width, int height);
  // A retained, invisible sprite of the named frame at opacity 0; null when the frame is unknown.
  cocos2d::Sprite* initMemberSprite(const std::string& frameName, bool flag);

  // Units on the tile.
  void addUnit(Unit* unit);
  void removeUnit(Unit* unit);
  void addObjectUnit(Unit* unit);
  void removeObjectUnit(Unit* unit);
  // The tile's one mine; a second one is refused with a log line.
  void addMine(Unit* unit);
  Unit* getMine() const { return mine_; }
  void addUnitOccupyingTile(Unit* unit);
  void removeUnitOccupyingTile(Unit* unit);
  bool isOccupiedByUnit(Unit* unit) const;
  const std::vector<Unit*>& getUnitsOccupyingTile() const { return occupyingUnits_; }
  std::vector<Unit*> getUnits() const { return units_; }
  std::vector<Unit*> getObjectUnits() const { return objectUnits_; }
  bool hasUnit(Unit* unit) const;
  bool hasUnits() const;
  // Anything stands, occupies or lies here, whether alive, hidden or not.
  bool holdsAnything() const { return !units_.empty() || !occupyingUnits_.empty() || mine_ != nullptr; }
  Unit* getFirstUnit() const;
  Unit* getFirstObjectUnit() const;
  Unit* getFirstOccupyingUnit() const;
  Unit* getFirstAnyUnit() const;
  Unit* getFirstUnitOnLayer(int layer) const;
  Unit* getFirstUnitOccupingLayer(int layer) const;
  bool isOccupiedByAnyUnitOnLayer(int layer) const { return getFirstUnitOccupingLayer(layer) != nullptr; }
  bool isOccupiedByAnyOtherUnit(Unit* unit, bool sameLayerOnly, bool includeHidden) const;

  // Costs: -1 when the unit (type) cannot move here.
  int getCost(Unit* unit) const;
  int getCost(int templateId) const;
  int getMovementCost(int templateId) const { return getCost(templateId); }

  bool isAccessibleByUnit(Unit* unit, bool ignoreUnseen, bool ignoreUnits, HexTile* target, bool ignoreTerrain,
                          bool avoidOwnMine);

  // The moving unit's facts and the options of one accessibility question, looked up once: a
  // search asks the same unit about hundreds of tiles and the unit does not change meanwhile.
  struct AccessQuery {
    AccessQuery(Unit* unit, bool ignoreUnseen, bool ignoreUnits, bool ignoreTerrain, bool avoidOwnMine);
    // The unit's cost of a tile category, -1 where it cannot move (as Unit::getMovementCost).
    int movementCost(int tileIndex) const { return tileIndex >= 0 && tileIndex < costCount ? costs[tileIndex] : -1; }

    Unit* unit;
    Player* owner;
    bool ownerIsAI;
    bool isAirplane;
    int layer;
    HexTile* currentTile;
    // The first movement record's costs, cut to the tile categories there are.
    const int* costs;
    int costCount;
    bool ignoreUnseen;
    bool ignoreUnits;
    bool ignoreTerrain;
    bool avoidOwnMine;
  };
  // The same answer as the form above for the query's unit and options.
  bool isAccessibleByUnit(const AccessQuery& query, const HexTile* target) const;
  bool isFriendlyAirfield(Unit* unit) const;
  bool getIsSurrounded(Player* player) const;

  int getTileIndex() const { return tileIndex_; }
  const dunefront::TileCategoryData* getTileData() const { return tileData_; }
  int getMapPositionX() const { return column_; }
  int getMapPositionY() const { return row_; }
  HexMap* getMap() const { return map_; }
  cocos2d::Node* getObjectSprite() const { return nullptr; }
  bool getHasSandstorm() const { return hasSandstorm_; }
  void setHasSandstorm(bool on) {
    hasSandstorm_ = on;
    refreshSearchFacts();
  }
  bool getWarnPlane() const { return warnPlane_; }
  void setWarnPlane(bool on) { warnPlane_ = on; }
  int getPathCost() const { return pathCost_; }
  void setPathCost(int cost) { pathCost_ = cost; }

  // Range flags; the markers set and clear them.
  bool getIsWithinCurrentPathArea() const { return withinCurrentPathArea_; }
  void setIsWithinCurrentPathArea(bool on) { withinCurrentPathArea_ = on; }
  // Whether clearing a movement area (marker kinds 1 and 26 to 28) has anything to undo here.
  bool holdsMovementAreaMarks() const { return withinCurrentPathArea_ || markersInUse_ != 0; }
  bool getIsWithinCurrentInteractionRange() const { return withinCurrentInteractionRange_; }
  bool getIsAttackable() const { return attackable_; }
  bool getIsSuppliable() const { return suppliable_; }
  bool getIsCapturable() const { return capturable_; }
  bool getIsRestockable() const { return restockable_; }
  bool getIsTransportLoadable() const { return transportLoadable_; }
  bool getIsTransportUnloadable() const { return transportUnloadable_; }

  // Sight and smoke.
  bool getIsBlockingSight() const;
  bool getIgnoreSightBlocking() const { return ignoresSightBlocking_; }
  void setIsBlockingSight(bool on) { blockingSight_ = on; }
  void setIgnoresSightBlocking(bool on) { ignoresSightBlocking_ = on; }
  bool hasSmoke() const { return hasSmoke_; }
  int getSmokeTurnCount() const { return smokeTurnCount_; }
  // True when smoke started or ended.
  bool setSmokeTurnCount(int turns);
  bool checkSmoke(int turns);

  // Fog cells of the two overlay layers.
  FogOfWarTile* getFogTile() const { return fogTile_; }
  void setFogTile(FogOfWarTile* tile) { fogTile_ = tile; }
  FogOfWarTile* getSandstormTile() const { return sandstormTile_; }
  void setSandstormTile(FogOfWarTile* tile) { sandstormTile_ = tile; }
  FogVertex* getFogVertex(FogVertices vertex) const;
  void setFogVertex(FogVertices vertex, FogVertex* fogVertex);

  // Removes a node a caller retained on the tile's behalf from its parent and releases it.
  void removeTileMesh(cocos2d::Node* node);

  // Neighbours in the map's direction order 0..5 (left, upper left, upper right, right, lower
  // right, lower left); null off the map.
  HexTile* getNeighbour(int direction) const;
  bool isNeighbourOf(const HexTile* other) const;
  int getDirection(const HexTile* other) const;
  int getDirectionExt(const HexTile* other) const;

  // Fog of war. getFogOfWarCounter answers whether the tile is fogged for the player.
  bool getFogOfWarCounter(Player* player) const;
  bool getHasFogOfWar(Player* player, Unit* unit) const;
  // True when the watching player's view of the tile changed.
  bool setHasFogOfWar(Player* player, bool fog, bool fade);
  void resetFogOfWar();
  FogOfWarState getFogOfWarStateFor(Player* player) const;
  // The raw count; 0 for a player that has none yet.
  int getSightCount(Player* player) const;
  bool isDiscoveredBy(Player* player) const;
  void setDiscoveredBy(Player* player, bool discovered);
  int8_t& getDiscoveryState() { return discoveryBits_; }
  void setDiscoveryState(int8_t bits) { discoveryBits_ = bits; }
  void updateFogDiscoveryState();
  void fadeFogIn(bool fade);
  void fadeFogOut(bool fade);
  void setIsSeenByUnit(Unit* unit, bool seen);
  bool isSeenByUnit(Unit* unit) const;
  const std::vector<Unit*>& getUnitsSeeingTile() const { return unitsSeeingTile_; }
  void fadeUnitIn(bool fade);
  void fadeUnitOut(bool fade);

  // Object shadow and the marker fades it shares.
  cocos2d::Sprite* getObjectShadow() const { return objectShadow_; }
  void displayObjectShadow();
  void removeObjectShadow();
  void fadeNodeIn(cocos2d::Node* node, bool instant, bool onMap);
  void fadeNodeOut(cocos2d::Node* node, bool immediate);
  void removeFromSceneGraph(cocos2d::Node* node);

  // Selection markers by kind (0..37; other kinds are ignored). flag puts kinds 2, 5 and 33 on
  // the map instead of the marker node.
  void select(int kind, bool flag);
  void deselect(int kind);
  void deselect(bool all, bool withTargets, bool withRadar);
  void setSelectionMarkerGlowing(cocos2d::Sprite* sprite);
  void showTrenchIcon();
  void hideTrenchIcon();
  void setLayMineMarker(const std::string& frameName);
  void fadeSonarTileToBy(float opacityFraction, float duration, const cocos2d::Color3B& colour, bool instant,
                         bool onMap);
  void fadeOutSonarTile();
  void showHighlightMarker(float scale, bool belowUnits, bool onObjectLayer);
  void hideHighlightMarker();
  void startHighlightMarkerLoop();
  void removeHighlightMarker();
  // The marker sprite of a slot; null for slots created on demand and not present.
  cocos2d::Sprite* getMarker(int slot) const;
  cocos2d::Node* getHighlightMarker() const { return highlightRoot_; }

 protected:
  HexTile() = default;

 private:
  struct SightCounter {
    Player* player;
    // Taken when the entry is made; the list stays ordered by it without reading the player.
    int index;
    int count;
  };

  // Brings the running map's search copy of this tile up to date.
  void refreshSearchFacts() const;
  int& sightCountEntry(Player* player) const;
  std::vector<Unit*> unitsForFade() const;
  bool unitStandsHere(Unit* unit) const;
  uint8_t targetOpacityFor(const cocos2d::Node* node) const;
  // Makes the fixed slot's sprite the first time it is asked for.
  void makeMarker(int slot) const;
  void releaseMarkerSprites();
  // The slot a node fills, or kMarkerSlotCount for another node.
  int slotOf(const cocos2d::Node* node) const;
  bool markerIsVisible(int slot) const;
  bool chargeVariant() const;
  bool selectionHidesTile() const;
  void fadeSlotIn(int slot, bool instant = false, bool onMap = false);
  void fadeSlotOut(int slot, bool immediate = false);
  void restoreAreaAfterGoal();
  void replaceOnDemandSprite(int slot, const std::string& frameName, bool onMap, bool pulse);
  void dropOnDemandSprite(int slot);
  void addOnMap(cocos2d::Node* node, int layer);

  int column_ = 0;
  int row_ = 0;
  int tileIndex_ = 0;
  const dunefront::TileCategoryData* tileData_ = nullptr;
  // What a path search reads of every tile it looks at, kept together after the category so
  // that the accessibility check reads a couple of adjacent cache lines of this large object
  // instead of lines spread across it.
  std::vector<Unit*> units_;
  std::vector<Unit*> occupyingUnits_;
  Unit* mine_ = nullptr;
  bool hasSandstorm_ = false;
  cocos2d::Sprite* objectShadow_ = nullptr;
  // Retained marker sprites by slot. A map has thousands of tiles and a match touches the markers
  // of few, so the fixed slots' sprites are made when first asked for, not with the tile.
  mutable std::array<cocos2d::Sprite*, kMarkerSlotCount> markers_{};
  // Bit per slot: its sprite was made, or the slot was since set or emptied by hand.
  mutable uint32_t markersMade_ = 0;
  // Bit per slot: the marker may have a parent or actions. A clear bit lets the map-wide resets
  // skip the tile's untouched markers.
  uint32_t markersInUse_ = 0;
  // The scripted highlight: a root and its bright and shadow containers, all retained.
  cocos2d::Node* highlightRoot_ = nullptr;
  cocos2d::Node* highlightFrame_ = nullptr;
  cocos2d::Node* highlightShadow_ = nullptr;
  // Set while the hidden highlight fades out before its removal.
  bool highlightFading_ = false;
  bool withinCurrentPathArea_ = false;
  bool withinCurrentInteractionRange_ = false;
  bool attackable_ = false;
  bool suppliable_ = false;
  bool capturable_ = false;
  bool restockable_ = false;
  bool transportLoadable_ = false;
  bool transportUnloadable_ = false;
  // Ordered by player index (null first), so walking it never depends on memory layout.
  // Mutable: a read creates the entry, as writes do.
  mutable std::vector<SightCounter> sightCounters_;
  bool warnPlane_ = false;
  int8_t discoveryBits_ = 0;
  int pathCost_ = 0;
  std::vector<Unit*> unitsSeeingTile_;
  FogOfWarTile* fogTile_ = nullptr;
  FogOfWarTile* sandstormTile_ = nullptr;
  HexMap* map_ = nullptr;
  bool blockingSight_ = false;
  bool ignoresSightBlocking_ = false;
  bool hasSmoke_ = false;
  int smokeTurnCount_ = 0;
  std::vector<Unit*> objectUnits_;
};
