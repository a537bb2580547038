#include "qzutil/Locale.h"

#include "qzutil/Framework.h"

namespace qzutil {

const Locale Locale::ENGLISH("en", "");
Locale Locale::defaultLocale("en", "EN");

Locale::Locale(const std::string& code) {
  if (code.size() >= 5) {
    language = code.substr(0, 2);
    country = code.substr(3, 2);
    return;
  }
  language = "en";
  country = "US";
}

Locale::Locale(const std::string& language, const std::string& country) : language(language), country(country) {}

Locale Locale::getDefault() {
  defaultLocale = Framework::getCurrentLocale();
  return defaultLocale;
}

Locale Locale::parse(const std::string& code, const Locale& fallback) {
  if (code.size() == 2) return Locale(code, "");
  if (code.size() == 5) return Locale(code.substr(0, 2), code.substr(3, 2));
  return fallback;
}

std::string Locale::toString() const { return country.empty() ? language : language + "_" + country; }

}  // namespace qzutil
