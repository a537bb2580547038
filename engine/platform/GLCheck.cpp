#include "platform/GLCheck.h"

#include <GLES2/gl2.h>

#include "base/Log.h"
#include "renderer/GLStateCache.h"

namespace cocos2d {
namespace glcheck {

namespace {
// glGetError returns one pending error flag per call and a driver may hold
// several; a broken context could keep answering, so stop after a few.
constexpr int kMaxErrors = 32;

const char* errorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      return "unknown GL error";
  }
}
}  // namespace

int report(const char* file, int line) {
  if (!GLContext::isAvailable()) return 0;
  int count = 0;
  for (GLenum error = glGetError(); error != GL_NO_ERROR && count < kMaxErrors; error = glGetError()) {
    log("GL error 0x%04X (%s) at %s:%d", error, errorName(error), file, line);
    ++count;
  }
  return count;
}

unsigned drain() {
  if (!GLContext::isAvailable()) return GL_NO_ERROR;
  GLenum first = GL_NO_ERROR;
  int count = 0;
  for (GLenum error = glGetError(); error != GL_NO_ERROR && count < kMaxErrors; error = glGetError()) {
    if (first == GL_NO_ERROR) first = error;
    ++count;
  }
  return first;
}

}  // namespace glcheck
}  // namespace cocos2d
