/*
 * Turns the text of a digit table into checked rows and stops at the first line that breaks the
 * format.
 */
#include "DigitTable.h"

#include <sstream>

#include "NameList.h"

bool parseDigitTable(const std::string& text, std::vector<DigitRow>& rows, std::string& error) {
  rows.clear();
  for (const content::TableLine& tableLine : content::tableLines(text)) {
    DigitRow row;
    row.line = tableLine.number;
    std::istringstream fields(tableLine.text);
    std::string cell, style;
    fields >> row.file >> cell >> row.layout.glyphs >> style;
    // A missing field is read as an empty string and fails here too. Cells under 4 pixels are
    // refused, since drawing gives up a one-pixel rim on each side.
    if (!content::parseSize(cell, row.layout.cellWidth, row.layout.cellHeight) || row.layout.glyphs.empty() ||
        (style != "plain" && style != "outlined") || row.layout.cellWidth < 4 || row.layout.cellHeight < 4) {
      error = "line " + std::to_string(row.line) + ": expected 'file WxH glyphs plain|outlined'";
      return false;
    }
    row.layout.outlined = style == "outlined";
    rows.push_back(row);
  }
  return true;
}
