#pragma once

#include <string>

namespace qzutil {

// A language and an optional country; selects the language file.
class Locale {
 public:
  // "pt_BR" style codes of at least five characters; anything shorter means en_US.
  explicit Locale(const std::string& code);
  Locale(const std::string& language, const std::string& country);

  // The device's current locale, asked afresh every time; also stored as defaultLocale.
  static Locale getDefault();
  // Two characters: a language; five: language and country; anything else: fallback.
  static Locale parse(const std::string& code, const Locale& fallback);

  bool operator==(const Locale& other) const { return language == other.language && country == other.country; }
  bool operator!=(const Locale& other) const { return !(*this == other); }
  std::string toString() const;

  std::string language;
  std::string country;

  static const Locale ENGLISH;
  static Locale defaultLocale;
};

}  // namespace qzutil
