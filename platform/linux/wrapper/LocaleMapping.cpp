/*
 * Turns language tags and POSIX locale names into the language_COUNTRY form. Both public functions
 * first cut the text with subtags; localeFromLanguageTag then reads the language from the first
 * part and looks for a script and a country in the rest, while countryOfPosixLocale looks at the
 * second part alone.
 */
#include "wrapper/LocaleMapping.h"

#include <cctype>
#include <vector>

namespace dfplatform {

namespace {

bool allLetters(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    // The cast matters: isalpha is undefined for negative char values, which bytes above 0x7F can
    // be.
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The tag without its encoding and modifier ("de_DE.UTF-8@euro" is "de_DE"), split at "-" and "_".
std::vector<std::string> subtags(const std::string& tag) {
  const std::string bare = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string> parts;
  std::string part;
  for (char c : bare) {
    if (c == '-' || c == '_') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // The last part is added even when empty, so the result has at least one element and parts[0] is
  // valid for an empty tag too.
  parts.push_back(part);
  return parts;
}

}  // namespace

std::string localeFromLanguageTag(const std::string& tag, const std::string& fallbackCountry) {
  const std::vector<std::string> parts = subtags(tag);
  const std::string language = lower(parts[0]);
  if ((language.size() != 2 && language.size() != 3) || !allLetters(language)) return "en_US";

  std::string script;
  std::string country;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    // A script counts only before a country, and the first match of each kind wins; other parts
    // are skipped.
    if (part.size() == 4 && allLetters(part) && script.empty() && country.empty()) {
      script = lower(part);
    } else if (((part.size() == 2 && allLetters(part)) || (part.size() == 3 && allDigits(part))) && country.empty()) {
      // Three-digit regions pass through upper unchanged, so "es-419" gives "es_419".
      country = upper(part);
    }
  }
  // This runs after the loop so that the script overrides a named region: "zh-Hant-HK" ends as
  // "zh_TW".
  if (script == "hant") country = "TW";
  if (script == "hans") country = "CN";
  if (country.empty()) country = upper(fallbackCountry);
  if (country.empty()) return "en_US";
  return language + "_" + country;
}

std::string countryOfPosixLocale(const std::string& name) {
  const std::vector<std::string> parts = subtags(name);
  if (parts.size() < 2 || parts[1].size() != 2 || !allLetters(parts[1])) return "";
  return upper(parts[1]);
}

}  // namespace dfplatform
