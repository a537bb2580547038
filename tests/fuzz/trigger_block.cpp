// Feeds arbitrary bytes to the trigger block of a savegame, as it comes from a damaged file or
// from the other device's turn data. The first byte picks the format version. A block that is
// taken must save and read back as the same records.
#include <cstddef>
#include <cstdint>

#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "scripts/TriggerManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int version = 1 + data[0] % 4;
  DataInputStream* stream = DataInputStream::createWithData(data + 1, size - 1);
  TriggerManager* store = TriggerManager::sharedInstance();
  if (store->loadTriggers(*stream, version)) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    if (!store->saveTriggers(*out)) __builtin_trap();
    const std::string first = out->getBytes();
    DataInputStream* again = DataInputStream::createWithData(first.data(), first.size());
    if (!store->loadTriggers(*again, 3)) __builtin_trap();
    DataOutputStream* second = DataOutputStream::createInMemory();
    if (!store->saveTriggers(*second) || second->getBytes() != first) __builtin_trap();
  }
  TriggerManager::purgeInstance();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
