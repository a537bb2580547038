#pragma once

// CHECK_GL_ERROR_DEBUG() logs every pending GL error with the file and line
// where it was noticed. Debug and test builds only; release builds compile it
// away.

namespace cocos2d {
namespace glcheck {
// Drains glGetError; logs each error with file:line and returns how many there were.
int report(const char* file, int line);
// Drains glGetError silently; returns the first error (GL_NO_ERROR when none).
unsigned drain();
}  // namespace glcheck
}  // namespace cocos2d

#if defined(COCOS2D_DEBUG) || defined(DF_GL_CHECKS)
#define CHECK_GL_ERROR_DEBUG() ::cocos2d::glcheck::report(__FILE__, __LINE__)
#else
#define CHECK_GL_ERROR_DEBUG() ((void)0)
#endif
