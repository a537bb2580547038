#pragma once

#include "app/CommandLine.h"

namespace dunefront {

// Runs the program as the command line asks; returns the process exit code.
int runGame(const CommandLine& options, const char* argv0);

}  // namespace dunefront
