#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Types.h"
#include "renderer/RenderCommand.h"

namespace cocos2d {

class GLProgramState;
class Texture2D;

// Textured, coloured triangles in node space. Consecutive commands with the
// same texture, program state and blend function are merged into one draw.
class TrianglesCommand : public RenderCommand {
 public:
  struct Triangles {
    const V3F_C4B_T2F* verts = nullptr;
    const unsigned short* indices = nullptr;
    int vertCount = 0;
    int indexCount = 0;
  };

  TrianglesCommand() : RenderCommand(Type::TRIANGLES) {}

  // Inline: a frame sets one of these up for every sprite on the screen.
  void init(float globalOrder, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
            const Triangles& triangles, const Mat4& mv, uint32_t flags) {
    initBase(globalOrder, mv, flags);
    setMaterial(texture, state, blend, triangles);
    _verticesTransformed = false;
  }
  // For vertices that are already in world space: a node that keeps them multiplied by its
  // model-view between frames. The model-view is then the identity, and the renderer copies
  // the vertices as they are instead of transforming them again.
  void initTransformed(float globalOrder, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                       const Triangles& triangles, uint32_t flags) {
    _globalOrder = globalOrder;
    _flags = flags;
    setMaterial(texture, state, blend, triangles);
    if (!_verticesTransformed) {
      _mv = Mat4::IDENTITY;
      _verticesTransformed = true;
    }
  }

  Texture2D* getTexture() const { return _texture; }
  GLProgramState* getGLProgramState() const { return _state; }
  const BlendFunc& getBlendFunc() const { return _blend; }
  const Triangles& getTriangles() const { return _triangles; }
  int getVertexCount() const { return _triangles.vertCount; }
  int getIndexCount() const { return _triangles.indexCount; }
  // Equal ids mean the commands can share one draw call. Made from the material when asked,
  // since batching compares the material itself.
  uint64_t getMaterialID() const;
  bool areVerticesTransformed() const { return _verticesTransformed; }

  // mv * position for each vertex, with colour and texture coordinates copied. Every path
  // that transforms vertices for drawing goes through here, so a vertex transformed early by
  // its node has the same bits as one the renderer transforms.
  static void transformVertices(const Mat4& mv, const V3F_C4B_T2F* in, int count, V3F_C4B_T2F* out) {
    const float* m = mv.m;
    const float m0 = m[0], m1 = m[1], m2 = m[2], m4 = m[4], m5 = m[5], m6 = m[6];
    const float m8 = m[8], m9 = m[9], m10 = m[10], m12 = m[12], m13 = m[13], m14 = m[14];
    for (int i = 0; i < count; ++i) {
      const float x = in[i].vertices.x;
      const float y = in[i].vertices.y;
      const float z = in[i].vertices.z;
      out[i].vertices.x = m0 * x + m4 * y + m8 * z + m12;
      out[i].vertices.y = m1 * x + m5 * y + m9 * z + m13;
      out[i].vertices.z = m2 * x + m6 * y + m10 * z + m14;
      out[i].colors = in[i].colors;
      out[i].texCoords = in[i].texCoords;
    }
  }

 private:
  Texture2D* _texture = nullptr;
  GLProgramState* _state = nullptr;
  BlendFunc _blend{};
  Triangles _triangles;
  bool _verticesTransformed = false;

  void setMaterial(Texture2D* texture, GLProgramState* state, const BlendFunc& blend, const Triangles& triangles) {
    _texture = texture;
    _state = state;
    _blend = blend;
    _triangles = triangles;
  }
};

}  // namespace cocos2d
