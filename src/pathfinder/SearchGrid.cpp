#include "pathfinder/SearchGrid.h"

#include <algorithm>
#include <functional>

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
  if (width < 1 || height < 1 || width > 0xffff || height > 0xffff) return nullptr;
  if (grid.map_ != map || grid.width_ != width || grid.height_ != height || grid.stamp_ >= kLastStamp) {
    grid.map_ = map;
    grid.width_ = width;
    grid.height_ = height;
    grid.stamp_ = 0;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    grid.marks_.assign(cells, 0);
    grid.nodes_.assign(cells, SearchNode());
  }
  ++grid.stamp_;
  grid.open_.clear();
  return &grid;
}

void SearchGrid::pushEntry(Entry entry) {
  open_.push_back(entry);
  std::push_heap(open_.begin(), open_.end(), std::greater<Entry>());
}

void SearchGrid::popEntry() {
  std::pop_heap(open_.begin(), open_.end(), std::greater<Entry>());
  open_.pop_back();
}

bool SearchGrid::dropStale() {
  while (!open_.empty()) {
    const Entry top = open_.front();
    const SearchNode& node = at(xOf(top), yOf(top));
    if (node.state == SearchNode::OPEN && node.g + node.h == fOf(top)) return true;
    popEntry();
  }
  return false;
}

bool SearchGrid::popOpen(int& x, int& y) {
  if (!dropStale()) return false;
  x = xOf(open_.front());
  y = yOf(open_.front());
  popEntry();
  return true;
}

bool SearchGrid::peekOpen(int& f) {
  if (!dropStale()) return false;
  f = fOf(open_.front());
  return true;
}
