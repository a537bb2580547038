// levelc: compiles the level sources of content/data into the game's level data files, and
// prints a compiled file back as JSON.
//   levelc <source dir> <output dir>
//   levelc --dump <file.dat> [files it refers to, read first: level_tiles.dat, level_units.dat]
//   levelc --ground-maps <source dir> <resource root>: every level's ground weight map, both sets
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "GroundMapWriter.h"
#include "SourceCompiler.h"
#include "gamedata/LevelData.h"
#include "gamedata/LevelFileReader.h"

namespace {

bool readWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

int dump(int argc, char** argv) {
  for (int i = 3; i < argc; ++i) {
    std::string bytes;
    if (!readWhole(argv[i], bytes) || !dunefront::LevelData::loadDataBytes(argv[i], bytes)) {
      std::fprintf(stderr, "levelc: %s cannot be read\n", argv[i]);
      return 1;
    }
  }
  std::string bytes;
  if (!readWhole(argv[2], bytes)) {
    std::fprintf(stderr, "levelc: %s cannot be read\n", argv[2]);
    return 1;
  }
  dunefront::LevelFileContents contents;
  std::string error;
  if (!dunefront::LevelFileReader::read(bytes, contents, error)) {
    std::fprintf(stderr, "levelc: %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  std::cout << levelc::SourceCompiler::dump(contents).dump(1) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--dump") return dump(argc, argv);
  const bool groundMaps = argc == 4 && std::string(argv[1]) == "--ground-maps";
  if (argc != 3 && !groundMaps) {
    std::fprintf(stderr,
                 "usage: levelc <source dir> <output dir> | levelc --dump <file.dat> [tiles.dat units.dat] | "
                 "levelc --ground-maps <source dir> <resource root>\n");
    return 2;
  }
  std::vector<std::string> errors;
  const bool written = groundMaps ? levelc::GroundMapWriter::writeAll(argv[2], argv[3], errors)
                                  : levelc::SourceCompiler::compileDirectory(argv[1], argv[2], errors);
  if (!written) {
    for (const std::string& e : errors) std::fprintf(stderr, "levelc: %s\n", e.c_str());
    return 1;
  }
  return 0;
}
