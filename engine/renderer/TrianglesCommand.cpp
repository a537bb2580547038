#include "renderer/TrianglesCommand.h"

#include <functional>

namespace cocos2d {

void TrianglesCommand::init(float globalOrder, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                            const Triangles& triangles, const Mat4& mv, uint32_t flags) {
  initBase(globalOrder, mv, flags);
  _texture = texture;
  _state = state;
  _blend = blend;
  _triangles = triangles;
  _stagedOffset = NOT_STAGED;
  // A sprite that never changes material keeps its id; recompute cheaply anyway.
  const uint64_t a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(texture));
  const uint64_t b = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(state));
  const uint64_t c = (static_cast<uint64_t>(blend.src) << 32) | static_cast<uint64_t>(blend.dst);
  uint64_t h = a * 0x9E3779B97F4A7C15ull;
  h ^= b + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= c + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  _materialId = h;
}

}  // namespace cocos2d
