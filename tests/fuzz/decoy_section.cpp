// Feeds arbitrary bytes to the reader of the map's decoy records, as a damaged savegame or
// another player's turn data would bring them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BackgroundMap/DecoySection.h"
#include "core/DataInputStream.h"
#include "support/SilentLog.h"
#include "base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::silenceLogOnce();
  DataInputStream* stream = DataInputStream::createWithData(data, size);
  std::vector<DecoyData> records;
  if (DecoySection::readRecords(*stream, records)) {
    // Each record takes at least its fixed fields from the bytes.
    if (records.size() > size) __builtin_trap();
  } else if (!records.empty()) {
    __builtin_trap();
  }
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
