#pragma once

#include <set>
#include <string>
#include <vector>

namespace contentlint {

// What a level asks of its mission script: the file below the script folder and the functions
// its trigger records name.
struct LevelScript {
  int levelId = 0;
  std::string scriptName;
  std::vector<std::string> callbacks;
};

// The mission scripts of a resource tree: each file compiles (luac5.1 -p), a level's script
// first requires the mission library, no script makes code at run time (load, loadstring), every
// function a trigger record or a literal callback names is defined in the script or the library,
// and every text key a script names exists. Problems are collected, one line each.
class ScriptChecks {
 public:
  // luaDir holds the scripts ("<res>/shared/lua"); textKeys are the keys of the English texts.
  ScriptChecks(std::string luaDir, std::set<std::string> textKeys, std::string compiler = "luac5.1")
      : luaDir_(std::move(luaDir)), textKeys_(std::move(textKeys)), compiler_(std::move(compiler)) {}

  void check(const std::vector<LevelScript>& levels);
  const std::vector<std::string>& problems() const { return problems_; }
  size_t scriptsChecked() const { return checked_; }

 private:
  struct Facts;
  void problem(const std::string& text) { problems_.push_back(text); }
  bool compiles(const std::string& path);
  Facts scan(const std::string& path, const std::string& bytes);

  std::string luaDir_;
  std::set<std::string> textKeys_;
  std::string compiler_;
  std::vector<std::string> problems_;
  size_t checked_ = 0;
};

}  // namespace contentlint
