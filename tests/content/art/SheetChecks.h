#pragma once

#include "BuiltSheet.h"

namespace arttest {

// The built sheet of that name; a failed load fails the calling test and gives an empty sheet.
BuiltSheet loadSheet(const std::string& name);
// Fails the calling test when the sheet's name list has no frame of the family, or when any of them is
// still a placeholder in the built sheet.
void expectNoPlaceholders(const char* sheetName, const char* family);

}  // namespace arttest
