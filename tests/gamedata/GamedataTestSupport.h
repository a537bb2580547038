#pragma once

#include "LevelTestSupport.h"

// The level helpers now serve every battlefield suite; the gamedata tests keep their old names.
namespace gdtest {

using battlefield::compile;
using battlefield::compileErrors;
using battlefield::loadShipped;
using battlefield::resetTables;
using battlefield::shippedFiles;
using battlefield::sized;

}  // namespace gdtest
