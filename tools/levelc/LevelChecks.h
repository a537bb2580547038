#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "JsonFieldReader.h"
#include "gamedata/LevelFileContents.h"

namespace levelc {

// What the field readers cannot see one record at a time: whether the game can play what a source
// describes. Each fault is reported with the file, the JSON pointer, the value and its bound.
class LevelChecks {
 public:
  // Frame names and text keys of every record the contents hold, against the loaded names.
  static void checkNames(const dunefront::LevelFileContents& contents, const std::string& file,
                         const SourceLimits& limits, std::vector<std::string>& errors);
  // The campaigns and levels: an active campaign holds a level; ids, placed units (player, facing,
  // terrain) and a headquarters for every side that plays. source is the parsed level source, for the JSON pointers of units the compiler re-sorted.
  static void checkLevels(const nlohmann::json& source, const dunefront::LevelFileContents& contents,
                          const std::string& file, const SourceLimits& limits, std::vector<std::string>& errors);
  // Loads the frame names of names/sheets/*.txt and the keys of l10n/en.txt under contentDir;
  // a folder or file that is missing leaves that kind of name unchecked.
  static bool loadNames(const std::string& contentDir, SourceLimits& limits, std::vector<std::string>& errors);
};

}  // namespace levelc
