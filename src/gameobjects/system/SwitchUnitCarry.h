#pragma once

#include <map>

// How a value passes from the old unit to the new one in a switch.
namespace switchcarry {

// Mode 1 keeps the value, mode 2 keeps its share of the maximum, modes -1 and 0 take what was
// stored for the new template; any other mode leaves the new unit's value. False: leave it.
bool carriedValue(int carryMode, int oldCurrent, int oldMax, int newMax, const std::map<int, int>* stored,
                  int newTemplateId, bool oldHasValue, int& out);

}  // namespace switchcarry
