#pragma once

#include <string>

namespace dfplatform {

// Helpers of the stand-ins' small record files: one record a line, words separated by blanks.

// An id fit for a record: one word of printable ASCII, at most 256 characters.
bool isRecordWord(const std::string& text);

// A damaged file is kept for a person to look at, as path + ".bak" (".bak.1" and on when an
// earlier one is kept already), with a log line naming what starts empty instead (who: "Store",
// "Game services").
void setAsideDamagedFile(const std::string& path, const char* who);

}  // namespace dfplatform
