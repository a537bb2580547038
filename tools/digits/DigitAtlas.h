#pragma once

#include <string>

#include "RgbaImage.h"

// One row of equally sized cells, each holding one glyph of a TrueType face, centred and sharing one
// baseline; '_' leaves a cell empty. Outlined atlases draw a dark border around a white fill.
struct DigitAtlasLayout {
  int cellWidth = 0;
  int cellHeight = 0;
  std::string glyphs;
  bool outlined = false;
};

bool renderDigitAtlas(const std::string& fontPath, const DigitAtlasLayout& layout, content::RgbaImage& atlas,
                      std::string& error);
