#pragma once

#include <set>
#include <string>

#include "LevelTestSupport.h"

namespace dunefront {
struct UnitData;
}

// The level helpers now serve every battlefield suite; the gamedata tests keep their old names.
namespace gdtest {

using battlefield::compile;
using battlefield::compileErrors;
using battlefield::loadShipped;
using battlefield::resetTables;
using battlefield::shippedFiles;
using battlefield::sized;

// The first word of every line of a name list under content/names (e.g. "sounds.txt") that is
// neither a comment nor a directive.
std::set<std::string> readNames(const std::string& relative);

// A base whose dealer sells ground units: the side's headquarters (an airfield base sells airplanes).
bool isHeadquarters(const dunefront::UnitData& u);

}  // namespace gdtest
