/*
 * Builds and drives one overlay mesh over the hex map, serving either the fog or the sandstorms.
 * create() runs initFogLayer(), which checks the map size and then makes cells, shared vertices
 * and triangle indices, in that order because each step reads the one before. At run time a cell's
 * visibility setters raise a static flag; visit() sees it, turns the cell flags into view
 * distances and has the affected vertices pick new target colours, and update() steps the fades
 * this starts. Cells own the vertices through reference counts; the layer's lists hold bare
 * pointers that last only as long as the cells.
 */
#include "BackgroundMap/FogOfWarLayer.h"

#include <algorithm>

#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"

const cocos2d::Color4B SANDSTORM_COLOR(166, 133, 80, 0);
const cocos2d::Color4B SANDSTORM_SHADOW_COLOR(64, 64, 64, 0);

bool FogOfWarLayer::fogVisibilityDirty = false;

namespace {

constexpr uint8_t kInitialFogAlpha = 153;

}  // namespace

FogOfWarLayer* FogOfWarLayer::create(HexMap* map, const cocos2d::Color4B& color1, const cocos2d::Color4B& color2,
                                     int layerType) {
  // The half-built layer can be deleted on failure because the destructor copes with buffers,
  // textures and cells that were never made.
  auto* layer = new FogOfWarLayer(map, color1, color2, layerType);
  if (!layer->initFogLayer()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// A 1 x 1 map gives 6 + 4 + 4 - 1 = 13, the points of a lone cell; 2 x 1 gives 23, since the two
// cells share three of their 26. Worked out in 64 bits so that large sizes do not overflow int.
// 100 x 100 makes 60799 points, which 16-bit indices can still address, while 105 x 105 would make
// 66989.
long long FogOfWarLayer::vertexCountFor(int width, int height) {
  const long long w = width;
  const long long h = height;
  return 6 * w * h + 4 * w + 4 * h - 1;
}

FogOfWarLayer::FogOfWarLayer(HexMap* map, const cocos2d::Color4B& color1, const cocos2d::Color4B& color2, int layerType)
    : map_(map), color1_(color1), color2_(color2), layerType_(layerType) {}

FogOfWarLayer::~FogOfWarLayer() {
  releaseDrawing();
  // The cells hold the vertices; the list only points at them.
  vertexList_.clear();
  fading_.clear();
  stillFading_.clear();
  smokeReferenceVertex_ = nullptr;
  cells_.clear();
}

bool FogOfWarLayer::initFogLayer() {
  if (!Node::init() || map_ == nullptr) return false;
  width_ = map_->getMapWidth();
  height_ = map_->getMapHeight();
  // Checked before anything is allocated: a vertex stores its index in 16 bits, so a larger mesh
  // would wrap round and join the wrong points.
  if (!HexMap::isSupportedMapSize(width_, height_)) {
    cocos2d::log("FogOfWarLayer: a %dx%d map does not fit the mesh's 16-bit indices", width_, height_);
    return false;
  }
  initDrawing();
  tileHeight_ = map_->getTileHeight();
  rowHeight_ = map_->getRowHeight();
  tileWidth_ = map_->getTileWidth();
  extraTileHeight_ = map_->getExtraTileHeight();
  buildCells();
  buildVertices();
  buildIndices();
  return true;
}

// Reserves the exact mesh size up front and gives each cell its grid position. All positions must
// be set before buildVertices() runs, because the map of sharing cells is ordered by them.
void FogOfWarLayer::buildCells() {
  vertices_.clear();
  vertices_.reserve(static_cast<size_t>(vertexCountFor(width_, height_)));
  indices_.clear();
  indices_.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_) * kIndicesPerCell);
  cells_.clear();
  cells_.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int i = 0; i < width_ * height_; ++i) cells_.push_back(std::make_unique<FogOfWarTile>());
  for (int i = 0; i < width_; ++i) {
    for (int j = 0; j < height_; ++j) {
      FogOfWarTile* cell = getFogOfWarTile(i, j);
      cell->setPosition(cocos2d::Vec2(static_cast<float>(i), static_cast<float>(j)));
      HexTile* tile = map_->getTile(i, j);
      // The cell stays in the mesh without a map tile; buildVertices() later marks it as a border
      // cell.
      if (tile == nullptr) continue;
      if (isSandstormLayer()) {
        tile->setSandstormTile(cell);
      } else {
        tile->setFogTile(cell);
      }
    }
  }
}

