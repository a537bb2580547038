/*
 * Builds the hex grid of a level and answers questions about it. Construction checks the level
 * data, derives the tile geometry from one sprite frame, then fills a flat tile grid and hangs
 * decoys, tiles and overlays on the map as child nodes. The order is fixed: map size and geometry
 * must be set before the grid lines, tiles and overlays that use them. Lookups by coordinate go
 * through getTile, which gives null off the map, and the area and path queries depend on that at
 * the edges. A full fog recalculation resets the tiles first and tells the units afterwards.
 */
#include "BackgroundMap/HexMap.h"

#include <algorithm>
#include <cmath>

#include "2d/DrawNode.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/MapBorder.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"
#include "gameevents/GameEventDispatcher.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/PlayerTouchInputComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/logic/MapControlComponent.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

HexMap* HexMap::currentMap = nullptr;

namespace {

const char* const kTileFrameName = "TileSelection";
const char* const kMapControlName = "MapControlComponent";
// Out of 255, the two alphas make 60% and about 95% black.
const cocos2d::Color4B kFogColor1(0, 0, 0, 153);
const cocos2d::Color4B kFogColor2(0, 0, 0, 242);
// A 16-bit index ends at 65535, so this many vertices use the indices 0 to 65534.
constexpr long long kMaxFogVertices = 65535;
constexpr int kGroundTextureTile = 64;

// Neighbour directions (a, b) of the two walks of a line, by face direction.
struct LineDirections {
  int a;
  int b;
};
// The two directions of a row are three apart, so they are opposite and both walks lie on one
// straight line through the start tile. Faces f and f + 3 share a row.
constexpr LineDirections kLineDirections[6] = {{1, 4}, {0, 3}, {2, 5}, {1, 4}, {0, 3}, {2, 5}};
// The same lines as above, but here opposite faces swap the two ends: face 0 has {4, 1} and face 3
// has {1, 4}, so turning round reverses the order of the resulting list.
constexpr LineDirections kOrderedLineDirections[6] = {{4, 1}, {3, 0}, {2, 5}, {1, 4}, {0, 3}, {5, 2}};

// A face direction outside 0 to 5 falls back to the left-right line instead of reading past the
// table.
LineDirections lineDirectionsFor(const LineDirections (&table)[6], int faceDirection) {
  if (faceDirection < 0 || faceDirection > 5) return {0, 3};
  return table[faceDirection];
}

// Collects up to count tiles, nearest first, without the start tile. The walk ends at the first
// missing neighbour, so it doesn't jump over a gap; a count of zero or less gives an empty list.
// The start must not be null.
std::vector<HexTile*> walk(HexTile* from, int direction, int count) {
  std::vector<HexTile*> tiles;
  HexTile* at = from;
  for (int i = 0; i < count; ++i) {
    at = at->getNeighbour(direction);
    if (at == nullptr) break;
    tiles.push_back(at);
  }
  return tiles;
}

}  // namespace

HexMap* HexMap::createWithTileset(const std::string& tileset, int levelId, Context* context) {
  auto* map = new HexMap();
  if (!map->initWithTileset(tileset, levelId, context)) {
    delete map;
    return nullptr;
  }
  // The one reference from new goes to the autorelease pool, so the caller has to retain the map
  // or add it to a parent to keep it.
  map->autorelease();
  return map;
}

bool HexMap::isSupportedMapSize(int width, int height) {
  // Tested first so that the vertex count is asked only for real sides.
  if (width < 1 || height < 1) return false;
  return FogOfWarLayer::vertexCountFor(width, height) <= kMaxFogVertices;
}

