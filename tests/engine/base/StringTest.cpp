/*
 * Checks how cocos2d's __String reads numbers and truth values out of text, and how it formats and
 * compares. A table drives one parameterized test that asks each row's string for its int, float
 * and bool reading; plain tests cover the rest.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/AutoreleasePool.h"
#include "base/String.h"

using cocos2d::__String;

namespace {

struct Conversion {
  const char* text;
  int asInt;
  float asFloat;
  bool asBool;
};

// The int reading stops at the first character an integer cannot hold, so 1e3 gives 1 where the
// float reading gives 1000. Out-of-range ints saturate, but 1e999 as a float gives 0, as do inf
// and nan. In this table only the empty text, 0 and false in either case are false, so abc is true
// with value 0.
const Conversion kConversions[] = {
    {"", 0, 0.0f, false},
    {"0", 0, 0.0f, false},
    {"false", 0, 0.0f, false},
    {"FALSE", 0, 0.0f, false},
    {"true", 0, 0.0f, true},
    {"1", 1, 1.0f, true},
    {"42", 42, 42.0f, true},
    {"-17", -17, -17.0f, true},
    {"+8", 8, 8.0f, true},
    {"  12", 12, 12.0f, true},
    {"3.75", 3, 3.75f, true},
    {"-0.5", 0, -0.5f, true},
    {"1e3", 1, 1000.0f, true},
    {"12abc", 12, 12.0f, true},
    {"abc", 0, 0.0f, true},
    {"99999999999", INT_MAX, 99999999999.0f, true},
    {"-99999999999", INT_MIN, -99999999999.0f, true},
    {"inf", 0, 0.0f, true},
    {"nan", 0, 0.0f, true},
    {"1e999", 1, 0.0f, true},
};

class StringConversion : public testing::TestWithParam<Conversion> {};

TEST_P(StringConversion, ReadsTheLeadingNumber) {
  const Conversion& c = GetParam();
  const __String s(c.text);
  EXPECT_EQ(s.intValue(), c.asInt) << '"' << c.text << '"';
  EXPECT_FLOAT_EQ(s.floatValue(), c.asFloat) << '"' << c.text << '"';
  EXPECT_EQ(s.boolValue(), c.asBool) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(String, StringConversion, testing::ValuesIn(kConversions));

TEST(String, UnsignedReadingWrapsNegativesLikeC) {
  EXPECT_EQ(__String("7").uintValue(), 7u);
  EXPECT_EQ(__String("-1").uintValue(), UINT_MAX);
  // Saturates: wrapping modulo 2^32 would give 1215752191 instead.
  EXPECT_EQ(__String("99999999999").uintValue(), UINT_MAX);
}

TEST(String, FormatsAndAppends) {
  __String* s = __String::createWithFormat("%s : %d", "supplier", 7);
  EXPECT_STREQ(s->getCString(), "supplier : 7");
  s->appendWithFormat(" (%0.2f)", 1.5);
  EXPECT_STREQ(s->getCString(), "supplier : 7 (1.50)");
  // 12 characters from the first format plus 7 appended.
  EXPECT_EQ(s->length(), 19u);

  std::string longText(5000, 'x');
  EXPECT_EQ(__String::createWithFormat("%s", longText.c_str())->_string, longText);
  // Frees the autoreleased strings made above, so s must not be used after this.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST(String, EqualityComparesTextNotIdentity) {
  const __String a("fire.range");
  const __String b("fire.range");
  const __String c("fire");
  EXPECT_TRUE(a.isEqual(&b));
  EXPECT_FALSE(a.isEqual(&c));
  EXPECT_FALSE(a.isEqual(nullptr));
  EXPECT_EQ(a.compare("fire.range"), 0);
}

}  // namespace
