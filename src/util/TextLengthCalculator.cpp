/*
 * Multiplies the text's byte count by the rate for the device language and clamps the result: 50
 * bytes give 5 seconds, or 10 under "zh".
 */
#include "util/TextLengthCalculator.h"

#include <algorithm>

#include "qzutil/Locale.h"

TextLengthCalculator* TextLengthCalculator::sharedInstance() {
  static TextLengthCalculator instance;
  return &instance;
}

float TextLengthCalculator::getDisplaytimeForString(const std::string& text) const {
  const float perByte = qzutil::Locale::getDefault().language == "zh" ? kSecondsPerByteZh : kSecondsPerByte;
  return std::min(std::max(static_cast<float>(text.size()) * perByte, kShortest), kLongest);
}
