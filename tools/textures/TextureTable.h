#pragma once

#include <string>
#include <vector>

#include "RgbaImage.h"

// One row of the standalone texture table (content/textures/textures.txt): file kind size seed [source].
struct TextureRow {
  int line = 0;
  std::string file;
  std::string kind;
  std::string size;
  int seed = 0;
  std::string source;
};

// False with "line N: ..." in error on the first row that lacks a field.
bool parseTextureTable(const std::string& text, std::vector<TextureRow>& rows, std::string& error);
// The row's image at `scale` pixels per point; SVG rows read their drawing from artDir.
bool drawTextureRow(const TextureRow& row, const std::string& artDir, int scale, content::RgbaImage& image,
                    std::string& error);
