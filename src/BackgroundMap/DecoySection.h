#pragma once

#include <vector>

#include "BackgroundMap/DecoyData.h"

class DataInputStream;
class DataOutputStream;
class HexMap;

// The savegame section of the map's decoys: an int32 count, then per record int8 face
// direction, sized string frame name, float32 x, y and rotation, int32 unit id, int16 template id.
class DecoySection {
 public:
  static void write(const HexMap& map, DataOutputStream& out);
  // The records of a section, all or none: a negative count, a count the remaining bytes cannot
  // hold, or a record cut short refuses the section with one log line.
  static bool readRecords(DataInputStream& in, std::vector<DecoyData>& records);
  // Reads the section and recreates its decoys on the map; false (nothing added) when refused.
  static bool read(HexMap& map, DataInputStream& in);
};
