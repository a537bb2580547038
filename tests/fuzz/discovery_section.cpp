// Feeds arbitrary bytes to the savegame section of the tiles' discovery bits, read into the map
// of a live match.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BackgroundMap/DiscoverySection.h"
#include "BackgroundMap/HexMap.h"
#include "support/LiveMatch.h"

// The match starts before the first input, so its start counts against no input's time.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::liveMatch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HexMap* map = fuzzsupport::liveMatch().match()->getMap();
  static const bool seeded = [map] {
    fuzzsupport::writeSeedIfAsked("discovery_section", DiscoverySection::toBytes(*map));
    return true;
  }();
  (void)seeded;
  const std::string before = DiscoverySection::toBytes(*map);
  const std::string section(reinterpret_cast<const char*>(data), size);
  if (!DiscoverySection::read(*map, section) && DiscoverySection::toBytes(*map) != before) {
    // A refused section leaves every bit as it was.
    __builtin_trap();
  }
  fuzzsupport::drainPool();
  return 0;
}
