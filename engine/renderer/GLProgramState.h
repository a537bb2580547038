#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "math/Mat4.h"
#include "math/Vec2.h"
#include "math/Vec4.h"

namespace cocos2d {

class GLProgram;
class Texture2D;

// A program plus the uniform values and extra attribute pointers one node
// draws with. apply() makes the program current and uploads everything.
class GLProgramState : public Ref {
 public:
  static GLProgramState* create(GLProgram* program);
  // One shared state per program for nodes that set no uniforms of their own.
  static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
  static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
  // Loads, compiles and links the two files; each line of defines ("NAME" or
  // "NAME\tVALUE", separated by ';' or newlines) becomes a #define before the
  // source. Null when a file is missing or does not compile.
  static GLProgramState* getOrCreateWithShaders(const std::string& vertPath, const std::string& fragPath,
                                                const std::string& defines);

  GLProgramState() = default;
  ~GLProgramState() override;

  bool init(GLProgram* program);

  GLProgram* getGLProgram() const { return _program; }
  void setGLProgram(GLProgram* program);

  // Unknown names are ignored (the uniform may have been optimised away).
  void setUniformInt(const std::string& name, int value);
  void setUniformFloat(const std::string& name, float value);
  void setUniformVec2(const std::string& name, const Vec2& value);
  void setUniformVec3(const std::string& name, float x, float y, float z);
  void setUniformVec4(const std::string& name, const Vec4& value);
  void setUniformMat4(const std::string& name, const Mat4& value);
  // Textures take units 1.. in the order they are first set; unit 0 is the node's own texture.
  void setUniformTexture(const std::string& name, Texture2D* texture);
  void setUniformTexture(const std::string& name, GLuint textureId);

  // Client-memory attribute (no buffer bound). The pointer must stay valid until drawn.
  void setVertexAttribPointer(const std::string& name, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                              const GLvoid* pointer);

  // Uses the program, sets the built-in matrices for mv, uploads uniforms
  // and enables the custom attributes.
  void apply(const Mat4& modelView);
  void applyGLProgram(const Mat4& modelView);
  void applyUniforms();
  void applyAttributes();
  // Turns the custom attribute arrays off again after a draw.
  void disableAttributes();

  // True when no uniform or attribute was set: such states may be batched by program.
  bool hasCustomValues() const { return !_uniforms.empty() || !_attribs.empty(); }
  size_t getUniformCount() const { return _uniforms.size(); }

 private:
  struct Uniform {
    enum class Kind { INT, FLOAT, VEC2, VEC3, VEC4, MAT4, TEXTURE } kind = Kind::FLOAT;
    GLint location = -1;
    float values[16] = {};
    int intValue = 0;
    GLuint texture = 0;
    int unit = 0;
    Texture2D* retained = nullptr;
  };
  struct Attribute {
    GLint location = -1;
    GLint size = 0;
    GLenum type = GL_FLOAT;
    GLboolean normalized = GL_FALSE;
    GLsizei stride = 0;
    const GLvoid* pointer = nullptr;
  };

  Uniform* uniformFor(const std::string& name);
  // Looks the locations up again after the program was (re)linked.
  void refreshLocations();
  void releaseTextures();

  GLProgram* _program = nullptr;
  std::unordered_map<std::string, Uniform> _uniforms;
  std::unordered_map<std::string, Attribute> _attribs;
  int _nextTextureUnit = 1;
  unsigned _programGeneration = 0;
};

}  // namespace cocos2d
