// Writes the standalone textures of a table (content/textures/textures.txt) for both graphics sets, or
// just the one named, so the build can make them in parallel.
#include <cstdio>
#include <sstream>
#include <string>

#include "NameList.h"
#include "PngFile.h"
#include "SvgRaster.h"
#include "TextureKinds.h"

namespace {

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

struct Row {
  std::string file;
  std::string kind;
  std::string size;
  int seed = 0;
  std::string source;
};

bool drawRow(const Row& row, const std::string& artDir, int scale, content::RgbaImage& image, std::string& error) {
  if (row.kind == "svg") {
    std::string svg;
    if (!content::readWholeFile(artDir + "/" + row.source, svg)) {
      error = "cannot read " + artDir + "/" + row.source;
      return false;
    }
    // "@2": authored for twice its size in both sets (the splash halves it on HD-capable screens).
    const int factor = row.size == "@2" ? 2 : scale;
    return content::rasteriseSvg(svg, factor, image, error);
  }
  int width = 0, height = 0;
  if (!content::parseSize(row.size, width, height)) {
    error = "bad size " + row.size;
    return false;
  }
  if (isNoiseKind(row.kind) && (!isPowerOfTwo(width) || !isPowerOfTwo(height))) {
    error = "repeating textures need power-of-two sizes";
    return false;
  }
  if (!makeTexture(row.kind, width * scale, height * scale, row.seed, image)) {
    error = "unknown kind " + row.kind;
    return false;
  }
  return true;
}

}  // namespace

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
  const std::string root = argv[3];
  for (const content::TableLine& tableLine : content::tableLines(table)) {
    const int lineNo = tableLine.number;
    const std::string& line = tableLine.text;
    Row row;
    std::istringstream fields(line);
    if (!(fields >> row.file >> row.kind >> row.size >> row.seed)) {
      std::fprintf(stderr, "texturegen: %s line %d: expected 'file kind size seed [source]'\n", argv[1], lineNo);
      return 1;
    }
    fields >> row.source;
    if (!only.empty() && row.file != only) continue;
    for (int scale = 1; scale <= 2; ++scale) {
      content::RgbaImage image;
      std::string error;
      if (!drawRow(row, argv[2], scale, image, error)) {
        std::fprintf(stderr, "texturegen: %s line %d: %s\n", argv[1], lineNo, error.c_str());
        return 1;
      }
      const std::string path = root + (scale == 1 ? "/" : "/gfx-hd/") + row.file;
      if (!content::writePng(path, image)) {
        std::fprintf(stderr, "texturegen: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
