#pragma once

#include "renderer/TrianglesCommand.h"

namespace cocos2d {

// A run of quads (four vertices each, two triangles) drawn as triangles.
// The index pattern is shared by every quad command.
class QuadCommand : public TrianglesCommand {
 public:
  void init(float globalOrder, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
            const V3F_C4B_T2F_Quad* quads, int quadCount, const Mat4& mv, uint32_t flags) {
    TrianglesCommand::init(globalOrder, texture, state, blend, quadTriangles(quads, quadCount), mv, flags);
  }
  // Quads already in world space (see TrianglesCommand::initTransformed).
  void initTransformed(float globalOrder, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                       const V3F_C4B_T2F_Quad* quads, int quadCount, uint32_t flags) {
    TrianglesCommand::initTransformed(globalOrder, texture, state, blend, quadTriangles(quads, quadCount), flags);
  }

  // 16-bit indices address at most this many quads in one command.
  static constexpr int kMaxQuads = 16384;

  // Index pattern for maxQuads() quads; never changes, never moves.
  static const unsigned short* quadIndices();
  static int maxQuads();

 private:
  static Triangles quadTriangles(const V3F_C4B_T2F_Quad* quads, int quadCount) {
    if (quadCount > kMaxQuads || quadCount < 0 || !quads) quadCount = checkedQuadCount(quads, quadCount);
    Triangles tris;
    tris.verts = reinterpret_cast<const V3F_C4B_T2F*>(quads);
    tris.vertCount = quadCount * 4;
    tris.indices = quadIndices();
    tris.indexCount = quadCount * 6;
    return tris;
  }
  // The count to draw when the given one is out of range (logged).
  static int checkedQuadCount(const V3F_C4B_T2F_Quad* quads, int quadCount);
};

}  // namespace cocos2d
