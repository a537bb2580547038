#pragma once

#include <string>

namespace dfplatform {

// A price as the store shows it to the player: the locale's currency of the locale's country
// (euro for "de_DE", dollar for "en_US"), written the locale's way ("1,99 €", "$1.99").
// locale is the framework's form ("de_DE"); an unknown one formats as "en_US" would.
std::string formatStorePrice(double amount, const std::string& locale);

// The ISO 4217 code of the locale's currency ("EUR", "USD"); "USD" when the locale has none.
std::string storeCurrencyOf(const std::string& locale);

}  // namespace dfplatform
