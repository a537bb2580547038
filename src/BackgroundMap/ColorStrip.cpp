/*
 * Draws a strip immediately with direct GL calls, setting program, blending, texture and vertex
 * layout itself, so it must run while the renderer is executing commands.
 */
#include "BackgroundMap/ColorStrip.h"

#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

void drawColorStrip(cocos2d::GLProgram* program, const cocos2d::Mat4& modelView, const cocos2d::V2F_C4B* vertices,
                    int count) {
  // A strip needs three vertices for its first triangle; each further one adds another.
  if (program == nullptr || vertices == nullptr || count < 3 || !cocos2d::GLContext::isAvailable()) return;
  program->use();
  program->setUniformsForBuiltins(modelView);
  cocos2d::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  cocos2d::GL::bindTexture2D(0);
  cocos2d::GL::enableVertexAttribs(cocos2d::GL::VERTEX_ATTRIB_FLAG_POSITION | cocos2d::GL::VERTEX_ATTRIB_FLAG_COLOR);
  // Client memory: no buffer may be bound.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  constexpr GLsizei kStride = sizeof(cocos2d::V2F_C4B);
  static_assert(kStride == 12, "position and colour, packed");
  glVertexAttribPointer(cocos2d::GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, kStride,
                        &vertices[0].vertices);
  // GL_TRUE maps bytes 0 to 255 onto 0.0 to 1.0 for the shader.
  glVertexAttribPointer(cocos2d::GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        &vertices[0].colors);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
  cocos2d::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The renderer did not issue this draw, so it is reported separately.
  cocos2d::Renderer::countExternalDraw(static_cast<uint64_t>(count));
}