bool HexMap::initWithTileset(const std::string&, int levelId, Context* context) {
  if (!GameObject::initWithContext(context)) return false;

  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (level == nullptr) {
    cocos2d::log("HexMap: level %d is not loaded", levelId);
    return false;
  }
  if (!isSupportedMapSize(level->getMapWidth(), level->getMapHeight())) {
    // The overlay meshes index their vertices with 16 bits.
    cocos2d::log(
        "HexMap: level %d has an unsupported map size %dx%d (each side at least 1, at most %lld fog "
        "vertices)",
        levelId, level->getMapWidth(), level->getMapHeight(), kMaxFogVertices);
    return false;
  }
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kTileFrameName);
  // Both sides must be positive: the height gives the radius, and calculateTileDimensions divides
  // by a value made from it.
  if (frame == nullptr || frame->getOriginalSize().height <= 0 || frame->getOriginalSize().width <= 0) {
    cocos2d::log("HexMap: sprite frame '%s' is missing; the tile geometry cannot be made", kTileFrameName);
    return false;
  }

  // Set only once the level and the frame have passed their checks, so a refusal above leaves the
  // previous map current. If a later step fails, the destructor sets this back to null, not to the
  // previous map.
  currentMap = this;
  SuppressionComponent::resetTaskCatchHandled();
  levelId_ = levelId;
  mapWidth_ = level->getMapWidth();
  mapHeight_ = level->getMapHeight();
  // The radius is half the frame's height. drawGrid and createTiles below read the results, as
  // well as the map size set just above.
  calculateTileDimensions(frame->getOriginalSize().height * 0.5f, frame->getOriginalSize().width);

  decoyLayer_ = cocos2d::Node::create();
  decoyLayer_->retain();
  // Order -1 puts decoys beneath the tile layer, which is added at 0.
  addChild(decoyLayer_, -1);
  // Not retained, unlike its neighbours: the autorelease pool holds it until addChild below, and
  // from then on the map's child list does.
  tileLayer_ = cocos2d::Node::create();
  objectUnitLayer_ = cocos2d::Node::create();
  objectUnitLayer_->retain();
  tileLayer_->addChild(objectUnitLayer_);

  grid_ = cocos2d::DrawNode::create(2.0f);
  grid_->retain();
  tileLayer_->addChild(grid_);
  // drawGrid adds lines without clearing earlier ones, so the faint passes build up: where all
  // four overlap, the opacity is 1 - 0.96^4, about 0.15.
  for (float width : {0.5f, 1.0f, 1.5f, 2.0f}) drawGrid(cocos2d::Color4F(0, 0, 0, 0.04f), width);
  grid_->setVisible(dunefront::PlayerProfile::sharedInstance()->getShowGrid());

  markerNode_ = cocos2d::Node::create();
  markerNode_->retain();
  tileLayer_->addChild(markerNode_);

  createTiles(*level);
  addChild(tileLayer_, 0);
  createPathCostMarkers();

  sandstormLayer_ =
      FogOfWarLayer::create(this, SANDSTORM_SHADOW_COLOR, SANDSTORM_SHADOW_COLOR, FogOfWarLayer::LAYER_TYPE_SANDSTORM);
  fogLayer_ = FogOfWarLayer::create(this, kFogColor1, kFogColor2, FogOfWarLayer::LAYER_TYPE_FOG);
  if (sandstormLayer_ == nullptr || fogLayer_ == nullptr) {
    cocos2d::log("HexMap: the overlay layers of level %d cannot be made", levelId);
    return false;
  }
  sandstormLayer_->retain();
  sandstormLayer_->setLayer(LAYER_SANDSTORM);
  // Tile (0, 0) has the highest z-order within a layer, so the overlay sorts above whatever else
  // addOnTile puts in that layer. Its origin then coincides with the centre of that tile.
  addOnTile(0, 0, sandstormLayer_, LAYER_SANDSTORM);
  fogLayer_->retain();
  fogLayer_->setLayer(LAYER_FOG);
  addOnTile(0, 0, fogLayer_, LAYER_FOG);

  mapBorder_ = MapBorder::createWithContext(context);
  if (mapBorder_ == nullptr) {
    cocos2d::log("HexMap: the border of level %d cannot be made", levelId);
    return false;
  }
  mapBorder_->retain();
  addChild(mapBorder_, calculateZOrderForTile(mapHeight_, mapWidth_, LAYER_MAP_BORDER));

  // Tilts the map node and all its children together. The pixel coordinates used in this class are
  // in the map's own space, before the tilt.
  setRotation(kMapRotation);
  registerMapEvents();
  createInputComponents();
  return true;
}

void HexMap::createInputComponents() {
  auto* input = BaseInputComponent::createInputComponentForObject<PlayerTouchInputComponent>(this, 0, nullptr, 10,
                                                                                             false, true);
  // A component that can't be made doesn't fail the map; the getters below then return null.
  if (input != nullptr) {
    input->enableComponent();
    addObjectComponent(input);
  }
  auto* control = ObjectComponent::createComponentForObject<MapControlComponent>(this, 0, kMapControlName, 0);
  if (control != nullptr) addObjectComponent(control);
}

