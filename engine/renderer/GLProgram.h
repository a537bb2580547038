#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "math/Mat4.h"

namespace cocos2d {

// A linked GLSL ES 1.00 program. Sources get the engine header prepended
// (precision lines, then the built-in uniforms), so shaders may use CC_MVPMatrix,
// CC_Texture0 and friends without declaring them.
//
// With no GL context the program still initialises and links (so callers
// never need a special case); it keeps its sources and builds itself the
// first time it is used once a context exists.
class GLProgram : public Ref {
 public:
  enum { VERTEX_ATTRIB_POSITION = 0, VERTEX_ATTRIB_COLOR = 1, VERTEX_ATTRIB_TEX_COORD = 2, VERTEX_ATTRIB_MAX };

  enum BuiltinUniform {
    UNIFORM_P_MATRIX,
    UNIFORM_MULTIVIEW_P_MATRIX,
    UNIFORM_MV_MATRIX,
    UNIFORM_MVP_MATRIX,
    UNIFORM_MULTIVIEW_MVP_MATRIX,
    UNIFORM_NORMAL_MATRIX,
    UNIFORM_TIME,
    UNIFORM_SIN_TIME,
    UNIFORM_COS_TIME,
    UNIFORM_RANDOM01,
    UNIFORM_SAMPLER0,
    UNIFORM_SAMPLER1,
    UNIFORM_SAMPLER2,
    UNIFORM_SAMPLER3,
    UNIFORM_MAX
  };

  static const char* ATTRIBUTE_NAME_POSITION;   // "a_position"
  static const char* ATTRIBUTE_NAME_COLOR;      // "a_color"
  static const char* ATTRIBUTE_NAME_TEX_COORD;  // "a_texCoord"

  static const char* UNIFORM_NAME_P_MATRIX;
  static const char* UNIFORM_NAME_MV_MATRIX;
  static const char* UNIFORM_NAME_MVP_MATRIX;
  static const char* UNIFORM_NAME_SAMPLER0;

  // Built-in program names in GLProgramCache.
  static const char* SHADER_NAME_POSITION_TEXTURE_COLOR;         // "ShaderPositionTextureColor"
  static const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;  // sprites: vertices already in world space
  static const char* SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;
  static const char* SHADER_NAME_POSITION_COLOR;  // "ShaderPositionColor"
  static const char* SHADER_NAME_POSITION_COLOR_NO_MVP;
  static const char* SHADER_NAME_POSITION_TEXTURE;
  static const char* SHADER_NAME_POSITION_U_COLOR;
  static const char* SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR;  // anti-aliased draw-node lines
  static const char* SHADER_NAME_LABEL_NORMAL;
  static const char* SHADER_NAME_LABEL_OUTLINE;
  static const char* SHADER_NAME_POSITION_TEXTURE_A8_COLOR;

  // The built-in uniform declarations, ending with "//CC INCLUDES END" and an empty line: the part
  // of the header below that is the same for both stages.
  static const char* uniformHeader();
  // The header the engine prepends to every vertex/fragment source.
  static std::string vertexHeader();
  static std::string fragmentHeader();

  // Compiled, linked (standard attribute locations bound first) and with the
  // built-in uniforms looked up; null on a compile or link error.
  static GLProgram* createWithByteArrays(const char* vertSource, const char* fragSource);
  static GLProgram* createWithFilenames(const std::string& vertFile, const std::string& fragFile);

  GLProgram();
  ~GLProgram() override;

  // Compiles and attaches both stages; false (with a log line) on a compile error.
  bool initWithByteArrays(const char* vertSource, const char* fragSource);
  bool initWithFilenames(const std::string& vertFile, const std::string& fragFile);

  void bindAttribLocation(const std::string& name, GLuint index);
  GLint getAttribLocation(const std::string& name) const;
  bool link();
  // Caches the locations of the built-in uniforms and binds CC_Texture0-3 to units 0-3.
  void updateUniforms();
  void use();

  // Sets the matrix uniforms from the director's projection and this model view.
  void setUniformsForBuiltins(const Mat4& modelView);
  void setUniformsForBuiltins();

  GLint getUniformLocation(const std::string& name) const;
  GLint getUniformLocationForName(const char* name) const { return getUniformLocation(name); }
  GLint getBuiltinUniformLocation(BuiltinUniform which) const;

  void setUniformLocationWith1i(GLint location, GLint i1);
  void setUniformLocationWith1f(GLint location, GLfloat f1);
  void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
  void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
  void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
  void setUniformLocationWith2fv(GLint location, const GLfloat* values, unsigned count);
  void setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned count);
  void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned count);

  GLuint getProgram() const;
  // Changes whenever the program is (re)linked: cached uniform locations are stale then.
  unsigned getGeneration() const { return _generation; }
  bool isLinked() const { return _linked; }
  // Uniform and attribute names found after linking (empty with no GL).
  const std::unordered_map<std::string, GLint>& getUniforms() const { return _uniforms; }

 private:
  bool compileShader(GLuint* shader, GLenum type, const std::string& source);
  bool compileAndAttach();
  // Builds a program that was set up before a GL context existed.
  void ensureBuilt() const;
  void clearShaders();

  GLuint _program = 0;
  GLuint _vertShader = 0;
  GLuint _fragShader = 0;
  bool _linked = false;
  unsigned _generation = 0;
  // Kept until built: sources, attribute bindings, whether link was asked for.
  std::string _vertSource;
  std::string _fragSource;
  std::vector<std::pair<std::string, GLuint>> _boundAttributes;
  bool _buildPending = false;
  GLint _builtin[UNIFORM_MAX];
  std::unordered_map<std::string, GLint> _uniforms;
  std::unordered_map<std::string, GLint> _attributes;
};

}  // namespace cocos2d
