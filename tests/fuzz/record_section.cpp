// Feeds arbitrary bytes to the recorder's savegame section as it arrives from the other device in
// an online match or from a damaged savegame. The first byte picks the format version.
#include <cstddef>
#include <cstdint>

#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "record/RecorderSection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int version = 1 + data[0] % 7;
  RecorderSection::Limits limits;
  limits.playerCount = 2;
  limits.templateCount = 40;
  limits.mapWidth = 20;
  limits.mapHeight = 16;
  DataInputStream* stream = DataInputStream::createWithData(data + 1, size - 1);
  RecorderSection section;
  if (RecorderSection::read(*stream, version, limits, section)) {
    // What was taken must hold what the checks promise.
    for (const auto& [x, y] : section.smokeTiles) {
      if (x < 0 || y < 0 || x >= limits.mapWidth || y >= limits.mapHeight) __builtin_trap();
    }
  }
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
