/*
 * Hands out one shared grid of search nodes and keeps its memory from search to search. Each begin
 * empties the open heap and raises the stamp, which makes all flood nodes stale at once; path
 * searches then also call beginPathStates. A second begin therefore ends whatever search was using
 * the grid.
 */
#include "pathfinder/SearchGrid.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"

namespace {

constexpr uint32_t kLastStamp = 0x7fffffffu;

}  // namespace

SearchGrid* SearchGrid::begin(const HexMap* map) {
  static SearchGrid grid;
  if (map == nullptr) return nullptr;
  const cocos2d::Size size = map->getMapTileSize();
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  // Heap entries hold column and row in 16 bits each, so larger maps cannot be packed.
  if (width < 1 || height < 1 || width > 0xffff || height > 0xffff) return nullptr;
  // A map whose tiles were never made has no search copy either.
  const TileSearchFacts& facts = map->getSearchFacts();
  if (facts.width() != width || facts.height() != height || facts.cells() == nullptr) return nullptr;
  if (grid.map_ != map || grid.width_ != width || grid.height_ != height || grid.stamp_ >= kLastStamp) {
    grid.map_ = map;
    grid.width_ = width;
    grid.height_ = height;
    grid.stamp_ = 0;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    grid.marks_.assign(cells, 0);
    grid.nodes_.assign(cells, SearchNode());
    const size_t padded = static_cast<size_t>(width + 2) * static_cast<size_t>(height + 2);
    grid.freshPathStates_.assign(padded, PATH_REFUSED);
    for (int y = 0; y < height; ++y) {
      const auto row = grid.freshPathStates_.begin() + grid.pathIndexOf(0, y);
      std::fill(row, row + width, static_cast<uint8_t>(PATH_UNSEEN));
    }
    grid.pathStates_ = grid.freshPathStates_;
    grid.pathNodes_.assign(padded, PathNode());
    grid.danger_.assign(cells, 0);
  }
  // After a rebuild the marks are 0, so the stamp must be at least 1 for the nodes to read as
  // fresh.
  ++grid.stamp_;
  grid.open_.clear();
  return &grid;
}

bool SearchGrid::dropStale() {
  while (!open_.empty()) {
    const Entry top = open_.top();
    const SearchNode& node = at(xOf(top), yOf(top));
    // Flood entries are compared with g alone, without an estimate of the remaining distance.
    if (node.state == SearchNode::OPEN && node.g == fOf(top)) return true;
    popEntry();
  }
  return false;
}

// The node's state stays OPEN, so the caller has to close it, or a duplicate entry with the same f
// would return it again.
bool SearchGrid::popOpen(int& x, int& y) {
  if (!dropStale()) return false;
  x = xOf(open_.top());
  y = yOf(open_.top());
  popEntry();
  return true;
}

bool SearchGrid::peekOpen(int& f) {
  if (!dropStale()) return false;
  f = fOf(open_.top());
  return true;
}

uint8_t* SearchGrid::beginPathStates() {
  std::copy(freshPathStates_.begin(), freshPathStates_.end(), pathStates_.begin());
  return pathStates_.data();
}

void SearchGrid::clearDanger() { std::fill(danger_.begin(), danger_.end(), 0); }
