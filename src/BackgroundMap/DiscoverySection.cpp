/*
 * Stores one discovery byte per map tile, without count or header. Position alone identifies a
 * tile, so all three methods must walk the map alike, x outside and y inside; swapping the loops
 * in one would scramble saved states.
 */
#include "BackgroundMap/DiscoverySection.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/DataOutputStream.h"

namespace {

size_t sectionSize(const HexMap& map) {
  return static_cast<size_t>(map.getMapWidth()) * static_cast<size_t>(map.getMapHeight());
}

}  // namespace

void DiscoverySection::write(const HexMap& map, DataOutputStream& out) {
  for (int x = 0; x < map.getMapWidth(); ++x) {
    for (int y = 0; y < map.getMapHeight(); ++y) {
      HexTile* tile = map.getTile(x, y);
      // A missing tile still writes its 0, keeping later tiles at their offsets.
      out.writeInt8(tile != nullptr ? tile->getDiscoveryState() : 0);
    }
  }
}

std::string DiscoverySection::toBytes(const HexMap& map) {
  std::string bytes;
  bytes.reserve(sectionSize(map));
  for (int x = 0; x < map.getMapWidth(); ++x) {
    for (int y = 0; y < map.getMapHeight(); ++y) {
      HexTile* tile = map.getTile(x, y);
      bytes.push_back(static_cast<char>(tile != nullptr ? tile->getDiscoveryState() : 0));
    }
  }
  return bytes;
}

bool DiscoverySection::read(HexMap& map, const std::string& section) {
  // Checked before any tile changes, so a refused section leaves the map untouched and indexing
  // stays within bounds.
  if (section.size() != sectionSize(map)) {
    cocos2d::log("Discovery section refused: %zu bytes for a %dx%d map (needs %zu)", section.size(), map.getMapWidth(),
                 map.getMapHeight(), sectionSize(map));
    return false;
  }
  size_t at = 0;
  for (int x = 0; x < map.getMapWidth(); ++x) {
    // The offset advances for missing tiles too: at height 10, tile (2, 3) is byte 23.
    for (int y = 0; y < map.getMapHeight(); ++y, ++at) {
      if (HexTile* tile = map.getTile(x, y)) tile->setDiscoveryState(static_cast<int8_t>(section[at]));
    }
  }
  return true;
}
