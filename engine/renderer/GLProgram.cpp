/*
 * Builds GL shader programs from source text or files and caches the locations of their attributes
 * and uniforms. The normal path is init, link() and then updateUniforms(), which fills the
 * built-in locations and ties the samplers to texture units. Without a GL context the sources are
 * only stored and link() marks the build as pending; ensureBuilt(), called by the accessors and
 * use(), does the work once a context exists. Lookups are answered from the maps that link()
 * fills, so they do not query GL again.
 */
#include "renderer/GLProgram.h"

#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/GLStateCache.h"

namespace cocos2d {

const char* GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

// These spellings have to match the declarations in kUniformHeader, or lookups by these names
// return -1.
const char* GLProgram::UNIFORM_NAME_P_MATRIX = "CC_PMatrix";
const char* GLProgram::UNIFORM_NAME_MV_MATRIX = "CC_MVMatrix";
const char* GLProgram::UNIFORM_NAME_MVP_MATRIX = "CC_MVPMatrix";
const char* GLProgram::UNIFORM_NAME_SAMPLER0 = "CC_Texture0";

const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
const char* GLProgram::SHADER_NAME_POSITION_U_COLOR = "ShaderPosition_uColor";
const char* GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR = "ShaderPositionLengthTextureColor";
const char* GLProgram::SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";
const char* GLProgram::SHADER_NAME_LABEL_OUTLINE = "ShaderLabelOutline";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_A8_COLOR = "ShaderPositionTextureA8Color";

namespace {

// updateUniforms() stores the location of entry i in _builtin[i], so the order here must follow
// the BuiltinUniform enum.
const char* const kBuiltinUniformNames[GLProgram::UNIFORM_MAX] = {
    "CC_PMatrix",  "CC_MultiViewPMatrix", "CC_MVMatrix", "CC_MVPMatrix", "CC_MultiViewMVPMatrix", "CC_NormalMatrix",
    "CC_Time",     "CC_SinTime",          "CC_CosTime",  "CC_Random01",  "CC_Texture0",           "CC_Texture1",
    "CC_Texture2", "CC_Texture3",
};

// Put in front of both shader sources, so shaders can use these uniforms without declaring them.
// Those a program does not use are not active after linking, and their location stays -1.
const char* const kUniformHeader =
    "uniform mat4 CC_PMatrix;\n"
    "uniform mat4 CC_MultiViewPMatrix[4];\n"
    "uniform mat4 CC_MVMatrix;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "uniform mat4 CC_MultiViewMVPMatrix[4];\n"
    "uniform mat3 CC_NormalMatrix;\n"
    "uniform vec4 CC_Time;\n"
    "uniform vec4 CC_SinTime;\n"
    "uniform vec4 CC_CosTime;\n"
    "uniform vec4 CC_Random01;\n"
    "uniform sampler2D CC_Texture0;\n"
    "uniform sampler2D CC_Texture1;\n"
    "uniform sampler2D CC_Texture2;\n"
    "uniform sampler2D CC_Texture3;\n"
    "//CC INCLUDES END\n\n";

std::string shaderLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating zero in the length, so 1 means an empty log.
  if (length <= 1) return std::string();
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

// Computes a * b for column-major matrices, where the element at row r and column c is m[c * 4 +
// r]. With a moving x by 5 and b by 3, m[12] becomes 1 * 3 + 5 * 1 = 8. The result is gathered in
// a local array, so out may be the same matrix as a or b.
void multiply(const Mat4& a, const Mat4& b, Mat4* out) {
  float r[16];
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
      r[col * 4 + row] = sum;
    }
  }
  for (int i = 0; i < 16; ++i) out->m[i] = r[i];
}

}  // namespace

const char* GLProgram::uniformHeader() { return kUniformHeader; }

std::string GLProgram::vertexHeader() {
  return std::string("precision highp float;\nprecision highp int;\n") + kUniformHeader;
}

// GLSL ES gives fragment shaders no default float precision, so the precision lines must precede
// the uniforms in the header.
std::string GLProgram::fragmentHeader() {
  return std::string("precision mediump float;\nprecision mediump int;\n") + kUniformHeader;
}

// Returns an autoreleased program, which the caller must retain to keep, or null on failure. A
// failed program has not been autoreleased yet, so it is deleted directly. updateUniforms() has to
// follow link(), because locations are known only then.
GLProgram* GLProgram::createWithByteArrays(const char* vertSource, const char* fragSource) {
  auto* program = new GLProgram();
  if (program->initWithByteArrays(vertSource, fragSource) && program->link()) {
    program->updateUniforms();
    program->autorelease();
    return program;
  }
  delete program;
  return nullptr;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertFile, const std::string& fragFile) {
  auto* program = new GLProgram();
  if (program->initWithFilenames(vertFile, fragFile) && program->link()) {
    program->updateUniforms();
    program->autorelease();
    return program;
  }
  delete program;
  return nullptr;
}

