#pragma once

#include <string>

namespace dftest {

// Where the source tree (content sources) and the built resource tree are, for tests and
// benchmarks. Under CTest the variables DF_SOURCE_DIR and DF_RES_DIR say; a program run by hand
// finds the resource tree beside its own folder (bin/../res, as the game does) and the source
// tree it was built from. Empty when neither is there: treeMissing() then names the variable.
std::string sourceDir();
std::string resourceDir();

// "the source tree was not found: set DF_SOURCE_DIR" and its resource twin, for a skip message.
std::string sourceTreeMissing();
std::string resourceTreeMissing();

}  // namespace dftest
