#pragma once

#include <string>

namespace dfplatform {

// Compares two version texts by their runs of digits, read as numbers ("13.10" is above
// "13.9"); a missing run counts as 0. Other characters only separate runs. 0 when equal, 1
// when `system` is higher, -1 otherwise.
int compareVersionTexts(const std::string& system, const std::string& version);

}  // namespace dfplatform