// Creates each distinct point once. The first cell to reach a point makes the vertex and hands it
// to every cell that meets there, under the number that cell uses for it; later cells find the
// slot filled and skip it.
void FogOfWarLayer::buildVertices() {
  const cocos2d::Color4B initial =
      isSandstormLayer() ? SANDSTORM_SHADOW_COLOR : cocos2d::Color4B(0, 0, 0, kInitialFogAlpha);
  for (int i = 0; i < width_; ++i) {
    for (int j = 0; j < height_; ++j) {
      FogOfWarTile* cell = getFogOfWarTile(i, j);
      for (int v = 0; v < FOG_VERTEX_COUNT; ++v) {
        if (cell->getFogVertex(v) != nullptr) continue;
        auto* vertex = new FogVertex(vertices_, calculatePosition(i, j, v), this);
        vertex->setColor(static_cast<int8_t>(initial.r), static_cast<int8_t>(initial.g),
                         static_cast<int8_t>(initial.b));
        vertex->setOpacity(initial.a);
        for (const auto& shared : FogOfWarTile::getSuroundingTiles(i, j, v, this)) {
          FogOfWarTile* owner = shared.first;
          owner->setFogVertex(shared.second, vertex);
          const cocos2d::Vec2& at = owner->getPosition();
          // A vertex knows only the cells that have a map tile, so the average in its colour
          // leaves out the gaps.
          if (HexTile* tile = map_->getTile(static_cast<int>(at.x), static_cast<int>(at.y))) vertex->addHexTile(tile);
        }
        // Every sharing cell has retained the vertex by now, so dropping the creating reference
        // leaves the cells as its owners.
        vertex->release();
      }
      // Has to follow the vertex loop: setBorderTile() marks the points the cell holds at that
      // moment, and only now are all 13 in place.
      if (map_->getTile(i, j) == nullptr) cell->setBorderTile(true);
    }
  }
}

// Cuts each cell into a fan of 12 triangles round its centre, 12 x 3 = 36 indices. The modulo
// closes the ring, so the last triangle runs from vertex 11 back to vertex 0.
void FogOfWarLayer::buildIndices() {
  for (int i = 0; i < width_; ++i) {
    for (int j = 0; j < height_; ++j) {
      const FogOfWarTile* cell = getFogOfWarTile(i, j);
      const uint16_t centre = cell->getFogVertex(FOG_VERTEX_CENTER)->getIndex();
      for (int k = 0; k < 12; ++k) {
        indices_.push_back(cell->getFogVertex(k)->getIndex());
        indices_.push_back(cell->getFogVertex((k + 1) % 12)->getIndex());
        indices_.push_back(centre);
      }
    }
  }
}

FogOfWarTile* FogOfWarLayer::getFogOfWarTile(int column, int row) const {
  // Neighbour lookups at the map's edge count on null here instead of doing their own range
  // checks.
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return nullptr;
  return cells_[static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)].get();
}

// Works from the cell's centre c and its bottom edge b. With c at (0, 0), width 100, height 120,
// row height 90 and extra height 30, b is -60, the upper left corner (-50, 30), the top (0, 60)
// and the edge point between them (-25, 45), their exact midpoint.
cocos2d::Vec2 FogOfWarLayer::calculatePosition(int column, int row, int vertex) const {
  const cocos2d::Vec2 c = map_->getPixelCoordinates(static_cast<float>(column), static_cast<float>(row));
  const float w = tileWidth_;
  const float e = extraTileHeight_;
  const float b = c.y - tileHeight_ / 2.0f;
  switch (vertex) {
    case FOG_VERTEX_LOWER_LEFT:
      return {c.x - w / 2, b + e};
    case FOG_VERTEX_LEFT:
      return {c.x - w / 2, c.y};
    case FOG_VERTEX_UPPER_LEFT:
      return {c.x - w / 2, b + rowHeight_};
    case FOG_VERTEX_UPPER_LEFT_EDGE:
      return {c.x - w / 4, b + rowHeight_ + e / 2};
    case FOG_VERTEX_TOP:
      return {c.x, b + tileHeight_};
    case FOG_VERTEX_UPPER_RIGHT_EDGE:
      return {c.x + w / 4, b + rowHeight_ + e / 2};
    case FOG_VERTEX_UPPER_RIGHT:
      return {c.x + w / 2, b + rowHeight_};
    case FOG_VERTEX_RIGHT:
      return {c.x + w / 2, c.y};
    case FOG_VERTEX_LOWER_RIGHT:
      return {c.x + w / 2, b + e};
    case FOG_VERTEX_LOWER_RIGHT_EDGE:
      return {c.x + w / 4, b + e / 2};
    case FOG_VERTEX_BOTTOM:
      return {c.x, b};
    case FOG_VERTEX_LOWER_LEFT_EDGE:
      return {c.x - w / 4, b + e / 2};
    default:
      return c;
  }
}

