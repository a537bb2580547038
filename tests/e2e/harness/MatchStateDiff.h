#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "record/SerializableUnit.h"

class HexMap;

namespace e2e {

// The state the match hash covers, kept whole so that two of them can be told apart by what
// differs and not only that something does: a replay that misses its turn names the unit and
// the record field it got wrong.
struct MatchState {
  // By unit id; a destroyed id has its destroyed-id record. The two fields the hash leaves out
  // are at their defaults.
  std::map<int, SerializableUnit> units;
  // Row by row, -1 for a missing tile.
  std::vector<int> smokeTurns;
  uint64_t randomState = 0;
};

MatchState captureMatchState(const HexMap* map);

// Each difference as "unit <id> <field>: <expected> -> <actual>", "unit <id> missing/extra",
// "smoke at <x>,<y>: ..." or "random state: ...", in unit-id order then field order; empty when
// the two states agree.
std::vector<std::string> describeDifferences(const MatchState& expected, const MatchState& actual, int mapWidth);

// The named differences between two unit records, in record field order.
std::vector<std::string> describeRecordDifferences(const SerializableUnit& expected, const SerializableUnit& actual);

}  // namespace e2e
