#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace content {

// "--flag value" pairs into their strings. False on an odd count or an unknown flag; a flag left out
// keeps its string as it was.
bool parseFlags(int argc, char** argv, std::initializer_list<std::pair<const char*, std::string*>> flags);

}  // namespace content