cocos2d::Color4B FogOfWarLayer::getColorForDistance(float factor) const {
  auto scale = [factor](uint8_t channel) {
    // Truncates rather than rounds: 255 at factor 0.5 gives 127.
    return static_cast<uint8_t>(static_cast<int>(static_cast<float>(channel) * factor));
  };
  return cocos2d::Color4B(scale(color2_.r), scale(color2_.g), scale(color2_.b), scale(color2_.a));
}

cocos2d::Color4B FogOfWarLayer::getFogOfWarColor(FogOfWarState state) {
  switch (state) {
    case FOG_OF_WAR_STATE_UNDISCOVERED:
      return cocos2d::Color4B(0, 0, 0, 153);
    case FOG_OF_WAR_STATE_DISCOVERED:
      return cocos2d::Color4B(0, 0, 0, 242);
    case FOG_OF_WAR_STATE_SMOKE:
      return cocos2d::Color4B(90, 90, 90, 242);
    default:
      return cocos2d::Color4B(232, 232, 232, 0);
  }
}

void FogOfWarLayer::recalculateFogStates() {
  MatchPlayers::Pin players;
  const bool all = refreshAll_;
  refreshAll_ = false;
  for (const std::unique_ptr<FogOfWarTile>& cell : cells_) {
    int distance = FogOfWarTile::kViewUndiscovered;
    if (cell->getDiscovered()) {
      distance = FogOfWarTile::kViewVisible;
    } else if (cell->getAlreadyDiscovered()) {
      distance = FogOfWarTile::kViewDiscovered;
    }
    // Only a changed distance makes the cell's points dirty, which is what keeps cells at rest out
    // of the queue.
    if (distance == cell->getViewDistance()) continue;
    cell->setViewDistance(distance);
    cell->reset();
  }
  Player* watching = MatchPlayers::watchingPlayer();
  if (all) {
    // setDirty() may also queue the vertex, but it is refreshed at once, so the queue can be
    // dropped after the loop.
    for (FogVertex* vertex : vertexList_) {
      vertex->setDirty(true);
      vertex->refreshColor(watching);
    }
    queued_.clear();
  } else {
    // These points must be dirty before the queue is walked, since refreshColor() ignores a clean
    // one. A point already queued is not added twice.
    for (FogVertex* vertex : fading_) vertex->setDirty(true);
    for (FogVertex* vertex : live_) vertex->setDirty(true);
    for (FogVertex* vertex : offTarget_) vertex->setDirty(true);
    // Refreshing starts fades, which join fading_, so the queue is walked instead.
    for (size_t i = 0; i < queued_.size(); ++i) queued_[i]->refreshColor(watching);
    queued_.clear();
  }
  offTarget_.clear();
  // Pruned after the refresh, so a point that has just lost its smoke or storm gets one last
  // colour without it before leaving the list.
  live_.erase(std::remove_if(live_.begin(), live_.end(), [](FogVertex* vertex) { return !vertex->staysLive(); }),
              live_.end());
}

void FogOfWarLayer::skipFading() {
  // The flag waits in each vertex until its next fade step or refresh uses it up, and the full
  // refresh lets resting points spend theirs too.
  for (FogVertex* vertex : vertexList_) vertex->setSkipFade(true);
  refreshAll_ = true;
}

void FogOfWarLayer::update(float dt) {
  advanceShift(dt);
  // Only the points in a fade: the most of the mesh is at rest in any frame.
  stillFading_.clear();
  for (size_t i = 0; i < fading_.size(); ++i) {
    FogVertex* vertex = fading_[i];
    if (vertex->isTransitioning()) vertex->update(dt);
    if (vertex->isTransitioning()) {
      stillFading_.push_back(vertex);
    } else {
      vertex->leaveFading();
      // Rounding in the blend can end a fade slightly off its target; such a point is worked out
      // again at the next recalculation.
      if (vertex->getColor() != vertex->getTargetColor()) offTarget_.push_back(vertex);
    }
  }
  // Swapping keeps both buffers' capacity, so steady fading does not allocate each frame.
  fading_.swap(stillFading_);
}

void FogOfWarLayer::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
  // The sandstorm layer is visited first and leaves the flag for the fog layer, so both
  // recalculate in the frame after a change.
  if (fogVisibilityDirty) {
    recalculateFogStates();
    if (!isSandstormLayer()) fogVisibilityDirty = false;
  }
  GameObject::visit(renderer, parentTransform, parentFlags);
}

void FogOfWarLayer::onEnter() {
  GameObject::onEnter();
  // Ties fades and noise drift to the time the layer is on stage; both stand still after onExit().
  scheduleUpdate();
}

void FogOfWarLayer::onExit() {
  unscheduleUpdate();
  GameObject::onExit();
}