MapControlComponent* HexMap::getMapControlComponent() const {
  return dynamic_cast<MapControlComponent*>(getObjectComponent(kMapControlName));
}

PlayerTouchInputComponent* HexMap::getInputComponent() const {
  // Searched by type; the first match wins.
  for (ObjectComponent* component : getObjectComponents()) {
    if (auto* input = dynamic_cast<PlayerTouchInputComponent*>(component)) return input;
  }
  return nullptr;
}

void HexMap::createTiles(const dunefront::LevelData& level) {
  // Must come before the setTile calls, which do nothing while the grid is empty. Slots whose tile
  // can't be made stay null, so a position inside the map may still have no tile.
  tiles_.assign(static_cast<size_t>(mapWidth_) * static_cast<size_t>(mapHeight_), nullptr);
  searchFacts_.resize(mapWidth_, mapHeight_);
  const int width = static_cast<int>(tileWidth_);
  const int height = static_cast<int>(tileHeight_);
  // From the top row down: siblings of equal z-order draw in the order they were added, so lower
  // rows come out over the rows behind them.
  for (int y = mapHeight_ - 1; y >= 0; --y) {
    for (int x = 0; x < mapWidth_; ++x) {
      HexTile* tile = HexTile::createTileWithTileDataAndPosition(level.getTileIndex(x, y), x, y, width, height);
      if (tile == nullptr) continue;
      tile->setPosition(getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
      tileLayer_->addChild(tile);
      setTile(tile, x, y);
    }
  }
}

HexMap::~HexMap() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  // The switch links belong to the match that ends with its map.
  SwitchManager::sharedInstance()->clear();
  if (mapBorder_ != nullptr) mapBorder_->release();
  releasePathCostMarkers();
  for (FogOfWarLayer* layer : {sandstormLayer_, fogLayer_}) {
    if (layer != nullptr) layer->release();
  }
  if (markerNode_ != nullptr) {
    markerNode_->removeFromParentAndCleanup(true);
    markerNode_->release();
  }
  if (decoyLayer_ != nullptr) decoyLayer_->release();
  if (objectUnitLayer_ != nullptr) objectUnitLayer_->release();
  if (grid_ != nullptr) grid_->release();
  // From here on getTile returns null, so nothing that runs while the children are torn down can
  // reach a dying tile through the grid.
  tiles_.clear();
  // A newer map may already have taken the place; then it is left alone.
  if (currentMap == this) currentMap = nullptr;
  SuppressionComponent::resetTaskCatchHandled();
  removeAllChildren();
}

HexTile* HexMap::getTile(int x, int y) const {
  if (x < 0 || y < 0 || x >= mapWidth_ || y >= mapHeight_ || tiles_.empty()) return nullptr;
  return tiles_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(mapWidth_)];
}

// Changes the grid slot and the search copy together, but not the tile layer's children: adding or
// removing the node is up to the caller. The tile may be null, and a position off the map is
// ignored.
void HexMap::setTile(HexTile* tile, int x, int y) {
  if (x < 0 || y < 0 || x >= mapWidth_ || y >= mapHeight_ || tiles_.empty()) return;
  tiles_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(mapWidth_)] = tile;
  searchFacts_.update(x, y, tile);
}

int HexMap::getTileCost(int x, int y, Unit* unit) const {
  HexTile* tile = getTile(x, y);
  // A missing tile costs 0, the same type of answer as a real cost, so callers that care must
  // check getTile themselves.
  return tile != nullptr ? tile->getCost(unit) : 0;
}

// ---- geometry ----

void HexMap::calculateTileDimensions(float radius, float spriteWidth) {
  // For a 64 x 64 frame the radius is 32, which gives a tile height of 64, a row height of 48, a
  // half width of 31, a width of 62 and a double row height of 96. Rows overlap by 16, the height
  // of a hexagon's slanted part.
  const float r = radius;
  tileRadius_ = r;
  tileHeight_ = 2.0f * r;
  rowHeight_ = 1.5f * r;
  // Through h rather than floor(width / 2): some frame sizes round one lower (64 x 64 gives 31).
  const float h = std::sqrt(r * r - (r * 0.5f) * (r * 0.5f));
  halfTileWidth_ = std::floor(h * ((spriteWidth * 0.5f) / h));
  tileWidth_ = 2.0f * halfTileWidth_;
  extraTileHeight_ = 2.0f * r - 1.5f * r;
  upperStraightEdge_ = 3.0f * extraTileHeight_;
  doubleRowHeight_ = r + 2.0f * r;
}

