/*
 * Records uniform values and attribute pointers by name and sends them to GL when something is
 * drawn. Setters find or create an entry, look up its location and store the value;
 * applyUniforms() and applyAttributes() do the upload later. The program's generation number shows
 * when the stored locations are stale, so both compare it before using them. A state is either a
 * new one from create() or shared per program through a process-wide map.
 */
#include "renderer/GLProgramState.h"

#include <cstring>
#include <unordered_map>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

namespace {

// Shared states for programs used without custom values; each entry holds
// one reference for the life of the process, like the program cache itself.
std::unordered_map<GLProgram*, GLProgramState*>& sharedStates() {
  static auto* states = new std::unordered_map<GLProgram*, GLProgramState*>();
  return *states;
}

// "NAME" or "NAME=VALUE" items separated by ';' become #define lines, then
// "#line 1" so compiler messages count lines of the file itself.
std::string definitionBlock(const std::string& defines) {
  // Already written as preprocessor lines: use them as they are.
  if (defines.find('#') != std::string::npos) return defines.back() == '\n' ? defines : defines + "\n";
  std::string block;
  size_t start = 0;
  while (start < defines.size()) {
    size_t end = defines.find_first_of(";\n", start);
    if (end == std::string::npos) end = defines.size();
    const std::string item = defines.substr(start, end - start);
    // After the last item this is size() + 1, which ends the loop.
    start = end + 1;
    if (item.empty()) continue;
    // Only the first '=' or tab splits the item, so "A=x=1" defines A as "x=1".
    const size_t eq = item.find_first_of("=\t");
    if (eq == std::string::npos)
      block += "#define " + item + " 1\n";
    else
      block += "#define " + item.substr(0, eq) + "\t" + item.substr(eq + 1) + "\n";
  }
  if (!block.empty()) block += "#line 1\n";
  return block;
}

}  // namespace

// The result is autoreleased, so a caller that keeps it must retain it. A null program makes
// init() fail and gives null.
GLProgramState* GLProgramState::create(GLProgram* program) {
  auto* state = new GLProgramState();
  if (state->init(program)) {
    state->autorelease();
    return state;
  }
  delete state;
  return nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
  if (!program) return nullptr;
  auto& states = sharedStates();
  auto it = states.find(program);
  if (it != states.end()) return it->second;
  auto* state = new GLProgramState();
  // init() retains the program, which keeps the address used as the map key from being reused
  // while the state holds it. The map owns the reference from new; callers only borrow the state.
  state->init(program);
  states.emplace(program, state);
  return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
  if (!program) {
    log("GLProgramState: no program named %s", name.c_str());
    return nullptr;
  }
  return getOrCreateWithGLProgram(program);
}

GLProgramState* GLProgramState::getOrCreateWithShaders(const std::string& vertPath, const std::string& fragPath,
                                                       const std::string& defines) {
  // The defines are part of the key, so the same two files built with other defines give a
  // separate program. The raw text counts: "A;B" and "B;A" are cached apart.
  const std::string key = vertPath + "+" + fragPath + "+" + defines;
  GLProgramCache* cache = GLProgramCache::getInstance();
  GLProgram* program = cache->getGLProgram(key);
  if (!program) {
    FileUtils* files = FileUtils::getInstance();
    const std::string vert = files->getStringFromFile(files->fullPathForFilename(vertPath));
    const std::string frag = files->getStringFromFile(files->fullPathForFilename(fragPath));
    if (vert.empty() || frag.empty()) {
      log("GLProgramState: cannot read shaders '%s' / '%s'", vertPath.c_str(), fragPath.c_str());
      return nullptr;
    }
    const std::string block = definitionBlock(defines);
    program = GLProgram::createWithByteArrays((block + vert).c_str(), (block + frag).c_str());
    if (!program) return nullptr;
    cache->addGLProgram(program, key);
  }
  // The program is shared through the cache, but each call makes a new state, so values set on it
  // do not reach other users of the program.
  return create(program);
}

GLProgramState::~GLProgramState() {
  releaseTextures();
  if (_program) _program->release();
}

bool GLProgramState::init(GLProgram* program) {
  if (!program) return false;
  setGLProgram(program);
  return true;
}

// Recorded values survive a change of program; only their locations are looked up again.
void GLProgramState::setGLProgram(GLProgram* program) {
  if (program == _program) return;
  if (program) program->retain();
  if (_program) _program->release();
  _program = program;
  refreshLocations();
}

// With no program each location becomes -1, which the apply methods skip. Entries stay in the
// maps, so a name not found now can still resolve after a later link.
void GLProgramState::refreshLocations() {
  _programGeneration = _program ? _program->getGeneration() : 0;
  for (auto& entry : _uniforms) entry.second.location = _program ? _program->getUniformLocation(entry.first) : -1;
  for (auto& entry : _attribs) entry.second.location = _program ? _program->getAttribLocation(entry.first) : -1;
}

void GLProgramState::releaseTextures() {
  for (auto& entry : _uniforms) {
    if (entry.second.retained) entry.second.retained->release();
    entry.second.retained = nullptr;
  }
}

// Adding names to an unordered_map does not move existing elements, so the returned pointer stays
// valid when other uniforms are set.
GLProgramState::Uniform* GLProgramState::uniformFor(const std::string& name) {
  auto it = _uniforms.find(name);
  if (it != _uniforms.end()) return &it->second;
  Uniform& uniform = _uniforms[name];
  uniform.location = _program ? _program->getUniformLocation(name) : -1;
  return &uniform;
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
  Uniform* u = uniformFor(name);
  u->kind = Uniform::Kind::INT;
  u->intValue = value;
}

