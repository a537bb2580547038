#pragma once

#include <string>

class DataInputStream;
class DataOutputStream;
class HexMap;

// The savegame section of the tiles' discovery bits: map width x map height signed bytes,
// column outer, row inner.
class DiscoverySection {
 public:
  static void write(const HexMap& map, DataOutputStream& out);
  static std::string toBytes(const HexMap& map);
  // Refuses (log line, bits unchanged) a section that is not exactly width x height bytes.
  static bool read(HexMap& map, const std::string& section);
};
