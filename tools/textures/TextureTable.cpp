#include "TextureTable.h"

#include <sstream>

#include "NameList.h"
#include "SvgRaster.h"
#include "TextureKinds.h"

namespace {
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }
}  // namespace

bool parseTextureTable(const std::string& text, std::vector<TextureRow>& rows, std::string& error) {
  rows.clear();
  for (const content::TableLine& tableLine : content::tableLines(text)) {
    TextureRow row;
    row.line = tableLine.number;
    std::istringstream fields(tableLine.text);
    if (!(fields >> row.file >> row.kind >> row.size >> row.seed)) {
      error = "line " + std::to_string(row.line) + ": expected 'file kind size seed [source]'";
      return false;
    }
    fields >> row.source;
    rows.push_back(row);
  }
  return true;
}

bool drawTextureRow(const TextureRow& row, const std::string& artDir, int scale, content::RgbaImage& image,
                    std::string& error) {
  if (row.kind == "svg") {
    std::string svg;
    if (!content::readWholeFile(artDir + "/" + row.source, svg)) {
      error = "cannot read " + artDir + "/" + row.source;
      return false;
    }
    // "@2": twice the drawing's own size in points, so twice that again in pixels for the HD set,
    // like every other texture: the picture covers the same share of the frame in both sets.
    const int factor = row.size == "@2" ? 2 * scale : scale;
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
