// Writes the digit atlases listed in a table (see content/digits/atlases.txt) into the resource tree.
#include <cstdio>
#include <string>
#include <vector>

#include "DigitAtlas.h"
#include "DigitTable.h"
#include "NameList.h"
#include "PngFile.h"

// Exits with 2 on wrong usage, 1 on a failure and 0 when every atlas was written.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: digitatlas <atlases.txt> <font.ttf> <resource root>\n");
    return 2;
  }
  std::string table;
  if (!content::readWholeFile(argv[1], table)) {
    std::fprintf(stderr, "digitatlas: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<DigitRow> rows;
  std::string error;
  // The whole table is parsed before anything is drawn, so a malformed row leaves the resource
  // tree untouched.
  if (!parseDigitTable(table, rows, error)) {
    std::fprintf(stderr, "digitatlas: %s %s\n", argv[1], error.c_str());
    return 1;
  }
  // Atlases are written one by one: if the third row fails, the first two files have already been
  // replaced.
  for (const DigitRow& row : rows) {
    content::RgbaImage atlas;
    if (!renderDigitAtlas(argv[2], row.layout, atlas, error)) {
      std::fprintf(stderr, "digitatlas: %s: %s\n", row.file.c_str(), error.c_str());
      return 1;
    }
    const std::string path = std::string(argv[3]) + "/" + row.file;
    if (!content::writePng(path, atlas)) {
      std::fprintf(stderr, "digitatlas: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
