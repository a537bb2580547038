/*
 * Draws the layer's rectangle in two steps: draw queues a custom command, and onDraw issues the GL
 * calls when that command's function runs. The corner arrays are read at that later moment, not
 * when the command is queued.
 */
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!renderer) return;
  _customCommand.init(_globalZOrder, transform, flags);
  // The command is a member and the lambda holds a plain this, so the layer must stay alive until
  // the command has run. The transform is captured by value.
  _customCommand.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&_customCommand);
}

void LayerColor::onDraw(const Mat4& transform, uint32_t) {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
  Texture2D* white = Sprite::whiteTexture();
  if (!program || !white || !GLContext::isAvailable()) return;
  // The same vertex layout and draw call as batched sprites: one GL path for
  // every filled quad.
  V3F_C4B_T2F verts[4];
  for (int i = 0; i < 4; ++i) {
    verts[i].vertices = Vec3(_squareVertices[i].x, _squareVertices[i].y, 0.0f);
    verts[i].colors = Color4B(_squareColors[i]);
    verts[i].texCoords = Tex2F(0.5f, 0.5f);
  }
  // Corners are bl, br, tl, tr.
  static const unsigned short kIndices[6] = {0, 1, 2, 3, 2, 1};
  program->use();
  program->setUniformsForBuiltins(transform);
  GL::bindTexture2D(white->getName());
  GL::blendFunc(_blendFunc.src, _blendFunc.dst);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  // With no buffers bound, GL takes the pointers below as client memory addresses instead of
  // buffer offsets.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  const GLsizei stride = sizeof(V3F_C4B_T2F);
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride, &verts[0].vertices);
  // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &verts[0].colors);
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride, &verts[0].texCoords);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, kIndices);
  Renderer::countExternalDraw(4);
}

}  // namespace cocos2d
