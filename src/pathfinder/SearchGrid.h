#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pathfinder/OpenHeap.h"

class HexMap;
class HexTile;

// One node of a flood, with what the flood learnt of its tile.
struct SearchNode {
  enum State : int8_t { UNSEEN = 0, CLOSED = 1, OPEN = 2 };
  enum Known : int8_t { UNKNOWN = 0, YES = 1, NO = 2 };

  int8_t state = UNSEEN;
  // The tile's answers for this search's unit and options, asked once per search.
  int8_t accessible = UNKNOWN;
  int8_t free = UNKNOWN;
  bool inResult = false;
  // Copied from the tile when the search first looks at it, so that a step reads the two nodes
  // it joins and not the (large, scattered) tiles.
  bool sandstorm = false;
  int tileIndex = 0;
  HexTile* tile = nullptr;
  int terrainCost = 0;
  int g = 0;
  int overBudgetSteps = 0;
  int steps = 0;
};

// One node of a path search. Its tile's facts are copied in on the first look, so that a step
// reads the two nodes it joins and not the map.
struct PathNode {
  int g;
  int h;
  // Path index (SearchGrid::pathIndexOf) of the node this one was reached from.
  int parent;
  int dangerSum;
  int steps;
  int danger;
  int category;
  bool sandstorm;
};

// The node grids of the current map, kept between searches. A flood's node whose stamp is not
// the current flood's reads as fresh, so a flood starts without clearing W x H nodes; a path
// search clears one state byte per cell instead. Neither the nodes nor the open list allocate
// once they have grown to the map.
class SearchGrid {
 public:
  // The grid for the map, reset for a new search; null for a map without tiles.
  static SearchGrid* begin(const HexMap* map);

  int width() const { return width_; }
  int height() const { return height_; }
  bool onGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int indexOf(int x, int y) const { return y * width_ + x; }
  int xOf(int index) const { return index % width_; }
  int yOf(int index) const { return index / width_; }

  // The node at (x, y), fresh when this search has not touched it; (x, y) must be on the grid.
  SearchNode& at(int x, int y) { return node(indexOf(x, y)); }
  SearchNode& node(int index) {
    const size_t i = static_cast<size_t>(index);
    if ((marks_[i] >> 1) != stamp_) {
      marks_[i] = stamp_ << 1;
      nodes_[i] = SearchNode();
    }
    return nodes_[i];
  }

  // True when this search has touched the node; resets nothing.
  bool touched(int index) const { return (marks_[static_cast<size_t>(index)] >> 1) == stamp_; }
  // Closed, or found not accessible: the search has nothing more to do with the node. Read from
  // the marks alone, so most neighbours a step looks at are passed over without loading a node.
  bool isSettled(int index) const { return marks_[static_cast<size_t>(index)] == ((stamp_ << 1) | 1u); }
  void close(int index) {
    node(index).state = SearchNode::CLOSED;
    marks_[static_cast<size_t>(index)] |= 1u;
  }
  void refuse(int index) {
    node(index).accessible = SearchNode::NO;
    marks_[static_cast<size_t>(index)] |= 1u;
  }
  const SearchNode& node(int index) const { return nodes_[static_cast<size_t>(index)]; }

  // Path searches: one state byte per cell, all UNSEEN at the start of each path search (a plain
  // copy of the fresh states costs less than a stamp test on every look), and the nodes, valid where
  // the state is not UNSEEN.
  enum PathState : uint8_t { PATH_UNSEEN = 0, PATH_OPEN = 1, PATH_CLOSED = 2, PATH_REFUSED = 3 };
  uint8_t* beginPathStates();
  PathNode* pathNodes() { return pathNodes_.data(); }
  // The path states and nodes cover the grid with a border of one cell all round, whose states
  // stay PATH_REFUSED, so a step to a neighbour needs no bounds test. Indexed by pathIndexOf.
  int pathStride() const { return width_ + 2; }
  int pathIndexOf(int x, int y) const { return (y + 1) * (width_ + 2) + x + 1; }
  int pathXOf(int index) const { return index % (width_ + 2) - 1; }
  int pathYOf(int index) const { return index / (width_ + 2) - 1; }

  // Danger per cell for a search of a computer player; cleared by clearDanger, which the danger
  // rings call before they add up.
  void clearDanger();
  int& danger(int index) { return danger_[static_cast<size_t>(index)]; }
  int danger(int x, int y) const { return danger_[static_cast<size_t>(indexOf(x, y))]; }

  // Open nodes by (f, column, row): the scan order of a bounding-box search, whose ties go to
  // the smallest column, then the smallest row. Entries left behind by a rewrite are skipped.
  void push(int x, int y, int f) { pushEntry(pack(f, x, y)); }
  // Pops the open node to expand next; false when none is left.
  bool popOpen(int& x, int& y);
  // The same for path searches, whose open entries are checked against the path nodes; index is
  // the node's path index. Inline: it runs once per expansion, in the search's own loop.
  bool popOpenPath(int& x, int& y, int& index) {
    while (!open_.empty()) {
      const Entry top = open_.top();
      popEntry();
      const int i = pathIndexOf(xOf(top), yOf(top));
      const PathNode& node = pathNodes_[static_cast<size_t>(i)];
      // Entries left behind by a rewrite, or by a node closed since, are skipped.
      if (pathStates_[static_cast<size_t>(i)] != PATH_OPEN || node.g + node.h != fOf(top)) continue;
      x = xOf(top);
      y = yOf(top);
      index = i;
      return true;
    }
    return false;
  }
  // The f of the next open node, after dropping stale entries; false when none is left.
  bool peekOpen(int& f);

 private:
  // (f, column, row) packed so that one unsigned comparison orders entries: f offset to keep its
  // sign order, then the column and row in 16 bits each (maps are far smaller).
  using Entry = uint64_t;
  static Entry pack(int f, int x, int y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(f) ^ 0x80000000u) << 32) |
           (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 16) | static_cast<uint64_t>(static_cast<uint32_t>(y));
  }
  static int fOf(Entry e) { return static_cast<int>(static_cast<uint32_t>(e >> 32) ^ 0x80000000u); }
  static int xOf(Entry e) { return static_cast<int>((e >> 16) & 0xffffu); }
  static int yOf(Entry e) { return static_cast<int>(e & 0xffffu); }
  bool dropStale();
  void pushEntry(Entry entry) { open_.push(entry); }
  void popEntry() { open_.pop(); }

  const HexMap* map_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  // Below 2^31: a mark holds the stamp of the search that last touched the node, shifted left
  // by one, and the settled bit.
  uint32_t stamp_ = 0;
  // Apart from the nodes, so that the test whether a node is fresh or settled reads a small,
  // dense array.
  std::vector<uint32_t> marks_;
  std::vector<SearchNode> nodes_;
  std::vector<uint8_t> pathStates_;
  // What pathStates_ starts each path search as: the border refused, the rest unseen.
  std::vector<uint8_t> freshPathStates_;
  std::vector<PathNode> pathNodes_;
  std::vector<int> danger_;
  // Kept between searches for its capacity.
  OpenHeap open_;
};
