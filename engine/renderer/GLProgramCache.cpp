/*
 * Keeps a table of programs by name that holds one reference per entry, and fills it with the
 * engine's built-in programs when the singleton is first asked for. Lookups hand out borrowed
 * pointers, while replacing a name or destroying the cache gives the table's reference back.
 */
#include "renderer/GLProgramCache.h"

#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/shaders/BuiltinShaders.h"

namespace cocos2d {

namespace {
GLProgramCache* g_instance = nullptr;
}

GLProgramCache* GLProgramCache::getInstance() {
  if (!g_instance) {
    g_instance = new GLProgramCache();
    g_instance->loadDefaultGLPrograms();
  }
  return g_instance;
}

void GLProgramCache::destroyInstance() {
  if (g_instance) g_instance->release();
  g_instance = nullptr;
}

GLProgramCache::GLProgramCache() = default;

GLProgramCache::~GLProgramCache() {
  for (auto& entry : _programs) entry.second->release();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
  auto it = _programs.find(name);
  return it == _programs.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
  if (!program) return;
  // Retained before the old entry is released, so adding the same program under its own name again
  // cannot drop its count to zero in between.
  program->retain();
  auto it = _programs.find(name);
  if (it != _programs.end()) {
    it->second->release();
    it->second = program;
    return;
  }
  _programs.emplace(name, program);
}

void GLProgramCache::loadDefaultGLPrograms() {
  const shaders::BuiltinShader* list = shaders::builtinShaders();
  for (size_t i = 0; i < shaders::builtinShaderCount(); ++i) {
    GLProgram* program = GLProgram::createWithByteArrays(list[i].vertex, list[i].fragment);
    if (!program) {
      log("GLProgramCache: built-in program %s failed to build", list[i].name);
      // A built-in that fails is skipped; on a reload its name keeps the previous program.
      continue;
    }
    addGLProgram(program, list[i].name);
  }
}

void GLProgramCache::reloadDefaultGLPrograms() { loadDefaultGLPrograms(); }

}  // namespace cocos2d
