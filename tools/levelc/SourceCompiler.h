#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "JsonFieldReader.h"
#include "gamedata/LevelFileContents.h"

namespace levelc {

// Turns the JSON sources of content/data into level data files. A source object holds the chunks
// of one file under the keys "animations", "tiles", "units", "factions", "campaigns" and
// "abilities"; the compiler makes the sprite-sheet tables of the layers itself.
class SourceCompiler {
 public:
  // The sources of a directory, in the order their references need: tiles, units, animations,
  // then the level file.
  static const std::vector<std::string>& sourceNames();

  // Fills out from one parsed source; limits carry what earlier sources defined. False when
  // errors were added.
  static bool parse(const nlohmann::json& source, const std::string& file, SourceLimits& limits,
                    dunefront::LevelFileContents& out, std::vector<std::string>& errors);
  // Reads and parses one source file.
  static bool readFile(const std::string& path, SourceLimits& limits, dunefront::LevelFileContents& contents,
                       std::vector<std::string>& errors);
  // Reads, parses and compiles one source file to its bytes.
  static bool compileFile(const std::string& path, SourceLimits& limits, std::string& bytes,
                          std::vector<std::string>& errors);
  // Every source of sourceDir into outDir as <name>.dat; nothing is written unless all compile.
  static bool compileDirectory(const std::string& sourceDir, const std::string& outDir,
                               std::vector<std::string>& errors);
  // The text form of a file's contents, in the shape parse() reads (plus the sheet tables).
  static nlohmann::json dump(dunefront::LevelFileContents& contents);
};

}  // namespace levelc
