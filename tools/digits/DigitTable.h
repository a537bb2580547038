#pragma once

#include <string>
#include <vector>

#include "DigitAtlas.h"

// One row of the digit table (content/digits/atlases.txt): file WxH glyphs plain|outlined.
struct DigitRow {
  int line = 0;
  std::string file;
  DigitAtlasLayout layout;
};

// False with "line N: ..." in error on the first malformed row.
bool parseDigitTable(const std::string& text, std::vector<DigitRow>& rows, std::string& error);
