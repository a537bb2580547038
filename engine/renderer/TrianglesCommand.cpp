/*
 * Mixes the texture pointer, the program state pointer and both blend factors into one 64-bit
 * hash, so equal materials give equal ids and the pointers themselves are never dereferenced.
 */
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

uint64_t TrianglesCommand::getMaterialID() const {
  const uint64_t a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(_texture));
  const uint64_t b = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(_state));
  const uint64_t c = (static_cast<uint64_t>(_blend.src) << 32) | static_cast<uint64_t>(_blend.dst);
  uint64_t h = a * 0x9E3779B97F4A7C15ull;
  h ^= b + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= c + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

}  // namespace cocos2d