cocos2d::Vec2 HexMap::getPixelCoordinates(float x, float y) const {
  // Gives the centre of the tile. Odd rows move right by half a width: with width 62 and row
  // height 48, tile (2, 3) lies at (124 + 31, 144) = (155, 144).
  return cocos2d::Vec2(x * tileWidth_ + tileWidth_ * static_cast<float>(static_cast<int>(y) & 1) * 0.5f,
                       y * rowHeight_);
}

float HexMap::getTriangleArea(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c) {
  // Signed: positive when a, b, c run counterclockwise, negative when clockwise, zero when they
  // lie on one line.
  return 0.5f * ((a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x));
}

bool HexMap::isPointInTriangle(const cocos2d::Vec2& p, const cocos2d::Vec2& a, const cocos2d::Vec2& b,
                               const cocos2d::Vec2& c) {
  // The middle term has a and b swapped, so the sum equals area(a, b, c) - 2 * area(p, a, b). The
  // test therefore comes down to area(p, a, b) >= 0: p lies on the line a-b or to its left. The
  // other two edges don't limit it, and getTileCoordinates depends on this for points beyond the
  // small corner triangle.
  return getTriangleArea(p, c, a) + (getTriangleArea(p, b, a) + getTriangleArea(p, b, c)) <= getTriangleArea(a, b, c);
}

cocos2d::Vec2 HexMap::getTileCoordinates(float px, float py) const {
  const float r = tileRadius_;
  const float w = tileWidth_;
  const float half = halfTileWidth_;
  // Moves the origin to the lowest corner of row 0, so that two rows repeat every 3r: the even row
  // 2k covers 0 to 2r of a band, and the odd row 2k + 1 has its straight sides from 2r to 3r.
  const float u = py + r;
  // Below row 0 or left of column 0 there is no tile; truncating toward zero would fold such
  // points onto the edge tiles.
  // Written to refuse a NaN too (a point read from bits that were no float).
  if (!(u >= 0) || !(px + half >= 0) || r <= 0 || w <= 0) return cocos2d::Vec2(-1, -1);
  const int k = static_cast<int>(u / (3.0f * r));
  const int rem = static_cast<int>(u) % static_cast<int>(3.0f * r);
  // Only the odd row reaches this high, and its sides are vertical here, so the column is a plain
  // division. With radius 32 and width 62, the point (31, 48) has u = 80, so rem = 80 > 64 and the
  // result is (0, 1).
  if (static_cast<float>(rem) > 2.0f * r) {
    return cocos2d::Vec2(static_cast<float>(static_cast<int>(px / w)), static_cast<float>(2 * k + 1));
  }
  // Even rows have their centres at multiples of w, so half a width is added before dividing.
  const int c = static_cast<int>((px + half) / w);
  const float v = u - 3.0f * r * static_cast<float>(k);
  const cocos2d::Vec2 inCell(static_cast<float>(c), static_cast<float>(2 * k));
  // The even row is at its full width here, so no corner needs testing. The stretch from 0.5r to r
  // is just as wide, but goes through the test below and passes it.
  if (v >= r && v <= 1.5f * r) return inCell;

  // The point relative to the lower left of the cell's bounding box. It lies either in the cell or
  // past one of the four slanted edges, chosen by half and by height.
  const cocos2d::Vec2 p(px - (static_cast<float>(c) * w - half), v);
  const bool left = p.x < half;
  // a to b is the slanted edge, ordered so that the cell is on its left, as isPointInTriangle
  // needs; swapping them would turn the answer round. outside is the odd-row neighbour across that
  // edge: column c - 1 on the left and c on the right, since odd rows sit half a tile further
  // right. It may be off the map, as row -1 is below row 0.
  cocos2d::Vec2 a, b, cc, outside;
  if (v < r) {
    if (left) {
      a = {0, 0.5f * r}, b = {half, 0}, cc = {half, 0.5f * r};
      outside = {static_cast<float>(c - 1), static_cast<float>(2 * k - 1)};
    } else {
      a = {half, 0}, b = {w, 0.5f * r}, cc = {half, 0.5f * r};
      outside = {static_cast<float>(c), static_cast<float>(2 * k - 1)};
    }
  } else if (left) {
    a = {half, 2.0f * r}, b = {0, 1.5f * r}, cc = {half, 1.5f * r};
    outside = {static_cast<float>(c - 1), static_cast<float>(2 * k + 1)};
  } else {
    a = {w, 1.5f * r}, b = {half, 2.0f * r}, cc = {half, 1.5f * r};
    outside = {static_cast<float>(c), static_cast<float>(2 * k + 1)};
  }
  return isPointInTriangle(p, a, b, cc) ? inCell : outside;
}

