// Writes the digit atlases listed in a table (see content/digits/atlases.txt) into the resource tree.
#include <cstdio>
#include <sstream>
#include <string>

#include "DigitAtlas.h"
#include "NameList.h"
#include "PngFile.h"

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
  for (const content::TableLine& row : content::tableLines(table)) {
    const int lineNo = row.number;
    const std::string& line = row.text;
    std::istringstream fields(line);
    std::string file, cell, style;
    DigitAtlasLayout layout;
    fields >> file >> cell >> layout.glyphs >> style;
    if (!content::parseSize(cell, layout.cellWidth, layout.cellHeight) || layout.glyphs.empty() ||
        (style != "plain" && style != "outlined") || layout.cellWidth < 4 || layout.cellHeight < 4) {
      std::fprintf(stderr, "digitatlas: %s line %d: expected 'file WxH glyphs plain|outlined'\n", argv[1], lineNo);
      return 1;
    }
    layout.outlined = style == "outlined";
    content::RgbaImage atlas;
    std::string error;
    if (!renderDigitAtlas(argv[2], layout, atlas, error)) {
      std::fprintf(stderr, "digitatlas: %s: %s\n", file.c_str(), error.c_str());
      return 1;
    }
    const std::string path = std::string(argv[3]) + "/" + file;
    if (!content::writePng(path, atlas)) {
      std::fprintf(stderr, "digitatlas: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
