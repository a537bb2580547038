#pragma once

#include <cstddef>

namespace cocos2d {
namespace shaders {

// GLSL ES 1.00 sources of the engine's own programs. GLProgram prepends the
// precision lines and the built-in uniform declarations.
struct BuiltinShader {
  const char* name;
  const char* vertex;
  const char* fragment;
};

const BuiltinShader* builtinShaders();
size_t builtinShaderCount();

}  // namespace shaders
}  // namespace cocos2d
