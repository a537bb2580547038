#pragma once

#include "renderer/TrianglesCommand.h"

namespace cocos2d {

// A run of quads (four vertices each, two triangles) drawn as triangles.
// The index pattern is shared by every quad command.
class QuadCommand : public TrianglesCommand {
 public:
  void init(float globalOrder, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
            const V3F_C4B_T2F_Quad* quads, int quadCount, const Mat4& mv, uint32_t flags);

  // Index pattern for maxQuads() quads; never changes, never moves.
  static const unsigned short* quadIndices();
  static int maxQuads();
};

}  // namespace cocos2d
