#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "record/RecordActionData.h"
#include "record/RecordTransformData.h"
#include "record/SerializableUnit.h"

class DataInputStream;
class DataOutputStream;

// The recorder's savegame section, as plain values. It also arrives from the other device in an
// online match, so it is read whole into this staging copy and checked before the recorder
// takes any of it.
struct RecorderSection {
  // What the section's references may name: the match's players, templates and map.
  struct Limits {
    int playerCount = 0;
    int templateCount = 0;
    int mapWidth = 0;
    int mapHeight = 0;
  };

  int32_t recordedPlayerIndex = -1;
  std::vector<RecordActionData> actions;
  uint64_t randomState = 0;
  int32_t createdUnitsCount = 0;
  std::vector<RecordTransformData> transforms;
  std::vector<SerializableUnit> snapshot;
  std::vector<std::pair<int, int>> smokeTiles;

  // False (logged) when a value does not fit its field; the caller then fails the save.
  bool write(DataOutputStream& out, int version) const;
  // All or nothing: a count the bytes cannot hold, a record cut short, a template, player or
  // tile that is not in the match, or an odd code-20 argument list refuses the section with one
  // log line. Records the replay could never act on (codes from 37 up, a surrender of another
  // player) and smoke tiles off the map are dropped with a log line.
  static bool read(DataInputStream& in, int version, const Limits& limits, RecorderSection& out);
};
