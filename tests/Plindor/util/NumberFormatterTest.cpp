/*
 * Checks how integers, decimals and shortened numbers are written with separators and size units.
 * The formatter is one shared instance, so separators and units set in one test would reach the
 * next; the fixture calls init() before and after each test to restore the defaults.
 */
#include "plindor/util/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "TextFixture.h"

namespace {

using plindor::NumberFormatter;
using PlindorUtilNumberFormatter = plindortest::TextTest;

NumberFormatter& formatter() { return NumberFormatter::getInstance(); }

TEST_F(PlindorUtilNumberFormatter, GroupsThousands) {
  struct Case {
    int64_t value;
    const char* expected;
  };
  // Inner groups keep their zeros, so 1005 is not written as "1 5". The smallest int64_t has no
  // positive counterpart in its type, so its sign cannot simply be negated away.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1 000"},
      {1005, "1 005"},
      {1234567, "1 234 567"},
      {1000000, "1 000 000"},
      {-1000, "-1 000"},
      {-999, "-999"},
      {std::numeric_limits<int64_t>::min(), "-9 223 372 036 854 775 808"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatter().formatNumber(c.value), c.expected) << c.value;
}

TEST_F(PlindorUtilNumberFormatter, WritesDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  // Rounding up carries into the integer part and its grouping: 1999.96 with one decimal becomes 2
  // 000,0. A decimal count of -1 writes none, just like 0.
  const Case cases[] = {
      // Halves round away from zero; the fraction's binary error does not show.
      {12.345, 1, "12,3"}, {12.25, 1, "12,3"}, {0.3, 1, "0,3"},         {1234.5, 2, "1 234,50"}, {-12.375, 2, "-12,38"},
      {2.5, 0, "3"},       {-2.5, 0, "-3"},    {1999.96, 1, "2 000,0"}, {0.05, 1, "0,1"},        {7.0, -1, "7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatter().formatNumber(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
  }
}

TEST_F(PlindorUtilNumberFormatter, IntegerPartOutsideThirtyTwoBitsSaturates) {
  // Both ends stop at the same magnitude, so the negative one is -2 147 483 647, and NaN is
  // written as 0. The int64_t overload has no such limit.
  EXPECT_EQ(formatter().formatNumber(1e300, 0), "2 147 483 647");
  EXPECT_EQ(formatter().formatNumber(-1e300, 0), "-2 147 483 647");
  EXPECT_EQ(formatter().formatNumber(std::numeric_limits<double>::quiet_NaN(), 0), "0");
  // rfind() from position 0 is a prefix test; the digit after the comma is left open.
  EXPECT_EQ(formatter().formatNumber(1e300, 1).rfind("2 147 483 647,", 0), 0u);
}

TEST_F(PlindorUtilNumberFormatter, ShortensLargeNumbersWithUnits) {
  struct Case {
    int64_t value;
    const char* expected;
  };
  // Magnitudes up to 9 999 are written in full. Above that, the next unit is taken until at most
  // four integer digits remain: 1234567 is 1 235K, but 12345678 would be 12 346K and so becomes
  // 12,3M. One decimal is shown below 100, none from there on. G is the last unit, so its number
  // may grow longer.
  const Case cases[] = {
      {9999, "9 999"},     {-9999, "-9 999"},           {10000, "10,0K"},
      {12345, "12,3K"},    {-12345, "-12,3K"},          {99949, "99,9K"},
      {99999, "100K"},     {1234567, "1 235K"},         {9999499, "9 999K"},
      {12345678, "12,3M"}, {12345678901234, "12 346G"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatter().formatShortNumber(c.value), c.expected) << c.value;
}

TEST_F(PlindorUtilNumberFormatter, WithoutUnitsWritesOnlyTheSign) {
  formatter().setSizeUnits({});
  EXPECT_EQ(formatter().formatShortNumber(-123456), "-");
  EXPECT_EQ(formatter().formatShortNumber(123), "123");
}

TEST_F(PlindorUtilNumberFormatter, TakesSeparatorsOnlyWhenBothTextsExist) {
  // With just one of the two texts present, init() keeps both defaults, so a pair of separators is
  // never mixed from two sources.
  text("T_GAME_TEXT_DECIMALSEPARATOR", ".");
  formatter().init();
  EXPECT_EQ(formatter().getNumberSeparator(), " ");
  EXPECT_EQ(formatter().getDecimalSeparator(), ",");
  EXPECT_EQ(formatter().formatNumber(1234.5, 1), "1 234,5");

  text("T_GAME_TEXT_NRSEPERATOR", ",");
  formatter().init();
  EXPECT_EQ(formatter().formatNumber(1234.5, 1), "1,234.5");
  EXPECT_EQ(formatter().formatShortNumber(12345), "12.3K");
}

TEST_F(PlindorUtilNumberFormatter, SettersReplaceSeparatorsAndUnits) {
  formatter().setNumberSeparator("'");
  formatter().setDecimalSeparator(".");
  formatter().setSizeUnits({"k", "m"});
  EXPECT_EQ(formatter().formatNumber(1234567), "1'234'567");
  // "m" is the last of the two units, so the number is divided by a million and no further, then
  // rounded up from 12345678.9.
  EXPECT_EQ(formatter().formatShortNumber(12345678901234), "12'345'679m");
  formatter().init();
  EXPECT_EQ(formatter().formatShortNumber(12345678), "12,3M");
}

}  // namespace
