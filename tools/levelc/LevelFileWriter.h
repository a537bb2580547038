#pragma once

#include <string>

#include "gamedata/LevelFileContents.h"

namespace levelc {

// Writes the chunks a LevelFileContents holds, in the order the game's reader looks for them.
class LevelFileWriter {
 public:
  static std::string toBytes(dunefront::LevelFileContents& contents);
  // Gives each frame of the levels' layers an index in the sheet named like its layer, which is
  // how the layers of the file refer to frames.
  static void buildSheets(dunefront::LevelFileContents& contents);
};

}  // namespace levelc