// ---- placement ----

int HexMap::calculateZOrderForTile(int x, int y, int layer) const {
  // Within a layer the last two terms run from 1 at the upper right tile to width * height at (0,
  // 0), so lower rows cover higher ones and left tiles cover right ones. The layer decides first:
  // on a 10 x 8 map a layer adds 79, so layer 7 spans 475 to 554 and layer 8 spans 554 to 633.
  return (mapWidth_ * mapHeight_ - 1) * (layer - 1) + mapWidth_ * (mapHeight_ - y) - x;
}

void HexMap::addOnTile(int x, int y, cocos2d::Node* node, int layer) {
  if (node == nullptr) return;
  node->setPosition(getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
  // The node becomes a child of the map itself. From layer 1 up its order is at least 1, which
  // puts it above the whole tile layer.
  addChild(node, calculateZOrderForTile(x, y, layer));
}

void HexMap::addOnTile(HexTile* tile, cocos2d::Node* node, int layer) {
  if (tile != nullptr) addOnTile(tile->getMapPositionX(), tile->getMapPositionY(), node, layer);
}

void HexMap::addObjectOnTile(int x, int y, cocos2d::Node* node, int layer) {
  if (node == nullptr || objectUnitLayer_ == nullptr) return;
  node->setPosition(getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
  // This order sorts the node only among the children of the object layer, not against nodes
  // placed with addOnTile.
  objectUnitLayer_->addChild(node, calculateZOrderForTile(x, y, layer));
}

void HexMap::addObjectOnTile(HexTile* tile, cocos2d::Node* node, int layer) {
  if (tile != nullptr) addObjectOnTile(tile->getMapPositionX(), tile->getMapPositionY(), node, layer);
}

int HexMap::getOppositDirection(int direction) {
  if (direction < 0 || direction > 5) return -1;
  // Directions go round in a circle, so the opposite is three steps on: 4 gives 7 % 6 = 1.
  return (direction + 3) % 6;
}

// ---- tile sets ----

std::vector<HexTile*> HexMap::getTilesInRadius(HexTile* tile, int radius, bool includeCentre) const {
  std::vector<HexTile*> tiles;
  if (tile == nullptr) return tiles;
  const std::vector<int> range =
      PathFinder::getTilesInRangeOnMap(tile->getMapPositionX(), tile->getMapPositionY(), radius, 0, mapWidth_, mapHeight_);
  // The coordinate pairs begin at index 1; entry 0 is not part of a pair. The bound i + 1 keeps an
  // incomplete last pair from being read.
  for (size_t i = 1; i + 1 < range.size(); i += 2) {
    HexTile* found = getTile(range[i], range[i + 1]);
    if (found == nullptr || (!includeCentre && found == tile)) continue;
    tiles.push_back(found);
  }
  return tiles;
}

std::vector<HexTile*> HexMap::getTilesInLine(HexTile* tile, int count, int faceDirection, bool includeCentre) const {
  std::vector<HexTile*> tiles;
  if (tile == nullptr) return tiles;
  const LineDirections d = lineDirectionsFor(kLineDirections, faceDirection);
  const std::vector<HexTile*> a = walk(tile, d.a, count);
  const std::vector<HexTile*> b = walk(tile, d.b, count);
  if (includeCentre) tiles.push_back(tile);
  // Alternates between the two sides, so the list grows outwards from the centre. When one side
  // ends at the map's edge, the other goes on alone.
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    if (i < a.size()) tiles.push_back(a[i]);
    if (i < b.size()) tiles.push_back(b[i]);
  }
  return tiles;
}

std::vector<HexTile*> HexMap::getTilesInLineAndOrder(HexTile* tile, int count, int faceDirection,
                                                     bool includeCentre) const {
  std::vector<HexTile*> tiles;
  if (tile == nullptr) return tiles;
  const LineDirections d = lineDirectionsFor(kOrderedLineDirections, faceDirection);
  const std::vector<HexTile*> a = walk(tile, d.a, count);
  const std::vector<HexTile*> b = walk(tile, d.b, count);
  // The first walk is reversed, so the list runs from its far end through the centre to the far
  // end of the second. For face 0 that is from lower right to upper left.
  tiles.assign(a.rbegin(), a.rend());
  if (includeCentre) tiles.push_back(tile);
  tiles.insert(tiles.end(), b.begin(), b.end());
  return tiles;
}

std::vector<HexTile*> HexMap::getTilesFromTo(HexTile* from, HexTile* to) const {
  std::vector<HexTile*> tiles;
  // A tile to itself has no direction to walk in.
  if (from == nullptr || to == nullptr || from == to) return tiles;
  const cocos2d::Vec2 d = to->getPosition() - from->getPosition();
  const float length = d.length();
  if (length <= 0) return tiles;
  const cocos2d::Vec2 n = d / length;
  const cocos2d::Vec2 start = from->getPosition() + cocos2d::Vec2(n.y, -n.x) * 5.0f;
  // Samples lie one radius apart and stop short of the full length, so the goal is listed only if
  // a sample falls in it. With radius 32, (0, 0) to (0, 2) is 96 long: the samples at 0, 32 and 64
  // give (0, 0) and (0, 1).
  for (cocos2d::Vec2 p = start; (p - start).length() < length; p += n * tileRadius_) {
    const cocos2d::Vec2 at = getTileCoordinates(p.x, p.y);
    HexTile* tile = getTile(static_cast<int>(at.x), static_cast<int>(at.y));
    if (tile == nullptr || std::find(tiles.begin(), tiles.end(), tile) != tiles.end()) continue;
    tiles.push_back(tile);
  }
  return tiles;
}

void HexMap::getAllBorderingTilesOfSameType(HexTile* tile, std::vector<HexTile*>& list) const {
  if (tile == nullptr) return;
  // Depth first in neighbour order, as a recursion would visit them, without its stack depth.
  std::vector<bool> listed(tiles_.size(), false);
  auto indexOf = [this](const HexTile* t) {
    return static_cast<size_t>(t->getMapPositionX()) +
           static_cast<size_t>(t->getMapPositionY()) * static_cast<size_t>(mapWidth_);
  };
  // Tiles the caller already has in the list count as visited, so the walk neither repeats nor
  // passes through them. Comparing with getTile keeps a tile that isn't in this grid from indexing
  // outside the flags.
  for (const HexTile* t : list) {
    if (t != nullptr && getTile(t->getMapPositionX(), t->getMapPositionY()) == t) listed[indexOf(t)] = true;
  }
  struct Frame {
    HexTile* tile;
    int nextDirection;
  };
  std::vector<Frame> stack;
  auto visit = [&](HexTile* t) {
    list.push_back(t);
    // Flagged when pushed, not when finished, so a tile reached from several neighbours is listed
    // once and the loop ends.
    listed[indexOf(t)] = true;
    stack.push_back({t, 0});
  };
  visit(tile);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.nextDirection > 5) {
      stack.pop_back();
      continue;
    }
    // The direction must advance before visit, because visit pushes onto the stack and may move
    // its storage; top is not valid after that.
    HexTile* next = top.tile->getNeighbour(top.nextDirection++);
    if (next != nullptr && !listed[indexOf(next)] && next->getTileIndex() == tile->getTileIndex()) visit(next);
  }
}

