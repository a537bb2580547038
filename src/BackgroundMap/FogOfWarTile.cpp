/*
 * Holds the per-cell side of an overlay: which neighbours share a cell's points, and the flags
 * that decide its visibility. While the mesh is built, getSuroundingTiles() combines a fixed table
 * with the hex neighbour rule to find every cell meeting at a point. Later the discovery setters
 * only store a value and raise the layers' shared dirty flag; the recalculation then compares view
 * distances and calls reset() on cells that changed, which queues their points.
 */
#include "BackgroundMap/FogOfWarTile.h"

#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/MatchPlayers.h"

namespace {

// For each vertex, the neighbours (direction, their vertex number) whose cells share the point.
struct SharedPoint {
  int direction;
  int vertex;
};
// Only the first count entries are read; the {0, 0} pairs are filler.
struct SharingRow {
  int count;
  SharedPoint points[2];
};
// Vertex 0 is vertex 8 of the neighbour in direction 0 and vertex 4 of the one in direction 5.
// Entries must stay mutual: row 8 leads back to vertex 0 through direction 3. Even rows are
// corners with two neighbours, odd ones edge midpoints with one, and the centre has none.
constexpr SharingRow kSharing[FOG_VERTEX_COUNT] = {
    {2, {{0, 8}, {5, 4}}}, {1, {{0, 7}, {0, 0}}},  {2, {{1, 10}, {0, 6}}}, {1, {{1, 9}, {0, 0}}},
    {2, {{2, 0}, {1, 8}}}, {1, {{2, 11}, {0, 0}}}, {2, {{3, 2}, {2, 10}}}, {1, {{3, 1}, {0, 0}}},
    {2, {{4, 4}, {3, 0}}}, {1, {{4, 3}, {0, 0}}},  {2, {{5, 6}, {4, 2}}},  {1, {{5, 5}, {0, 0}}},
    {0, {{0, 0}, {0, 0}}},
};

}  // namespace

// Compares positions instead of addresses, so the order is the same in every run. Two cells at
// equal positions would count as one key.
bool FogOfWarTile::LayerOrder::operator()(const FogOfWarTile* a, const FogOfWarTile* b) const {
  if (a->position_.y != b->position_.y) return a->position_.y < b->position_.y;
  return a->position_.x < b->position_.x;
}

FogOfWarTile::~FogOfWarTile() {
  for (FogVertex*& vertex : vertices_) {
    if (vertex != nullptr) vertex->release();
    vertex = nullptr;
  }
}

FogOfWarTile::SharedPoints FogOfWarTile::getSuroundingTiles(int column, int row, int vertex, FogOfWarLayer* layer) {
  SharedPoints map;
  if (vertex < 0 || vertex >= FOG_VERTEX_COUNT) return map;
  if (FogOfWarTile* self = layer->getFogOfWarTile(column, row)) map[self] = vertex;
  const SharingRow& sharing = kSharing[vertex];
  for (int i = 0; i < sharing.count; ++i) {
    addPairForTileDirectionToMap(map, column, row, sharing.points[i].direction, sharing.points[i].vertex, layer);
  }
  return map;
}

void FogOfWarTile::addPairForTileDirectionToMap(SharedPoints& map, int column, int row, int direction, int vertex,
                                                FogOfWarLayer* layer) {
  if (FogOfWarTile* neighbour = getNeighbour(column, row, direction, layer)) map[neighbour] = vertex;
}

// Odd rows sit half a cell further along, which p corrects. From (3, 2) directions 1 and 2 lead to
// (2, 3) and (3, 3); from (3, 3) they lead to (3, 4) and (4, 4). Directions from 6 up wrap round,
// and a neighbour off the map is null.
FogOfWarTile* FogOfWarTile::getNeighbour(int column, int row, int direction, FogOfWarLayer* layer) {
  if (direction < 0 || layer == nullptr) return nullptr;
  const int p = row % 2;
  switch (direction % 6) {
    case 0:
      return layer->getFogOfWarTile(column - 1, row);
    case 1:
      return layer->getFogOfWarTile(column + p - 1, row + 1);
    case 2:
      return layer->getFogOfWarTile(column + p, row + 1);
    case 3:
      return layer->getFogOfWarTile(column + 1, row);
    case 4:
      return layer->getFogOfWarTile(column + p, row - 1);
    default:
      return layer->getFogOfWarTile(column + p - 1, row - 1);
  }
}

void FogOfWarTile::reset() {
  for (FogVertex* vertex : vertices_) {
    if (vertex != nullptr) vertex->setDirty(true);
  }
}

FogVertex* FogOfWarTile::getFogVertex(int vertex) const {
  if (vertex < 0 || vertex >= FOG_VERTEX_COUNT) return nullptr;
  return vertices_[vertex];
}

void FogOfWarTile::setFogVertex(int vertex, FogVertex* fogVertex) {
  if (vertex < 0 || vertex >= FOG_VERTEX_COUNT) return;
  // Retaining first matters when the same vertex is set again: releasing its last reference
  // beforehand would destroy it.
  if (fogVertex != nullptr) fogVertex->retain();
  if (vertices_[vertex] != nullptr) vertices_[vertex]->release();
  vertices_[vertex] = fogVertex;
}

void FogOfWarTile::setDiscovered(bool discovered) {
  discovered_ = discovered;
  FogOfWarLayer::fogVisibilityDirty = true;
}

void FogOfWarTile::setAlreadyDiscovered(bool alreadyDiscovered) {
  alreadyDiscovered_ = alreadyDiscovered;
  FogOfWarLayer::fogVisibilityDirty = true;
}

void FogOfWarTile::setBorderTile(bool border) {
  borderTile_ = border;
  // A cell without a map tile makes every point it touches a border point, whatever is asked.
  for (FogVertex* vertex : vertices_) {
    if (vertex != nullptr) vertex->setBorder(true);
  }
}

void FogOfWarTile::setSmokeTile(bool smoke) {
  smokeTile_ = smoke;
  for (FogVertex* vertex : vertices_) {
    if (vertex != nullptr) vertex->setSmoke(smoke);
  }
}

// Touches only dirty points. Those it refreshes stay in the layer's queue, where the later visit
// finds them clean and passes over them.
void FogOfWarTile::refreshColor() {
  Player* watching = MatchPlayers::watchingPlayer();
  for (FogVertex* vertex : vertices_) {
    if (vertex != nullptr) vertex->refreshColor(watching);
  }
}