GLProgram::GLProgram() {
  // Zero is a valid uniform location, so "absent" has to be marked with -1.
  for (GLint& location : _builtin) location = -1;
}

GLProgram::~GLProgram() {
  clearShaders();
  GL::deleteProgram(_program);
}

// Setting the names back to zero lets this run repeatedly, as it does after a link and again in
// the destructor, without deleting a shader twice.
void GLProgram::clearShaders() {
  if (!GLContext::isAvailable()) return;
  if (_vertShader) glDeleteShader(_vertShader);
  if (_fragShader) glDeleteShader(_fragShader);
  _vertShader = 0;
  _fragShader = 0;
}

bool GLProgram::compileShader(GLuint* shader, GLenum type, const std::string& source) {
  *shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(*shader, 1, &text, nullptr);
  glCompileShader(*shader);
  GLint ok = 0;
  glGetShaderiv(*shader, GL_COMPILE_STATUS, &ok);
  if (ok) return true;
  log("GLProgram: %s shader failed to compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
      shaderLog(*shader, false).c_str());
  // Leaves the name at zero after a failure, so clearShaders() has nothing to delete for it.
  glDeleteShader(*shader);
  *shader = 0;
  return false;
}

bool GLProgram::initWithByteArrays(const char* vertSource, const char* fragSource) {
  if (!vertSource || !fragSource) {
    log("GLProgram: missing shader source");
    return false;
  }
  _vertSource = vertSource;
  _fragSource = fragSource;
  // Without a context, true means only that the sources were stored; compile errors show up later,
  // in ensureBuilt().
  if (!GLContext::isAvailable()) return true;
  return compileAndAttach();
}

bool GLProgram::compileAndAttach() {
  clearShaders();
  if (_program) GL::deleteProgram(_program);
  _program = glCreateProgram();
  if (!compileShader(&_vertShader, GL_VERTEX_SHADER, vertexHeader() + _vertSource)) return false;
  if (!compileShader(&_fragShader, GL_FRAGMENT_SHADER, fragmentHeader() + _fragSource)) return false;
  glAttachShader(_program, _vertShader);
  glAttachShader(_program, _fragShader);
  return true;
}

// Does the build that link() put off, on the first use after a context appears. It is const so
// that the getters can trigger it.
void GLProgram::ensureBuilt() const {
  if (_program || !_buildPending || !GLContext::isAvailable()) return;
  auto* self = const_cast<GLProgram*>(this);
  // Cleared before the work starts, so a failed build is not tried again at every lookup.
  self->_buildPending = false;
  if (!self->compileAndAttach()) return;
  // Replays the bindings recorded while there was no program. GL applies attribute bindings at
  // link time, so this has to come before link().
  for (const auto& binding : _boundAttributes) glBindAttribLocation(_program, binding.second, binding.first.c_str());
  if (self->link()) self->updateUniforms();
}

GLuint GLProgram::getProgram() const {
  ensureBuilt();
  return _program;
}

GLint GLProgram::getBuiltinUniformLocation(BuiltinUniform which) const {
  ensureBuilt();
  return _builtin[which];
}

bool GLProgram::initWithFilenames(const std::string& vertFile, const std::string& fragFile) {
  FileUtils* files = FileUtils::getInstance();
  const std::string vert = files->getStringFromFile(files->fullPathForFilename(vertFile));
  const std::string frag = files->getStringFromFile(files->fullPathForFilename(fragFile));
  // An empty file is treated like an unreadable one.
  if (vert.empty() || frag.empty()) {
    log("GLProgram: cannot read shader files '%s' / '%s'", vertFile.c_str(), fragFile.c_str());
    return false;
  }
  return initWithByteArrays(vert.c_str(), frag.c_str());
}

// The binding takes effect at the next link(), so a program that is already linked has to be
// linked again. It is also recorded for a build that is still pending.
void GLProgram::bindAttribLocation(const std::string& name, GLuint index) {
  _boundAttributes.emplace_back(name, index);
  if (_program) glBindAttribLocation(_program, index, name.c_str());
}

GLint GLProgram::getAttribLocation(const std::string& name) const {
  ensureBuilt();
  auto it = _attributes.find(name);
  return it == _attributes.end() ? -1 : it->second;
}