// A name may change kind. Setting a former vec4 as a float overwrites values[0] only, and kind
// then decides how many values are uploaded.
void GLProgramState::setUniformFloat(const std::string& name, float value) {
  Uniform* u = uniformFor(name);
  u->kind = Uniform::Kind::FLOAT;
  u->values[0] = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
  Uniform* u = uniformFor(name);
  u->kind = Uniform::Kind::VEC2;
  u->values[0] = value.x;
  u->values[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
  Uniform* u = uniformFor(name);
  u->kind = Uniform::Kind::VEC3;
  u->values[0] = x;
  u->values[1] = y;
  u->values[2] = z;
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
  Uniform* u = uniformFor(name);
  u->kind = Uniform::Kind::VEC4;
  u->values[0] = value.x;
  u->values[1] = value.y;
  u->values[2] = value.z;
  u->values[3] = value.w;
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
  Uniform* u = uniformFor(name);
  u->kind = Uniform::Kind::MAT4;
  // Copies the size of the destination, 16 floats, so Mat4::m must hold at least that many.
  std::memcpy(u->values, value.m, sizeof(u->values));
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
  Uniform* u = uniformFor(name);
  // Retain comes before release so that setting the same texture twice cannot free it. The GL name
  // is read once, below; if the texture later gets another name, it has to be set again.
  if (texture) texture->retain();
  if (u->retained) u->retained->release();
  u->retained = texture;
  setUniformTexture(name, texture ? texture->getName() : 0);
}

void GLProgramState::setUniformTexture(const std::string& name, GLuint textureId) {
  Uniform* u = uniformFor(name);
  // A unit is taken when the entry becomes a texture, so later images for that name reuse it. The
  // first texture uniform gets unit 1, the second unit 2. bindTexture2DN() ignores units from 16
  // up.
  if (u->kind != Uniform::Kind::TEXTURE) {
    u->kind = Uniform::Kind::TEXTURE;
    u->unit = _nextTextureUnit++;
  }
  u->texture = textureId;
}

void GLProgramState::setVertexAttribPointer(const std::string& name, GLint size, GLenum type, GLboolean normalized,
                                            GLsizei stride, const GLvoid* pointer) {
  Attribute& a = _attribs[name];
  a.location = _program ? _program->getAttribLocation(name) : -1;
  a.size = size;
  a.type = type;
  a.normalized = normalized;
  a.stride = stride;
  a.pointer = pointer;
}

// The program must come first: glUniform calls write to the program in use, and a pending build
// has to finish before locations mean anything.
void GLProgramState::apply(const Mat4& modelView) {
  applyGLProgram(modelView);
  applyAttributes();
  applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView) {
  if (!_program) return;
  _program->use();
  // Checked after use(), because use() may build a pending program and so change the generation.
  if (_program->getGeneration() != _programGeneration) refreshLocations();
  _program->setUniformsForBuiltins(modelView);
}

void GLProgramState::applyUniforms() {
  if (!_program || !GLContext::isAvailable()) return;
  // Repeated here so that this method also works without a preceding applyGLProgram().
  _program->use();
  if (_program->getGeneration() != _programGeneration) refreshLocations();
  for (auto& entry : _uniforms) {
    const Uniform& u = entry.second;
    if (u.location < 0) continue;
    switch (u.kind) {
      case Uniform::Kind::INT:
        glUniform1i(u.location, u.intValue);
        break;
      case Uniform::Kind::FLOAT:
        glUniform1f(u.location, u.values[0]);
        break;
      case Uniform::Kind::VEC2:
        glUniform2fv(u.location, 1, u.values);
        break;
      case Uniform::Kind::VEC3:
        glUniform3fv(u.location, 1, u.values);
        break;
      case Uniform::Kind::VEC4:
        glUniform4fv(u.location, 1, u.values);
        break;
      case Uniform::Kind::MAT4:
        // OpenGL ES 2.0 accepts only GL_FALSE for transpose, so the values must already be in
        // column-major order.
        glUniformMatrix4fv(u.location, 1, GL_FALSE, u.values);
        break;
      case Uniform::Kind::TEXTURE:
        // The sampler uniform receives the unit number, not the texture id. Unit 0 is left with
        // texture 0 afterwards, so the node's texture must be bound after this method, not before.
        GL::bindTexture2DN(static_cast<GLuint>(u.unit), u.texture);
        glUniform1i(u.location, u.unit);
        // Leave unit 0 active: the caller binds the node's own texture next.
        GL::bindTexture2DN(0, 0);
        break;
    }
  }
}

void GLProgramState::applyAttributes() {
  if (!GLContext::isAvailable()) return;
  if (_program && _program->getGeneration() != _programGeneration) refreshLocations();
  for (auto& entry : _attribs) {
    const Attribute& a = entry.second;
    if (a.location < 0) continue;
    glEnableVertexAttribArray(static_cast<GLuint>(a.location));
    // With a buffer bound to GL_ARRAY_BUFFER, GL would read this pointer as an offset into it.
    glVertexAttribPointer(static_cast<GLuint>(a.location), a.size, a.type, a.normalized, a.stride, a.pointer);
  }
}

void GLProgramState::disableAttributes() {
  if (!GLContext::isAvailable()) return;
  // VERTEX_ATTRIB_MAX is 3, so locations 0 to 2 stay as they are, 3 and up are switched off, and
  // -1 for an unknown name is passed over.
  for (auto& entry : _attribs) {
    const GLint location = entry.second.location;
    // The standard attributes are managed by the state cache.
    if (location >= GLProgram::VERTEX_ATTRIB_MAX) glDisableVertexAttribArray(static_cast<GLuint>(location));
  }
}

}  // namespace cocos2d
