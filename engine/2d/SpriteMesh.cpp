/*
 * Fills the caller's triangles command from a mesh and the sprite's texture and blend function,
 * then queues it with the renderer.
 */
#include "2d/SpriteMesh.h"

#include "2d/Sprite.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace cocos2d {

void submitSpriteMesh(Renderer* renderer, TrianglesCommand& command, const Node& owner, GLProgramState* ownState,
                      Sprite* sprite, std::vector<V3F_C4B_T2F>& vertices, std::vector<unsigned short>& indices,
                      const Mat4& transform, uint32_t flags) {
  if (!renderer || !sprite || !sprite->getTexture() || indices.empty() || !GLContext::isAvailable()) {
    return;
  }
  GLProgramState* state = ownState ? ownState : sprite->getGLProgramState();
  if (!state) {
    return;
  }
  TrianglesCommand::Triangles triangles;
  // Only pointers are handed over, here and in addCommand. The vectors and the command must
  // outlive this call and stay unchanged until the renderer has drawn them.
  triangles.verts = vertices.data();
  triangles.vertCount = static_cast<int>(vertices.size());
  triangles.indices = indices.data();
  triangles.indexCount = static_cast<int>(indices.size());
  command.init(owner.getGlobalZOrder(), sprite->getTexture(), state, sprite->getBlendFunc(), triangles, transform,
               flags);
  renderer->addCommand(&command);
}

}  // namespace cocos2d
