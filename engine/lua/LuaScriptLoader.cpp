/*
 * Turns script names and buffers into compiled chunks. A name is resolved to a full path, the path
 * is compared with the trusted roots, and then the file is read and handed to loadScriptBuffer,
 * which rejects bytecode before Lua sees it. The searcher for `require` takes the same route once
 * for each template in package.path. Roots added by the engine live in the state's registry, so
 * they belong to one state and vanish with it.
 */
#include "lua/LuaScriptLoader.h"

#include <filesystem>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/QuietFileLookups.h"

namespace cocos2d {
namespace {

const char* const kRootsKey = "cocos2d.lua.scriptRoots";

// A broken module, found but not loadable, is kept apart from a missing one because it must end
// the search instead of letting a later template or searcher answer.
enum SearchOutcome { kModuleLoaded, kModuleNotFound, kModuleBroken };

// Lexical, so that "root/../elsewhere" cannot pass for a file below root.
std::string normalDirectory(const std::string& path) {
  std::error_code error;
  std::string dir = std::filesystem::absolute(path, error).lexically_normal().string();
  if (error) return std::string();
  // The closing slash makes the prefix test in isTrusted stop at a directory boundary: root
  // "/app/res" becomes "/app/res/", which "/app/resold/a.lua" does not start with.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// Folds ".." before the comparison, so "/app/res/../a.lua" is judged as "/app/a.lua". An empty
// string reports failure, and isTrusted then answers false.
std::string normalFile(const std::string& path) {
  std::error_code error;
  std::string file = std::filesystem::absolute(path, error).lexically_normal().string();
  return error ? std::string() : file;
}

// Leaves exactly one value on the stack, the array of roots, which is created and registered on
// first use. The caller pops it.
void pushRootsTable(lua_State* L) {
  lua_pushstring(L, kRootsKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushstring(L, kRootsKey);
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// Collected anew for every check, so a changed search path counts from the next lookup on. The Lua
// stack is left as it was found.
std::vector<std::string> trustedRoots(lua_State* L) {
  FileUtils* files = FileUtils::getInstance();
  std::vector<std::string> roots = files->getSearchPaths();
  roots.push_back(files->getDefaultResourceRootPath());
  pushRootsTable(L);
  const int count = static_cast<int>(lua_objlen(L, -1));
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(L, -1, i);
    if (const char* root = lua_tostring(L, -1)) roots.emplace_back(root);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return roots;
}

bool isTrusted(lua_State* L, const std::string& fullPath) {
  const std::string file = normalFile(fullPath);
  if (file.empty()) return false;
  for (const std::string& root : trustedRoots(L)) {
    if (root.empty()) continue;
    const std::string dir = normalDirectory(root);
    if (!dir.empty() && file.size() > dir.size() && file.compare(0, dir.size(), dir) == 0) return true;
  }
  return false;
}

// An absolute name skips the search paths, though findScriptFile still checks it against the
// roots. An empty result means not found.
std::string resolve(const std::string& name, bool probe) {
  FileUtils* files = FileUtils::getInstance();
  if (files->isAbsolutePath(name)) return files->isFileExist(name) ? name : std::string();
  const QuietFileLookups quiet(probe);
  return files->fullPathForFilename(name);
}

const char* statusText(FileUtils::Status status) {
  switch (status) {
    case FileUtils::Status::NotExists:
      return "no such file";
    case FileUtils::Status::TooLarge:
      return "file too large";
    case FileUtils::Status::OpenFailed:
      return "cannot open";
    default:
      return "cannot read";
  }
}

// Dots are replaced in the module name alone, so the template keeps its own: "mods/?.lua" with
// "ai.patrol" gives "mods/ai/patrol.lua". Each '?' in the template is filled in.
std::string moduleFileName(const std::string& pattern, const std::string& module) {
  std::string name = module;
  for (char& c : name) {
    if (c == '.') c = '/';
  }
  std::string file;
  for (char c : pattern) {
    if (c == '?') {
      file += name;
    } else {
      file += c;
    }
  }
  return file;
}

// Pushes the module's chunk, or the message of a failed search or load.
SearchOutcome searchModule(lua_State* L, const std::string& module, const std::string& path) {
  std::string notFound;
  size_t start = 0;
  // At the last template `end` is path.size(), which puts `start` one past it and ends the loop.
  // An empty path yields one empty template, which is skipped.
  while (start <= path.size()) {
    size_t end = path.find(';', start);
    if (end == std::string::npos) end = path.size();
    const std::string pattern = path.substr(start, end - start);
    start = end + 1;
    if (pattern.empty()) continue;
    const std::string candidate = moduleFileName(pattern, module);
    std::string fullPath;
    const ScriptLookup lookup = findScriptFile(L, candidate, true, &fullPath);
    if (lookup == ScriptLookup::Found) {
      if (loadScriptFile(L, fullPath) == 0) return kModuleLoaded;
      // Copied before the pop, because Lua may collect the string once it is off the stack.
      const std::string reason = lua_tostring(L, -1);
      lua_pop(L, 1);
      lua_pushfstring(L, "error loading module '%s' from file '%s':\n\t%s", module.c_str(), fullPath.c_str(),
                      reason.c_str());
      return kModuleBroken;
    }
    notFound += "\n\tno file '" + candidate + "'";
    if (lookup == ScriptLookup::Outside) notFound += " (outside the resource search paths)";
  }
  // Each line of the message starts with a newline and a tab, since `require` joins the searchers'
  // strings directly onto its own error text.
  lua_pushstring(L, notFound.c_str());
  return kModuleNotFound;
}

}  // namespace

void addScriptRoot(lua_State* L, const std::string& root) {
  pushRootsTable(L);
  const int count = static_cast<int>(lua_objlen(L, -1));
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(L, -1, i);
    // Roots are compared as text, so "mods" and "mods/" would be stored as two entries.
    const bool known = root == lua_tostring(L, -1);
    lua_pop(L, 1);
    if (known) {
      lua_pop(L, 1);
      return;
    }
  }
  lua_pushstring(L, root.c_str());
  lua_rawseti(L, -2, count + 1);
  lua_pop(L, 1);
}

// `fullPath` is written only for Found; callers must not read it after another answer.
ScriptLookup findScriptFile(lua_State* L, const std::string& name, bool probe, std::string* fullPath) {
  if (name.empty()) return ScriptLookup::Missing;
  const std::string full = resolve(name, probe);
  if (full.empty()) return ScriptLookup::Missing;
  if (!isTrusted(L, full)) return ScriptLookup::Outside;
  *fullPath = full;
  return ScriptLookup::Found;
}

int loadScriptBuffer(lua_State* L, const char* data, size_t size, const char* chunkName) {
  // Lua 5.1 picks its bytecode loader by this first byte alone, so testing the one byte covers
  // every binary chunk. An empty buffer passes and compiles to a chunk that does nothing.
  if (size > 0 && data[0] == LUA_SIGNATURE[0]) {
    // A name without '@' or '=' is the chunk's own text, which here is bytecode.
    if (chunkName[0] == '@' || chunkName[0] == '=') {
      lua_pushfstring(L, "%s: binary chunks are not accepted", chunkName + 1);
    } else {
      lua_pushliteral(L, "binary chunks are not accepted");
    }
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(L, data, size, chunkName);
}

int loadScriptFile(lua_State* L, const std::string& name) {
  std::string fullPath;
  switch (findScriptFile(L, name, false, &fullPath)) {
    case ScriptLookup::Missing:
      lua_pushfstring(L, "cannot open %s: no such file in the resource search paths", name.c_str());
      return LUA_ERRFILE;
    case ScriptLookup::Outside:
      lua_pushfstring(L, "cannot open %s: outside the resource search paths", name.c_str());
      return LUA_ERRFILE;
    case ScriptLookup::Found:
      break;
  }
  std::string text;
  const FileUtils::Status status = FileUtils::getInstance()->getContents(fullPath, &text);
  if (status != FileUtils::Status::OK) {
    lua_pushfstring(L, "cannot read %s: %s", fullPath.c_str(), statusText(status));
    return LUA_ERRFILE;
  }
  // The '@' tells Lua that the name is a file, so messages and tracebacks show the path with a
  // line number.
  const std::string chunkName = "@" + fullPath;
  return loadScriptBuffer(L, text.data(), text.size(), chunkName.c_str());
}

int luaResourceSearcher(lua_State* L) {
  const char* module = luaL_checkstring(L, 1);
  lua_pushliteral(L, "path");
  lua_rawget(L, lua_upvalueindex(1));
  const char* path = lua_tostring(L, -1);
  if (path == nullptr) return luaL_error(L, "'package.path' must be a string");
  // The strings built for the call are destroyed with the condition, before lua_error unwinds.
  // Otherwise the one value returned is the chunk, or a string that `require` adds to its list of
  // failed searches.
  if (searchModule(L, module, path) == kModuleBroken) return lua_error(L);
  return 1;
}

}  // namespace cocos2d