// ---- grid ----

void HexMap::drawGrid(const cocos2d::Color4F& color, float lineWidth) {
  if (grid_ == nullptr) return;
  const float w = tileWidth_;
  const float r = tileRadius_;
  // This offset and shift below cancel out, so the lines still surround the tile centres.
  grid_->setPosition(-w * 0.5f, -tileHeight_ * 0.5f);
  grid_->setLineWidth(lineWidth);
  const cocos2d::Vec2 shift(w * 0.5f, tileHeight_ * 0.5f);
  // The outermost ring of tiles gets no lines of its own, and a map with a side below 3 has no
  // grid at all.
  const int lastX = mapWidth_ - 2;
  const int lastY = mapHeight_ - 2;
  for (int y = 1; y <= lastY; ++y) {
    for (int x = 1; x <= lastX; ++x) {
      const cocos2d::Vec2 c = getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)) + shift;
      const cocos2d::Vec2 lb = c + cocos2d::Vec2(-w * 0.5f, -r * 0.5f);
      const cocos2d::Vec2 bottom = c + cocos2d::Vec2(0, -r);
      const cocos2d::Vec2 rb = c + cocos2d::Vec2(w * 0.5f, -r * 0.5f);
      const cocos2d::Vec2 rt = c + cocos2d::Vec2(w * 0.5f, r * 0.5f);
      const cocos2d::Vec2 top = c + cocos2d::Vec2(0, r);
      const cocos2d::Vec2 lt = c + cocos2d::Vec2(-w * 0.5f, r * 0.5f);
      const bool odd = (y % 2) == 1;
      // Each tile draws its left and two lower edges; the others come from the tile to the right
      // and from the row above. The conditions below add edges on the rim, where no such neighbour
      // is drawn.
      grid_->drawLine(lb, lt, color);
      grid_->drawLine(lb, bottom, color);
      grid_->drawLine(bottom, rb, color);
      // An odd row sits half a tile to the right, so on its last column the upper right neighbour
      // is in the undrawn ring as well.
      if (odd && x == lastX) {
        grid_->drawLine(rb, rt, color);
        if (y != lastY) grid_->drawLine(top, rt, color);
      }
      // An even row has the matching gap on the left: the upper left neighbour of column 1 is in
      // column 0.
      if (!odd && x == 1) grid_->drawLine(lt, top, color);
      if (!odd && x == lastX && x != 1) grid_->drawLine(rb, rt, color);
      if (y == lastY) {
        grid_->drawLine(lt, top, color);
        grid_->drawLine(top, rt, color);
      }
    }
  }
}

