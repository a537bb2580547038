/*
 * Matches command-line pairs against a table of flags and stores the values.
 */
#include "Flags.h"

#include <cstring>

namespace content {

bool parseFlags(int argc, char** argv, std::initializer_list<std::pair<const char*, std::string*>> flags) {
  // The program name plus whole pairs makes argc odd.
  if (argc % 2 != 1) return false;
  for (int i = 1; i + 1 < argc; i += 2) {
    bool known = false;
    for (const auto& [flag, target] : flags) {
      if (std::strcmp(argv[i], flag) != 0) continue;
      *target = argv[i + 1];
      known = true;
    }
    if (!known) return false;
  }
  return true;
}

}  // namespace content
