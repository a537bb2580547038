#pragma once

#include <string>

#include "qzutil/Locale.h"

namespace qzutil {

class Language;

// Reads one language file for a locale and hands every key and value to the target.
class LanguageParser {
 public:
  using Callback = void (Language::*)(const std::string& key, const std::string& value);

  virtual ~LanguageParser() {}
  virtual void parseLanguageFile(const std::string& directory, const Locale& locale, const Locale& fallback,
                                 Language* target, Callback callback) = 0;
};

}  // namespace qzutil
