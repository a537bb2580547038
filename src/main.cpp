/*
 * Parses the command line, then reports an error, prints the help or runs the game, whose result
 * becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameMain.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const dunefront::CommandLineResult parsed = dunefront::parseCommandLine(args);
  // Bad arguments print to stderr and exit with 2.
  if (!parsed.ok()) {
    std::fprintf(stderr, "dunefront: %s\n%s", parsed.error.c_str(), dunefront::commandLineHelp().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(dunefront::commandLineHelp().c_str(), stdout);
    return 0;
  }
  return dunefront::runGame(parsed.options, argc > 0 ? argv[0] : "dunefront");
}
