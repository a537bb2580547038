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

  void init(float globalOrder, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
            const Triangles& triangles, const Mat4& mv, uint32_t flags);

  Texture2D* getTexture() const { return _texture; }
  GLProgramState* getGLProgramState() const { return _state; }
  const BlendFunc& getBlendFunc() const { return _blend; }
  const Triangles& getTriangles() const { return _triangles; }
  int getVertexCount() const { return _triangles.vertCount; }
  int getIndexCount() const { return _triangles.indexCount; }
  // Equal ids mean the commands can share one draw call.
  uint64_t getMaterialID() const { return _materialId; }

  // Where the renderer put this command's world-space vertices when it was added.
  static constexpr size_t NOT_STAGED = ~static_cast<size_t>(0);
  size_t getStagedOffset() const { return _stagedOffset; }
  void setStagedOffset(size_t offset) { _stagedOffset = offset; }

 private:
  Texture2D* _texture = nullptr;
  GLProgramState* _state = nullptr;
  BlendFunc _blend{};
  Triangles _triangles;
  uint64_t _materialId = 0;
  size_t _stagedOffset = NOT_STAGED;
};

}  // namespace cocos2d
