#pragma once

#include <string>

namespace dfplatform {

// The framework's locale text ("de_DE") for a preferred-language tag such as "zh-Hant-HK",
// "de-DE" or "pt_BR.UTF-8". A traditional script means Taiwan and a simplified one mainland
// China whatever region the tag names; a tag without a region takes fallbackCountry; with no
// language or no country at all the answer is "en_US".
std::string localeFromLanguageTag(const std::string& tag, const std::string& fallbackCountry);

// The country part of a POSIX locale name ("fr_CA.UTF-8@euro" gives "CA"), "" when it has none.
std::string countryOfPosixLocale(const std::string& name);

}  // namespace dfplatform
