/*
 * Serves skeletons and shader programs from two maps that share the same small template helpers. A
 * lookup first asks the map; on a miss it reads the files, builds the object and stores it with a
 * reference of the cache's own. Failed loads are not remembered, so the next request tries the
 * files again. Purging empties an entry but leaves its key, and a lookup treats such an entry as a
 * miss.
 */
#include "util/ResourceManager.h"

#include <cstdlib>
#include <vector>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "spine/CCSpineAtlas.h"
#include "spine/CCSpineSkeletonData.h"

namespace velmora {

namespace {

ResourceManager* g_instance = nullptr;

// A missing file and an empty one both give an empty string, which loadShader takes as unreadable.
std::string readFile(const std::string& path) {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) return std::string();
  ssize_t size = 0;
  unsigned char* bytes = files->getFileData(fullPath, "rb", &size);
  if (!bytes) return std::string();
  // The size is passed along because the buffer is not relied on to end in a zero byte.
  std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
  std::free(bytes);
  return text;
}

template <typename Map, typename T>
void store(Map& map, const std::string& key, T resource) {
  // Retaining before the old entry is released matters when the same object is stored again: with
  // the cache as its sole holder, the opposite order would destroy it. A null resource drops the
  // old one and leaves an empty entry.
  if (resource) resource->retain();
  auto& entry = map[key];
  if (entry.resource) entry.resource->release();
  entry.resource = resource;
}

template <typename Map>
void erase(Map& map, const std::string& key) {
  const auto found = map.find(key);
  if (found == map.end()) return;
  // Gives up just the cache's reference; whoever else retained the object keeps it alive.
  if (found->second.resource) found->second.resource->release();
  map.erase(found);
}

template <typename Map>
auto cached(const Map& map, const std::string& key) -> decltype(map.begin()->second.resource) {
  // A missing key and a purged entry both come back as null. The pointer is not retained for the
  // caller.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second.resource;
}

template <typename Map>
void purge(Map& map, bool force) {
  for (auto& [key, entry] : map) {
    if (!entry.resource || entry.required) continue;
    // A count of 1 is the cache's own reference. A program loaded in this frame still stands at 2,
    // the cache's plus the one the autorelease pool has yet to drop, so an unforced purge spares
    // it until the pool drains.
    if (force || entry.resource->getReferenceCount() < 2) {
      entry.resource->release();
      entry.resource = nullptr;
    }
  }
}

// Compiles one stage and logs why it failed; the shader object is deleted either way.
bool compiles(GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  // With null for the lengths, GL reads the text up to its terminating zero.
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  if (status != GL_TRUE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zeroed bytes keep the buffer printable even when the driver reports no log: a
    // length of 0 gives two zeros, which print as an empty string.
    std::vector<char> info(static_cast<size_t>(length > 0 ? length : 1) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, info.data());
    cocos2d::log("ShaderLog: %s", info.data());
  }
  glDeleteShader(shader);
  return status == GL_TRUE;
}

// A first compile that reports the shader's own errors before a program is made. Each stage sees
// the uniform header and the definitions, as the program will; fragment stages of GLSL ES also
// need a default float precision before the header's declarations.
bool trialCompile(const std::string& block, const std::string& vertexText, const std::string& fragmentText) {
  const std::string header = cocos2d::GLProgram::uniformHeader();
  // The fragment stage is not tried once the vertex stage has failed, so the log then shows the
  // vertex errors alone.
  if (!compiles(GL_VERTEX_SHADER, header + block + vertexText)) return false;
  return compiles(GL_FRAGMENT_SHADER, "precision mediump float;\n" + header + block + fragmentText);
}

}  // namespace

ResourceManager* ResourceManager::sharedInstance() {
  if (!g_instance) {
    g_instance = new ResourceManager();
    g_instance->autorelease();
    // The pool will drop the reference from new, so this one keeps the instance alive;
    // purgeInstance releases it.
    g_instance->retain();
  }
  return g_instance;
}

void ResourceManager::purgeInstance() {
  ResourceManager* instance = g_instance;
  // Cleared before the release, so the pointer never refers to an instance being destroyed. If
  // someone else retained the old instance it lives on, while the next sharedInstance makes a
  // fresh one.
  g_instance = nullptr;
  if (instance) instance->release();
}

ResourceManager::~ResourceManager() {
  clearNonRequiredResources(true);
  _skeletons.clear();
  _shaders.clear();
  // Covers an instance destroyed by a plain release; a newer instance already in place is left
  // alone.
  if (g_instance == this) g_instance = nullptr;
}

void ResourceManager::clearNonRequiredResources(bool force) {
  purge(_skeletons, force);
  purge(_shaders, force);
}

void ResourceManager::cleanup() { clearNonRequiredResources(true); }

void ResourceManager::addSpineSkeleton(const std::string& key, spine::CCSpineSkeletonData* data) {
  store(_skeletons, key, data);
}

void ResourceManager::removeSpineSkeleton(const std::string& key) { erase(_skeletons, key); }

