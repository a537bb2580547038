/*
 * Checks Lua mission scripts from their source text, without running them. check lists the .lua
 * files, has each one compiled in a child process and passes its bytes through tokenize and scan,
 * which boil it down to a Facts record: functions defined, functions and text keys named, and how
 * the script starts. Names are judged only after the last file is scanned, since a script may use
 * functions of a library file that sorts after it. Finally each level's trigger records are
 * compared with its script. Problems and the file count add up across calls of check.
 */
#include "ScriptChecks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>

#include "NameList.h"

namespace contentlint {

namespace {

struct Token {
  enum Kind { Name, String, Number, Punct } kind;
  std::string text;
  int line;
};

// Enough of Lua's lexical rules to find names, literals and calls: comments and long brackets
// are skipped, escapes in short strings are kept as written (keys and function names have none).
std::vector<Token> tokenize(const std::string& s) {
  std::vector<Token> out;
  int line = 1;
  size_t i = 0;
  // Sees whether a long bracket opens at position at and sets end just past its close. "[==[" has
  // two equals signs, so the close sought is "]==]". One that is never closed runs to the end of
  // the text. On false, end is untouched.
  auto longBracket = [&](size_t at, size_t& end) -> bool {
    if (at >= s.size() || s[at] != '[') return false;
    size_t j = at + 1;
    while (j < s.size() && s[j] == '=') ++j;
    if (j >= s.size() || s[j] != '[') return false;
    const std::string close = "]" + std::string(j - at - 1, '=') + "]";
    const size_t found = s.find(close, j + 1);
    end = found == std::string::npos ? s.size() : found + close.size();
    return true;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (s.compare(i, 2, "--") == 0) {
      size_t end = 0;
      if (longBracket(i + 2, end)) {
        // Newlines inside the skipped comment are counted here, or the lines of later tokens would
        // be too low.
        line += static_cast<int>(std::count(s.begin() + i, s.begin() + end, '\n'));
        i = end;
      } else {
        while (i < s.size() && s[i] != '\n') ++i;
      }
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      std::string text;
      while (j < s.size() && s[j] != c && s[j] != '\n') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        if (s[j] == '\\' && j + 1 < s.size()) text += s[j++];
        text += s[j++];
      }
      out.push_back({Token::String, text, line});
      i = j + 1;
    } else if (size_t end = 0; c == '[' && longBracket(i, end)) {
      // Stored before line moves on, so the token carries the line where it starts.
      out.push_back({Token::String, s.substr(i, end - i), line});
      line += static_cast<int>(std::count(s.begin() + i, s.begin() + end, '\n'));
      i = end;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t j = i;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
      out.push_back({Token::Name, s.substr(i, j - i), line});
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t j = i;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
      out.push_back({Token::Number, s.substr(i, j - i), line});
      i = j;
    } else {
      // Each punctuation character is a token of its own, so Lua's ".." reaches scan as two dots.
      out.push_back({Token::Punct, std::string(1, c), line});
      ++i;
    }
  }
  return out;
}

// Argument positions (from 1, the class table not counted) of the host functions that name a
// Lua function to run later or a text key. The trigger adders name their function in their
// first string argument.
struct Slots {
  std::vector<int> callbacks;
  std::vector<int> texts;
};

// Each value lists callback positions, then text positions: displayPopup has its text key in
// argument 1 and functions in 2 and 3. The callbacks of a host function that is neither listed
// here nor a trigger adder are not checked.
const std::map<std::string, Slots>& hostSlots() {
  static const std::map<std::string, Slots> slots = {
      {"displayPopup", {{2, 3}, {1}}},
      {"displaySubtitle", {{}, {1}}},
      {"displaySubtitleAutoWithCallback", {{2}, {1}}},
      {"displaySubtitleAutoEx", {{}, {1}}},
      {"createMission", {{}, {3}}},
      {"createMissionForFaction", {{}, {3}}},
      {"continueAfterCutscene", {{1}, {}}},
      {"runForPlayer", {{2}, {}}},
      {"sleep", {{2}, {}}},
      {"moveCamera", {{5}, {}}},
      {"moveUnit", {{4}, {}}},
      {"attackUnit", {{3}, {}}},
      {"attackUnitAOE", {{3}, {}}},
      {"captureUnit", {{3}, {}}},
      {"supplyUnit", {{3}, {}}},
      {"loadUnitIntoTransporter", {{3}, {}}},
      {"unloadUnitFromTransporter", {{5}, {}}},
      {"removeUnit", {{2}, {}}},
  };
  return slots;
}

// At least one character must stand between the two parts. They make 12 characters together, so
// "addOnTrigger" itself is too short.
bool isTriggerAdder(const std::string& name) {
  return name.rfind("addOn", 0) == 0 && name.size() > 12 && name.compare(name.size() - 7, 7, "Trigger") == 0;
}

// The arguments of the call whose "(" is at open: each a range of tokens, split at top-level
// commas.
std::vector<std::vector<Token>> arguments(const std::vector<Token>& t, size_t open) {
  // Commas inside brackets of any kind do not split: (a, {b, c}) gives two arguments. The closing
  // bracket met at depth 0 ends the call.
  std::vector<std::vector<Token>> args(1);
  int depth = 0;
  for (size_t i = open + 1; i < t.size(); ++i) {
    const Token& k = t[i];
    if (k.kind == Token::Punct && (k.text == "(" || k.text == "{" || k.text == "[")) ++depth;
    if (k.kind == Token::Punct && (k.text == ")" || k.text == "}" || k.text == "]")) {
      if (depth == 0) break;
      --depth;
    }
    if (depth == 0 && k.kind == Token::Punct && k.text == ",") {
      args.emplace_back();
      continue;
    }
    args.back().push_back(k);
  }
  if (args.size() == 1 && args[0].empty()) args.clear();
  return args;
}

// Null for anything but a lone string, such as a variable or a concatenation, whose value cannot
// be read off the text.
const Token* literal(const std::vector<Token>& arg) {
  return arg.size() == 1 && arg[0].kind == Token::String ? &arg[0] : nullptr;
}

}  // namespace