bool GLProgram::link() {
  // Reports success without a context so that programs can be created before GL is up;
  // _buildPending makes ensureBuilt() finish the job.
  if (!GLContext::isAvailable()) {
    _linked = true;
    _buildPending = true;
    return true;
  }
  if (!_program) {
    log("GLProgram: link without compiled shaders");
    return false;
  }
  // Fixed slots let programs share one vertex layout. They are set on every link, so they override
  // a bindAttribLocation() call for these three names.
  glBindAttribLocation(_program, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
  glBindAttribLocation(_program, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
  glBindAttribLocation(_program, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
  glLinkProgram(_program);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    log("GLProgram: link failed: %s", shaderLog(_program, true).c_str());
    _linked = false;
    return false;
  }
  _linked = true;
  // Counts successful links; locations obtained before a new link may no longer be valid.
  ++_generation;

  _attributes.clear();
  _uniforms.clear();
  GLint count = 0;
  GLint maxLength = 0;
  glGetProgramiv(_program, GL_ACTIVE_ATTRIBUTES, &count);
  glGetProgramiv(_program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &maxLength);
  // The extra byte keeps the buffer non-empty even when there are no active attributes and
  // maxLength is 0.
  std::vector<char> name(static_cast<size_t>(maxLength) + 1);
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveAttrib(_program, static_cast<GLuint>(i), maxLength, nullptr, &size, &type, name.data());
    _attributes[name.data()] = glGetAttribLocation(_program, name.data());
  }
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(_program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
  name.assign(static_cast<size_t>(maxLength) + 1, '\0');
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, static_cast<GLuint>(i), maxLength, nullptr, &size, &type, name.data());
    std::string uniform = name.data();
    // Arrays are reported as "name[0]"; callers look them up by the bare name.
    const size_t bracket = uniform.find('[');
    // "CC_MultiViewPMatrix[0]" is stored as "CC_MultiViewPMatrix", the form used in
    // kBuiltinUniformNames. GL answers the bare name with the location of the first element.
    if (bracket != std::string::npos) uniform.erase(bracket);
    _uniforms[uniform] = glGetUniformLocation(_program, uniform.c_str());
  }
  // GL keeps attached shaders alive until the program lets go of them, so deleting them here frees
  // our names without harming the program.
  clearShaders();
  return true;
}

void GLProgram::updateUniforms() {
  for (int i = 0; i < UNIFORM_MAX; ++i) _builtin[i] = getUniformLocation(kBuiltinUniformNames[i]);
  if (!_program) return;
  // glUniform1i writes to the current program, so this one must be selected before CC_Texture0 to
  // CC_Texture3 are set to units 0 to 3.
  use();
  for (int unit = 0; unit < 4; ++unit) {
    const GLint location = _builtin[UNIFORM_SAMPLER0 + unit];
    if (location >= 0) glUniform1i(location, unit);
  }
}

void GLProgram::use() {
  ensureBuilt();
  GL::useProgram(_program);
}

GLint GLProgram::getUniformLocation(const std::string& name) const {
  ensureBuilt();
  auto it = _uniforms.find(name);
  return it == _uniforms.end() ? -1 : it->second;
}

void GLProgram::setUniformsForBuiltins() {
  setUniformsForBuiltins(Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW));
}

// Writes to whichever program is current, so call use() first. The model-view matrix is a
// parameter because a queued command brings its own, while the projection is read from the
// director at the time of the call. Uniforms the program lacks are skipped, and the product is
// computed only if it is needed.
void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
  ensureBuilt();
  if (!_program) return;
  const Mat4& projection = Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  if (_builtin[UNIFORM_P_MATRIX] >= 0) glUniformMatrix4fv(_builtin[UNIFORM_P_MATRIX], 1, GL_FALSE, projection.m);
  if (_builtin[UNIFORM_MV_MATRIX] >= 0) glUniformMatrix4fv(_builtin[UNIFORM_MV_MATRIX], 1, GL_FALSE, modelView.m);
  if (_builtin[UNIFORM_MVP_MATRIX] >= 0) {
    Mat4 mvp;
    multiply(projection, modelView, &mvp);
    glUniformMatrix4fv(_builtin[UNIFORM_MVP_MATRIX], 1, GL_FALSE, mvp.m);
  }
}

// Like the setters below, ignores the -1 of a failed lookup, so callers need not test for it. It
// also leaves this program selected afterwards.
void GLProgram::setUniformLocationWith1i(GLint location, GLint i1) {
  if (location < 0 || !_program) return;
  use();
  glUniform1i(location, i1);
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) {
  if (location < 0 || !_program) return;
  use();
  glUniform1f(location, f1);
}

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2) {
  if (location < 0 || !_program) return;
  use();
  glUniform2f(location, f1, f2);
}

void GLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3) {
  if (location < 0 || !_program) return;
  use();
  glUniform3f(location, f1, f2, f3);
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
  if (location < 0 || !_program) return;
  use();
  glUniform4f(location, f1, f2, f3, f4);
}

// The count is in vectors, not floats: a count of 3 reads 6 floats from values.
void GLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* values, unsigned count) {
  if (location < 0 || !_program || !values) return;
  use();
  glUniform2fv(location, static_cast<GLsizei>(count), values);
}

void GLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned count) {
  if (location < 0 || !_program || !values) return;
  use();
  glUniform4fv(location, static_cast<GLsizei>(count), values);
}

// Each matrix is 16 floats in column-major order, so a count of 2 reads 32. OpenGL ES 2.0 requires
// the transpose argument to be GL_FALSE.
void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned count) {
  if (location < 0 || !_program || !matrices) return;
  use();
  glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

}  // namespace cocos2d
