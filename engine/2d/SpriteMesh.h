#pragma once

#include <cstdint>
#include <vector>

#include "base/Types.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

class Node;
class Renderer;
class Sprite;
class GLProgramState;

// Queues a mesh of the node's own that is textured and blended like its sprite (progress bars,
// nine-slice sprites). The node's program state wins over the sprite's. Nothing is queued
// without a renderer, a texture, indices or a GL context.
void submitSpriteMesh(Renderer* renderer, TrianglesCommand& command, const Node& owner, GLProgramState* ownState,
                      Sprite* sprite, std::vector<V3F_C4B_T2F>& vertices, std::vector<unsigned short>& indices,
                      const Mat4& transform, uint32_t flags);

}  // namespace cocos2d