struct ScriptChecks::Facts {
  std::set<std::string> defined;
  // Function names and text keys the file names, each with its line.
  std::vector<std::pair<std::string, int>> callbacks;
  // A key in a host call is also a literal of the file: each is reported once.
  std::set<std::pair<std::string, int>> texts;
  bool requiresLibraryFirst = false;
  bool opens = false;
};

// Runs the compiler as a child process and waits for it. The path goes over as an argument of its
// own with no shell between, so spaces in it need no quoting. check does not use the result: a
// compile failure is recorded as a problem and the file is scanned all the same.
bool ScriptChecks::compiles(const std::string& path) {
  const pid_t child = fork();
  if (child < 0) {
    problem(path + ": the compiler could not be started");
    return false;
  }
  if (child == 0) {
    // The check reads only; -p writes no output file.
    execlp(compiler_.c_str(), compiler_.c_str(), "-p", path.c_str(), static_cast<char*>(nullptr));
    // Reached only when exec fails. _exit leaves without running the parent's exit handlers or
    // flushing its copied buffers, and 127 lets the parent tell this from a script that does not
    // compile.
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    problem(path + ": " + compiler_ + " is not installed");
  } else {
    problem(path + ": does not compile (" + compiler_ + " -p)");
  }
  return false;
}

ScriptChecks::Facts ScriptChecks::scan(const std::string& path, const std::string& bytes) {
  Facts facts;
  const std::vector<Token> t = tokenize(bytes);
  static const std::regex key("T_[A-Z0-9_]+");
  if (t.size() >= 2 && t[0].kind == Token::Name && t[0].text == "require") {
    // Takes both require "x" and require("x"): with a parenthesis the name is the third token,
    // otherwise the second. Comments ahead of it do not matter, as tokenize drops them.
    const Token& next = t[1].kind == Token::Punct && t[1].text == "(" && t.size() >= 3 ? t[2] : t[1];
    facts.requiresLibraryFirst = next.kind == Token::String && next.text == "lua.missionlib";
  }
  for (size_t i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    if (k.kind == Token::Name && (k.text == "load" || k.text == "loadstring")) {
      problem(path + ":" + std::to_string(k.line) + ": " + k.text + " makes code at run time");
    }
    // A literal that starts a concatenation is a prefix of keys made at run time, not a key.
    const bool joined = i + 2 < t.size() && t[i + 1].text == "." && t[i + 2].text == ".";
    // The whole literal has to look like a key, so a sentence that merely contains one is passed
    // over. A prefix as in "T_M7_" .. n is left out by joined.
    if (k.kind == Token::String && !joined && std::regex_match(k.text, key)) facts.texts.emplace(k.text, k.line);
    // function NAME( and function a.b.NAME( define NAME (a library's fields are called by path).
    if (k.kind == Token::Name && k.text == "function" && i + 1 < t.size() && t[i + 1].kind == Token::Name) {
      std::string name = t[i + 1].text;
      // Each round takes a dot and a name, so function a.b.c( is recorded as "a.b.c".
      for (size_t j = i + 2; j + 1 < t.size() && t[j].kind == Token::Punct && t[j].text == "." &&
                             t[j + 1].kind == Token::Name;
           j += 2) {
        name += "." + t[j + 1].text;
      }
      facts.defined.insert(name);
    }
    if (k.kind == Token::Name && k.text == "playOpening" && i >= 2 && t[i - 2].text == "missionlib") facts.opens = true;
    // ScriptManager:NAME( ... )
    if (k.kind == Token::Name && k.text == "ScriptManager" && i + 3 < t.size() && t[i + 1].text == ":" &&
        t[i + 2].kind == Token::Name && t[i + 3].text == "(") {
      const std::string& function = t[i + 2].text;
      const std::vector<std::vector<Token>> args = arguments(t, i + 3);
      if (isTriggerAdder(function)) {
        // Only the first lone string counts as the function; later strings of the call are not
        // taken for one.
        for (const auto& arg : args) {
          if (const Token* lit = literal(arg)) {
            facts.callbacks.emplace_back(lit->text, lit->line);
            break;
          }
        }
        continue;
      }
      const auto found = hostSlots().find(function);
      if (found == hostSlots().end()) continue;
      for (int slot : found->second.callbacks) {
        // Slots count from 1, and a call may pass fewer arguments than the slot number. Such a
        // slot gives null instead of a read past the end of args.
        const Token* lit = slot <= static_cast<int>(args.size()) ? literal(args[slot - 1]) : nullptr;
        if (lit != nullptr && !lit->text.empty()) facts.callbacks.emplace_back(lit->text, lit->line);
      }
      for (int slot : found->second.texts) {
        const Token* lit = slot <= static_cast<int>(args.size()) ? literal(args[slot - 1]) : nullptr;
        if (lit != nullptr) facts.texts.emplace(lit->text, lit->line);
      }
    }
  }
  return facts;
}

