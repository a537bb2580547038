#pragma once

#include <string>

namespace dfplatform {

// A new random (version 4) UUID in upper-case hexadecimal, 8-4-4-4-12, from the kernel's
// random UUID source, or from getrandom when that source cannot be read.
std::string randomUuid();

// Whether text has that form (upper-case hexadecimal, 8-4-4-4-12).
bool isUpperCaseUuid(const std::string& text);

}  // namespace dfplatform
