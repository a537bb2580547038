#pragma once

#include <map>
#include <string>
#include <tuple>

#include "record/SerializableUnit.h"

class Unit;

// The places on a tile: one unit per layer, one mine in a slot of its own; objects that cannot be
// selected lie there without taking a place. A restore and a savegame both claim places for
// units before any stands there, and both refuse a claim that would put two units in one place.
class TileSlots {
 public:
  static constexpr int kMineSlot = -1;
  static constexpr int kNoSlot = -2;

  static int ofRecord(const SerializableUnit& record);
  static int ofUnit(const Unit* unit);

  // Claims the place for `what`; "" when it was free, else why the two cannot both stand there.
  std::string claim(int x, int y, int slot, const std::string& what);

 private:
  std::map<std::tuple<int, int, int>, std::string> taken_;
};
