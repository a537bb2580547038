#pragma once

#include <vector>

#include "gameobjects/system/SwitchUnit.h"

class DataInputStream;
class DataOutputStream;

// The savegame section of the switch links: an int32 count, then per record the icon keys and
// names, the carry mode, the unit's name, its ids and tile, an int32 list that is always empty,
// the four per-template maps (each an int32 of twice its size, then (template, value) pairs in
// ascending template order) and an int32 kept for later use.
class SwitchLinkSection {
 public:
  static void write(const std::vector<SwitchUnit>& records, DataOutputStream& out);
  // All records or none: a count the bytes cannot hold, a record cut short, an odd or negative map
  // size, a tile off the current map or a template outside the table refuses the section with one
  // log line, and records is left empty.
  static bool read(DataInputStream& in, std::vector<SwitchUnit>& records);
};
