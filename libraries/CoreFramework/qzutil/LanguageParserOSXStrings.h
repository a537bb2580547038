#pragma once

#include <string>

#include "qzutil/LanguageParser.h"

namespace qzutil {

// The ".strings" format: entries of "key" = "value"; each ending at a semicolon right after a
// double quote. Text before an entry's first quote (comments, blank lines) is skipped, and a
// value may hold quotes and semicolons as long as no quote is directly followed by one.
class LanguageParserOSXStrings : public LanguageParser {
 public:
  // Tries language_COUNTRY, then language, then the fallback's language; only the first file
  // that has any bytes is used.
  void parseLanguageFile(const std::string& directory, const Locale& locale, const Locale& fallback, Language* target,
                         Callback callback) override;

  // Splits a whole file's bytes into entries.
  static void parseData(const char* data, size_t size, Language* target, Callback callback);
  // Cuts one entry (without its closing semicolon) into key and value.
  static void splitLine(const std::string& entry, Language* target, Callback callback);
};

}  // namespace qzutil
