// Feeds arbitrary bytes to the script section of a savegame: the objectives, the triggers and,
// for a level with a script, the host's stores. The first byte picks the format version and
// whether the level has a script. A section that is taken must save, read back into fresh
// stores and save again as the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerManager.h"

namespace {

void purgeAll() {
  ScriptManager::purgeInstance();
  TriggerManager::purgeInstance();
  MissionManager::purgeInstance();
}

bool read(const std::string& bytes, int version, bool withScript) {
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  return ScriptManager::loadScriptSection(in, version, nullptr, withScript);
}

std::string written() {
  DataOutputStream* out = DataOutputStream::createInMemory();
  if (!ScriptManager::saveScriptSection(out, 7)) __builtin_trap();
  return out->getBytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int version = 1 + (data[0] & 0x7f) % 7;
  const bool withScript = (data[0] & 0x80) != 0;
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  if (read(input, version, withScript)) {
    const std::string first = written();
    purgeAll();
    if (!read(first, 7, withScript)) __builtin_trap();
    if (written() != first) __builtin_trap();
  }
  purgeAll();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