void ScriptChecks::check(const std::vector<LevelScript>& levels) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(luaDir_, ec)) {
    if (!levels.empty()) problem(luaDir_ + ": missing, but levels name scripts");
    return;
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(luaDir_, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".lua") files.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting keeps the report in the same order from run to run.
  std::sort(files.begin(), files.end());

  // The library and its modules: every file that is not some level's script.
  std::set<std::string> levelFiles;
  for (const LevelScript& level : levels) {
    // Must be spelled as the directory walk spells its paths, because files are matched by string.
    // On a mismatch a level's script would count as library.
    if (!level.scriptName.empty()) levelFiles.insert(luaDir_ + "/" + level.scriptName);
  }
  std::map<std::string, Facts> facts;
  std::set<std::string> libraryDefines;
  for (const std::string& path : files) {
    ++checked_;
    compiles(path);
    std::string bytes;
    content::readWholeFile(path, bytes);
    facts[path] = scan(path, bytes);
    // Level scripts stay out of the shared set, so a script cannot pass by naming a function that
    // only another level's script defines.
    if (levelFiles.count(path) == 0) {
      libraryDefines.insert(facts[path].defined.begin(), facts[path].defined.end());
    }
  }
  for (const auto& [path, f] : facts) {
    std::set<std::string> defined = libraryDefines;
    defined.insert(f.defined.begin(), f.defined.end());
    for (const auto& [name, line] : f.callbacks) {
      if (defined.count(name) == 0) problem(path + ":" + std::to_string(line) + ": no function " + name);
    }
    for (const auto& [text, line] : f.texts) {
      if (textKeys_.count(text) == 0) problem(path + ":" + std::to_string(line) + ": no text " + text);
    }
  }
  for (const LevelScript& level : levels) {
    // A level without a script is left out entirely, its callbacks included.
    if (level.scriptName.empty()) continue;
    const std::string path = luaDir_ + "/" + level.scriptName;
    const std::string label = "level " + std::to_string(level.levelId);
    const auto found = facts.find(path);
    if (found == facts.end()) {
      problem(label + ": its script " + level.scriptName + " is missing");
      continue;
    }
    const Facts& f = found->second;
    if (!f.requiresLibraryFirst) problem(path + ": the first statement must be require \"lua.missionlib\"");
    std::set<std::string> defined = libraryDefines;
    defined.insert(f.defined.begin(), f.defined.end());
    for (const std::string& callback : level.callbacks) {
      if (defined.count(callback) == 0) problem(label + ": its trigger names " + callback + ", which " + path + " lacks");
    }
    // The opening builds these names from the level id.
    if (f.opens) {
      for (const char* suffix : {"_SUB_1", "_POPUP_1"}) {
        // Level 7 needs T_M7_SUB_1 and T_M7_POPUP_1.
        const std::string text = "T_M" + std::to_string(level.levelId) + suffix;
        if (textKeys_.count(text) == 0) problem(label + ": its opening needs the text " + text);
      }
    }
  }
}

}  // namespace contentlint
