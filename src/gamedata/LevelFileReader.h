#pragma once

#include <string>

#include "gamedata/LevelFileContents.h"

namespace dunefront {

// Parses the chunk sequence of a level data file. Chunks are tested in a fixed order (SPRT,
// ANIM, TILE, UNIT, FACT, CAMP, ABLY); a known chunk out of that order ends the reading quietly,
// nothing after ABLY is read. Anything else that does not fit is damage and refuses the file.
class LevelFileReader {
 public:
  // False with error "chunk TAG: path/of/field: reason" when the file is damaged; out may then
  // hold part of the file and must not be applied.
  static bool read(const std::string& bytes, LevelFileContents& out, std::string& error);
  // Moves what read() found into the process-wide tables.
  static void apply(LevelFileContents& contents);
};

}  // namespace dunefront