spine::CCSpineSkeletonData* ResourceManager::findSpineSkeleton(const std::string& skeletonFile,
                                                               const std::string& atlasFile) {
  // The skeleton file alone is the key, so on a hit atlasFile plays no part. For "hero.json" with
  // no atlas named, a miss tries "gfx/hero.txt" and then "gfx/hero1.txt".
  if (spine::CCSpineSkeletonData* data = cached(_skeletons, skeletonFile)) return data;
  const size_t dot = skeletonFile.find_last_of('.');
  const std::string base = dot == std::string::npos ? skeletonFile : skeletonFile.substr(0, dot);
  const std::string atlasName = atlasFile.empty() ? base + ".txt" : atlasFile;
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile("gfx/" + atlasName);
  if (!atlas) atlas = spine::CCSpineAtlas::createFromFile("gfx/" + base + "1.txt");
  if (!atlas) return nullptr;
  spine::CCSpineSkeletonData* data = spine::CCSpineSkeletonData::createFromFile("gfx/" + skeletonFile, atlas);
  if (data) addSpineSkeleton(skeletonFile, data);
  return data;
}

spine::CCSpineSkeletonData* ResourceManager::loadSpineSkeleton(const std::string& key, const std::string& skeletonPath,
                                                               const std::string& atlasPath) {
  // Shares its map with findSpineSkeleton, so one key means one skeleton for both. The paths here
  // are used as given, without the "gfx/" prefix or a second atlas name.
  if (spine::CCSpineSkeletonData* data = cached(_skeletons, key)) return data;
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile(atlasPath);
  if (!atlas) return nullptr;
  spine::CCSpineSkeletonData* data = spine::CCSpineSkeletonData::createFromFile(skeletonPath, atlas);
  if (data) addSpineSkeleton(key, data);
  return data;
}

void ResourceManager::addShader(const std::string& key, cocos2d::GLProgram* program) { store(_shaders, key, program); }

void ResourceManager::removeShader(const std::string& key) { erase(_shaders, key); }

cocos2d::GLProgram* ResourceManager::findShader(const std::string& key) {
  if (cocos2d::GLProgram* program = cached(_shaders, key)) return program;
  const size_t hash = key.find('#');
  // For "blur#FAST;SIZE=4" the name is "blur" and the definitions are "FAST;SIZE=4". Without a
  // "#", npos makes substr take the whole key. The same definitions in another order form another
  // key and so a second program.
  const std::string name = key.substr(0, hash);
  const std::string definitions = hash == std::string::npos ? std::string() : key.substr(hash + 1);
  return loadShader(key, "shaders/" + name + ".vert", "shaders/" + name + ".frag", definitions);
}

std::string ResourceManager::definitionBlock(const std::string& definitions) {
  std::string block;
  size_t start = 0;
  while (start < definitions.size()) {
    size_t end = definitions.find(';', start);
    if (end == std::string::npos) end = definitions.size();
    const std::string item = definitions.substr(start, end - start);
    const size_t equals = item.find('=');
    if (equals == std::string::npos) {
      block += "#define " + item + " 1\n";
    } else {
      block += "#define " + item.substr(0, equals) + "\t" + item.substr(equals + 1) + "\n";
    }
    start = end + 1;
  }
  return block + "#line 1\n";
}

cocos2d::GLProgram* ResourceManager::loadShader(const std::string& key, const std::string& vertexPath,
                                                const std::string& fragmentPath, const std::string& definitions) {
  if (cocos2d::GLProgram* program = cached(_shaders, key)) return program;
  const std::string block = definitionBlock(definitions);
  const std::string vertexText = readFile(vertexPath);
  const std::string fragmentText = readFile(fragmentPath);
  if (vertexText.empty() || fragmentText.empty()) {
    cocos2d::log("ShaderLog: %s", ("cannot read " + (vertexText.empty() ? vertexPath : fragmentPath)).c_str());
    return nullptr;
  }
  // Without a GL context the trial is skipped and the outcome rests on the program's own setup
  // below.
  if (cocos2d::GLContext::isAvailable() && !trialCompile(block, vertexText, fragmentText)) return nullptr;
  auto* program = new cocos2d::GLProgram();
  if (!program->initWithByteArrays((block + vertexText).c_str(), (block + fragmentText).c_str())) {
    program->release();
    return nullptr;
  }
  // Attribute locations take effect at link time, so these bindings have to come before link().
  program->bindAttribLocation(cocos2d::GLProgram::ATTRIBUTE_NAME_POSITION, cocos2d::GLProgram::VERTEX_ATTRIB_POSITION);
  program->bindAttribLocation(cocos2d::GLProgram::ATTRIBUTE_NAME_COLOR, cocos2d::GLProgram::VERTEX_ATTRIB_COLOR);
  program->bindAttribLocation(cocos2d::GLProgram::ATTRIBUTE_NAME_TEX_COORD,
                              cocos2d::GLProgram::VERTEX_ATTRIB_TEX_COORD);
  if (!program->link()) {
    program->release();
    return nullptr;
  }
  // Uniform locations exist only in a linked program.
  program->updateUniforms();
  // Hands the creation reference to the pool; addShader then takes the cache's own, which outlasts
  // it.
  program->autorelease();
  addShader(key, program);
  return program;
}

}  // namespace velmora
