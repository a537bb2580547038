/*
 * Turns integers and doubles into text, with the digit grouping of all of them done by
 * formatMagnitude() on unsigned values. The callers split off the sign first, then add decimals or
 * a unit suffix around the grouped digits. The shared instance keeps the separators it read at
 * first use until init() or a setter replaces them.
 */
#include "plindor/util/NumberFormatter.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "qzutil/Language.h"

namespace plindor {

namespace {

const char* const NUMBER_SEPARATOR_KEY = "T_GAME_TEXT_NRSEPERATOR";
const char* const DECIMAL_SEPARATOR_KEY = "T_GAME_TEXT_DECIMALSEPARATOR";

// The text database's text, or null when it has none (it answers with the key itself).
const std::string* databaseText(const std::string& key) {
  const std::string& text = qzutil::Language::getString(key);
  return text == key ? nullptr : &text;
}

// A 32-bit integer that a double converts to without undefined behaviour: out-of-range
// values saturate and NaN reads as 0.
int32_t saturatedInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

uint64_t magnitudeOf(int64_t value) {
  // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude 2^63 has no
  // signed counterpart.
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

NumberFormatter& NumberFormatter::getInstance() {
  // The texts are read before the static counts as initialised, so a second thread arriving
  // meanwhile waits instead of seeing the defaults.
  static NumberFormatter instance = [] {
    NumberFormatter made;
    made.init();
    return made;
  }();
  return instance;
}

void NumberFormatter::init() {
  const std::string* number = databaseText(NUMBER_SEPARATOR_KEY);
  const std::string* decimal = databaseText(DECIMAL_SEPARATOR_KEY);
  if (number && decimal) {
    numberSeparator_ = *number;
    decimalSeparator_ = *decimal;
  } else {
    numberSeparator_ = " ";
    decimalSeparator_ = ",";
  }
  sizeUnits_ = {"K", "M", "G"};
}

std::string NumberFormatter::formatMagnitude(uint64_t magnitude) const {
  std::string text;
  // Groups are split off from the right: 1234567 yields 567, then 234, and leaves 1. The padding
  // keeps inner zeros, so 1005 becomes "1 005" with a space as separator.
  while (magnitude >= 1000) {
    char group[4];
    std::snprintf(group, sizeof(group), "%03u", static_cast<unsigned>(magnitude % 1000));
    text.insert(0, numberSeparator_ + group);
    magnitude /= 1000;
  }
  return std::to_string(magnitude) + text;
}

std::string NumberFormatter::formatNumber(int64_t value) const {
  return (value < 0 ? "-" : "") + formatMagnitude(magnitudeOf(value));
}

std::string NumberFormatter::formatNumber(double value, int decimals) const {
  std::string text;
  if (value < 0) {
    text = "-";
    value = -value;
  }
  if (decimals <= 0) return text + formatNumber(int64_t{saturatedInt32(std::round(value))});

  // With 12.34 and one decimal, scale is 10, rounded 12.3 and whole 12; the fraction starts as
  // 0.31 and gives the digit 3.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  const int32_t whole = saturatedInt32(rounded);
  text += formatNumber(int64_t{whole}) + decimalSeparator_;
  // The nudge absorbs the binary error of the fraction (0.3 is stored as 0.29999...).
  double fraction = rounded - whole + 0.1 / scale;
  for (int i = 0; i < decimals; ++i) {
    fraction *= 10.0;
    // fmod keeps a single digit even when the whole part saturated and left a large fraction; NaN
    // and infinity fail the finite check below and write 0.
    const double digit = std::fmod(std::floor(fraction), 10.0);
    text += static_cast<char>('0' + (std::isfinite(digit) && digit >= 0 ? static_cast<int>(digit) : 0));
  }
  return text;
}

std::string NumberFormatter::formatShortNumber(int64_t value) const {
  const std::string sign = value < 0 ? "-" : "";
  const uint64_t magnitude = magnitudeOf(value);
  if (magnitude <= 9999) return sign + formatMagnitude(magnitude);
  double quotient = static_cast<double>(magnitude);
  for (size_t unit = 0; unit < sizeUnits_.size(); ++unit) {
    quotient /= 1000.0;
    // Rounding comes before the comparison: 99960 is 99.96 thousands, rounds to 100.0 and so is
    // written "100K", not "100,0K".
    const double tenths = std::round(quotient * 10.0) / 10.0;
    if (tenths < 100.0) return sign + formatNumber(tenths, 1) + sizeUnits_[unit];
    const double whole = std::round(quotient);
    // 1234567 stops here as 1235 thousands, while 12345678 would be 12346 thousands and moves on
    // to "12,3M".
    if (whole < 10000.0 || unit + 1 == sizeUnits_.size()) {
      return sign + formatMagnitude(static_cast<uint64_t>(whole)) + sizeUnits_[unit];
    }
  }
  return sign;
}

}  // namespace plindor
