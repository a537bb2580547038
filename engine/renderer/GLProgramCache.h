#pragma once

#include <string>
#include <unordered_map>

#include "base/Ref.h"

namespace cocos2d {

class GLProgram;

// Programs by name. The engine's built-in programs are created on first use
// of getInstance(); the game adds its own under its own names.
class GLProgramCache : public Ref {
 public:
  static GLProgramCache* getInstance();
  static void destroyInstance();

  GLProgramCache();
  ~GLProgramCache() override;

  // Null (with no log) when the name is unknown.
  GLProgram* getGLProgram(const std::string& name) const;
  // Retains program; replaces (and releases) any program of that name.
  void addGLProgram(GLProgram* program, const std::string& name);
  void loadDefaultGLPrograms();
  // Recompiles the built-in programs, e.g. after a new GL context.
  void reloadDefaultGLPrograms();

 private:
  std::unordered_map<std::string, GLProgram*> _programs;
};

}  // namespace cocos2d
