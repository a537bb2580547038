#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plindor {

// Writes numbers with the language's separators ("1 234 567", "12,3") and in a short form
// with unit suffixes ("12,3K", "1 235K", "12,3M"). The separators are read from the text
// database once, when the formatter is first used.
class NumberFormatter {
 public:
  static NumberFormatter& getInstance();

  // The language's separators when it has both texts, otherwise " " and ","; units K, M, G.
  void init();

  void setNumberSeparator(const std::string& separator) { numberSeparator_ = separator; }
  void setDecimalSeparator(const std::string& separator) { decimalSeparator_ = separator; }
  void setSizeUnits(const std::vector<std::string>& units) { sizeUnits_ = units; }
  const std::string& getNumberSeparator() const { return numberSeparator_; }
  const std::string& getDecimalSeparator() const { return decimalSeparator_; }
  const std::vector<std::string>& getSizeUnits() const { return sizeUnits_; }

  std::string formatNumber(int64_t value) const;
  // Rounded half away from zero to `decimals` places; none for 0 or fewer. The integer part
  // saturates at the 32-bit range.
  std::string formatNumber(double value, int decimals) const;
  // Up to 9 999 in full, then in thousands with one decimal below 100 of a unit, or whole
  // units when the next unit would still be below 100 ("1 235K"), the last unit taking all.
  std::string formatShortNumber(int64_t value) const;

 private:
  NumberFormatter() = default;

  std::string formatMagnitude(uint64_t magnitude) const;

  std::string decimalSeparator_ = ",";
  std::string numberSeparator_ = " ";
  std::vector<std::string> sizeUnits_{"K", "M", "G"};
};

}  // namespace plindor