void HexMap::showGrid(bool visible) {
  if (grid_ != nullptr) grid_->setVisible(visible);
}

cocos2d::Vec2 HexMap::getGroundTextureSize(int widthPx, int heightPx) const {
  // Rounds up, so that no part is larger than 64 pixels: a width of 200 needs 4 parts of 50. The
  // division below drops a remainder: 130 gives 3 parts of 43. A size of 0 gives 0 parts and a
  // part size of 0.
  const int across = (widthPx + kGroundTextureTile - 1) / kGroundTextureTile;
  const int down = (heightPx + kGroundTextureTile - 1) / kGroundTextureTile;
  const int partWidth = across > 0 ? widthPx / across : 0;
  const int partHeight = down > 0 ? heightPx / down : 0;
  CCLOG("GroundTextureTileSet size in tiles: %i/%i", across, down);
  CCLOG("GroundTextureTileSet size in PX: %i/%i", widthPx, heightPx);
  CCLOG("GroundTexturePartSize in PX: %i/%i", partWidth, partHeight);
  CCLOG("maxSize: %ix%i", kGroundTextureTile, kGroundTextureTile);
  return cocos2d::Vec2(static_cast<float>(partWidth), static_cast<float>(partHeight));
}

// ---- fog of war ----

void HexMap::setAreaHasFogOfWar(Player* player, int x, int y, int radius, bool fog, bool fade) {
  MatchPlayers::Pin players;
  // The range isn't given the map's size, so it may name positions off the map; getTile drops
  // those.
  const std::vector<int> range = PathFinder::getTilesInRange(x, y, radius, 0);
  for (size_t i = 1; i + 1 < range.size(); i += 2) {
    if (HexTile* tile = getTile(range[i], range[i + 1])) tile->setHasFogOfWar(player, fog, fade);
  }
}

void HexMap::recalculateFogOfWar() {
  // The watcher is set before the call and stays for the whole pass.
  MatchPlayers::Pin players;
  for (int x = 0; x < mapWidth_; ++x) {
    for (int y = 0; y < mapHeight_; ++y) {
      HexTile* tile = getTile(x, y);
      if (tile == nullptr) continue;
      tile->resetFogOfWar();
      tile->updateFogDiscoveryState();
    }
  }
  // A copy: a unit's answer may change the registry.
  const Unit::UnitList units = Unit::getUnitList();
  for (const auto& entry : units) {
    // Sent only after the loop above has finished, so whatever a unit does in answer meets a grid
    // that has been reset throughout.
    if (entry.second != nullptr) entry.second->scheduleTask(TaskData(TASK_FOG_OF_WAR_CHANGED, 0, 0));
  }
}
