#pragma once

#include <cstdint>

// A column and row of the hex grid, ordered row by row from the top row, then left to right.
struct Coordinate {
  int32_t x = 0;
  int32_t y = 0;

  bool operator<(const Coordinate& other) const { return y != other.y ? y < other.y : x < other.x; }
  bool operator==(const Coordinate& other) const { return x == other.x && y == other.y; }
  bool operator!=(const Coordinate& other) const { return !(*this == other); }
};
