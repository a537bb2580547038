// Feeds arbitrary bytes to the save record of a computer player's order. The first byte picks
// the format version.
#include <cstddef>
#include <cstdint>

#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "gameobjects/components/ai/SerializableOrder.h"
#include "support/SilentLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzzsupport::silenceLogOnce();
  const int version = 1 + data[0] % 7;
  DataInputStream* stream = DataInputStream::createWithData(data + 1, size - 1);
  SerializableOrder order;
  if (order.read(*stream, version)) {
    if (order.childData.size() + order.tmpData.size() > size) __builtin_trap();
  } else if (order.id != -1 || !order.childData.empty() || !order.tmpData.empty()) {
    // A refused record is left as it was.
    __builtin_trap();
  }
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
