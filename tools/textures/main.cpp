/*
 * Draws rows of the texture table at one and at two pixels per point and writes each result as a
 * PNG below the resource root. The whole table is parsed first, so a malformed row stops the run
 * before any image is written. A failure while drawing or writing ends it too, but leaves earlier
 * images in place.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "NameList.h"
#include "PngFile.h"
#include "TextureTable.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: texturegen <textures.txt> <art dir> <resource root> [only this file]\n");
    return 2;
  }
  const std::string only = argc == 5 ? argv[4] : "";
  std::string table;
  if (!content::readWholeFile(argv[1], table)) {
    std::fprintf(stderr, "texturegen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<TextureRow> rows;
  std::string error;
  if (!parseTextureTable(table, rows, error)) {
    std::fprintf(stderr, "texturegen: %s %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::string root = argv[3];
  for (const TextureRow& row : rows) {
    if (!only.empty() && row.file != only) continue;
    for (int scale = 1; scale <= 2; ++scale) {
      content::RgbaImage image;
      if (!drawTextureRow(row, argv[2], scale, image, error)) {
        std::fprintf(stderr, "texturegen: %s line %d: %s\n", argv[1], row.line, error.c_str());
        return 1;
      }
      // Scale 1 of bar.png goes to root/bar.png, scale 2 to root/gfx-hd/bar.png.
      const std::string path = root + (scale == 1 ? "/" : "/gfx-hd/") + row.file;
      if (!content::writePng(path, image)) {
        std::fprintf(stderr, "texturegen: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
