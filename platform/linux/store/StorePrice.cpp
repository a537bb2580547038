#include "store/StorePrice.h"

#include <unicode/ucurr.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include "base/Log.h"

namespace dfplatform {

namespace {

bool currencyOf(const std::string& locale, UChar code[4]) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucurr_forLocale(locale.c_str(), code, 4, &status);
  return U_SUCCESS(status) && length == 3;
}

}  // namespace

std::string storeCurrencyOf(const std::string& locale) {
  UChar code[4] = {};
  if (!currencyOf(locale, code)) return "USD";
  char narrow[4] = {};
  u_austrncpy(narrow, code, 3);
  return narrow;
}

std::string formatStorePrice(double amount, const std::string& locale) {
  UChar code[4] = {};
  std::string effective = locale;
  if (!currencyOf(effective, code)) {
    effective = "en_US";
    if (!currencyOf(effective, code)) return {};
  }
  UErrorCode status = U_ZERO_ERROR;
  UNumberFormat* format = unum_open(UNUM_CURRENCY, nullptr, 0, effective.c_str(), nullptr, &status);
  if (U_FAILURE(status)) {
    cocos2d::log("Store: no price format for locale %s (%s)", effective.c_str(), u_errorName(status));
    return {};
  }
  UChar wide[64] = {};
  const int32_t wideLength = unum_formatDoubleCurrency(format, amount, code, wide, 64, nullptr, &status);
  unum_close(format);
  if (U_FAILURE(status) || wideLength >= 64) return {};
  char utf8[256] = {};
  int32_t utf8Length = 0;
  u_strToUTF8(utf8, sizeof utf8, &utf8Length, wide, wideLength, &status);
  if (U_FAILURE(status)) return {};
  return std::string(utf8, static_cast<size_t>(utf8Length));
}

}  // namespace dfplatform
