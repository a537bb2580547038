// Feeds arbitrary bytes to the level data reader the way a damaged resource file would arrive.
// The first byte chooses which tables are loaded beforehand, so that the unit and level chunks
// are also read against real tile and template tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/AutoreleasePool.h"
#include "gamedata/LevelData.h"
#include "gamedata/LevelFileReader.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    dunefront::sTileCategoryData.resize(data[0] >> 4);
  }
  dunefront::LevelFileContents contents;
  std::string error;
  if (dunefront::LevelFileReader::read(bytes, contents, error)) {
    dunefront::LevelFileReader::apply(contents);
    for (const auto& level : dunefront::LevelData::levelData) {
      level->checkAgainstTemplates();
      level->getTileType(0, 0);
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  dunefront::LevelData::releaseLevelData();
  dunefront::sUnitCategories.clear();
  dunefront::sUnitBlockMovementData.clear();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
