#pragma once

#include <GLES2/gl2.h>

#include <cstdint>

namespace cocos2d {

class GLProgram;

// Small cache over the GL state the engine changes most, so repeated binds
// cost nothing. Game code that calls GL directly should go through these
// too, or call invalidateStateCache() afterwards.
namespace GL {

enum {
  VERTEX_ATTRIB_FLAG_NONE = 0,
  VERTEX_ATTRIB_FLAG_POSITION = 1 << 0,
  VERTEX_ATTRIB_FLAG_COLOR = 1 << 1,
  VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << 2,
  VERTEX_ATTRIB_FLAG_POS_COLOR_TEX =
      VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

void invalidateStateCache();
void useProgram(GLuint program);
void deleteProgram(GLuint program);
void blendFunc(GLenum sfactor, GLenum dfactor);
void blendResetToCache();
void bindTexture2D(GLuint textureId);
void bindTexture2DN(GLuint textureUnit, GLuint textureId);
void deleteTexture(GLuint textureId);
// Enables exactly the standard attributes named in flags, disables the others.
void enableVertexAttribs(uint32_t flags);

}  // namespace GL

// Whether a GL context is current on this thread's window; GL-touching classes
// do nothing GL-related without one.
namespace GLContext {
bool isAvailable();
void setAvailable(bool available);
}  // namespace GLContext

}  // namespace cocos2d
