/*
 * Checks how a Value converts between types, compares, copies and moves. A table lists one source
 * value per row with the reading each accessor must give, and the single tests take up what a
 * table cannot show: NaN, exact float text, deep copies, assignment from a value's own content,
 * and container access on other types. Conversions never fail here; they clamp, truncate or fall
 * back to zero or empty.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "base/Value.h"

using cocos2d::Value;
using cocos2d::ValueMap;
using cocos2d::ValueVector;

namespace {

// One source value with its expected readings. The float reading has no field, as the test derives
// it from asDouble.
struct Conversion {
  const char* name;
  Value value;
  int asInt;
  unsigned asUnsigned;
  double asDouble;
  bool asBool;
  const char* asString;
};

class ValueConversion : public testing::TestWithParam<Conversion> {};

TEST_P(ValueConversion, GivesEachTypeTheExpectedReading) {
  const Conversion& c = GetParam();
  EXPECT_EQ(c.value.asInt(), c.asInt);
  EXPECT_EQ(c.value.asUnsignedInt(), c.asUnsigned);
  EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
  EXPECT_FLOAT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
  EXPECT_EQ(c.value.asBool(), c.asBool);
  EXPECT_EQ(c.value.asString(), c.asString);
}

// Numbers out of range clamp to the nearest limit: -7 reads as 0 unsigned, and 3000000000 as
// INT_MAX. Fractions are cut toward zero, so -2.75 gives -2, but 0.1 is still true as a bool. Text
// gives the number it starts with, 12 for "12px" and 0 for "abc"; as a bool only "", "0" and
// "false" are false among these rows. A vector reads as zero, false and empty text even when it
// has elements.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueConversion,
    testing::Values(Conversion{"none", Value(), 0, 0, 0.0, false, ""},
                    Conversion{"int", Value(42), 42, 42, 42.0, true, "42"},
                    Conversion{"negativeInt", Value(-7), -7, 0, -7.0, true, "-7"},
                    Conversion{"zeroInt", Value(0), 0, 0, 0.0, false, "0"},
                    Conversion{"unsignedAboveIntMax", Value(3000000000u), INT_MAX, 3000000000u, 3e9, true,
                               "3000000000"},
                    Conversion{"byte", Value(static_cast<unsigned char>(200)), 200, 200, 200.0, true, "200"},
                    Conversion{"float", Value(2.5f), 2, 2, 2.5, true, "2.5"},
                    Conversion{"floatTruncatesTowardZero", Value(-2.75f), -2, 0, -2.75, true, "-2.75"},
                    Conversion{"doubleShortestText", Value(0.1), 0, 0, 0.1, true, "0.1"},
                    Conversion{"hugeDoubleClamps", Value(1e300), INT_MAX, UINT_MAX, 1e300, true, "1e+300"},
                    Conversion{"boolTrue", Value(true), 1, 1, 1.0, true, "true"},
                    Conversion{"boolFalse", Value(false), 0, 0, 0.0, false, "false"},
                    Conversion{"integerText", Value("123"), 123, 123, 123.0, true, "123"},
                    Conversion{"paddedSignedText", Value("  +17"), 17, 17, 17.0, true, "  +17"},
                    Conversion{"realText", Value("3.75"), 3, 3, 3.75, true, "3.75"},
                    Conversion{"textWithUnit", Value("12px"), 12, 12, 12.0, true, "12px"},
                    Conversion{"wordText", Value("abc"), 0, 0, 0.0, true, "abc"},
                    Conversion{"zeroText", Value("0"), 0, 0, 0.0, false, "0"},
                    Conversion{"falseText", Value("false"), 0, 0, 0.0, false, "false"},
                    Conversion{"emptyText", Value(""), 0, 0, 0.0, false, ""},
                    Conversion{"overflowingText", Value("99999999999999999999"), INT_MAX, UINT_MAX, 1e20, true,
                               "99999999999999999999"},
                    Conversion{"vector", Value(ValueVector{Value(1)}), 0, 0, 0.0, false, ""}),
    [](const testing::TestParamInfo<Conversion>& info) { return info.param.name; });

// NaN is neither above nor below a limit, so clamping by comparison does not catch it, and casting
// it to an integer is undefined in C++. It needs a case of its own.
TEST(Value, NanConvertsToZeroIntegers) {
  const Value nan(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(nan.asInt(), 0);
  EXPECT_EQ(nan.asUnsignedInt(), 0u);
  EXPECT_EQ(nan.asByte(), 0);
}

// Compared exactly, not within a tolerance, so the text must carry enough digits: one third needs
// up to nine. 16777217 lies just past the range where a float holds every integer, and the literal
// is already rounded to 16777216.
TEST(Value, FloatTextReadsBackToTheSameFloat) {
  const float samples[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-30f, -123.456f};
  for (const float f : samples) {
    EXPECT_EQ(Value(Value(f).asString()).asFloat(), f) << Value(f).asString();
  }
}

TEST(Value, CopiesAreDeepAndEqualityIsByTypeAndContent) {
  ValueMap inner{{"hp", Value(10)}};
  Value original(ValueMap{{"unit", Value(inner)}, {"list", Value(ValueVector{Value("a"), Value(2.0)})}});
  Value copy = original;
  EXPECT_EQ(copy, original);
  // Changes a value two maps down in the copy; a copy that shared its inner maps would turn the
  // original's 10 into 11 as well.
  copy.asValueMap()["unit"].asValueMap()["hp"] = Value(11);
  EXPECT_NE(copy, original);
  EXPECT_EQ(original.asValueMap().at("unit").asValueMap().at("hp").asInt(), 10);

  EXPECT_NE(Value(1), Value(1.0)) << "numbers of different types are different values";
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_EQ(Value(), Value::Null);
}

// The source lives inside the value being overwritten. An assignment that freed the old content
// first would then read destroyed memory, so the new content has to be secured before the old is
// released. The first case does this by copy, the second by move.
TEST(Value, AssigningAValueFromInsideItselfKeepsTheContent) {
  Value outer(ValueVector{Value(ValueVector{Value("deep")})});
  // Takes one level off: a vector holding the vector ["deep"] becomes ["deep"].
  outer = outer.asValueVector()[0];
  ASSERT_EQ(outer.getType(), Value::Type::VECTOR);
  EXPECT_EQ(outer.asValueVector().at(0).asString(), "deep");

  Value moved(ValueMap{{"k", Value(ValueMap{{"x", Value(5)}})}});
  moved = std::move(moved.asValueMap()["k"]);
  EXPECT_EQ(moved.asValueMap().at("x").asInt(), 5);
}

// Reading a container through const gives an empty one and changes nothing. Without const, the
// same call turns the value into that container and discards what it held, so "x" is gone and the
// vector has just the 3 pushed into it. Code that only wants to look should hold a const
// reference.
TEST(Value, ContainerAccessOnOtherTypes) {
  const Value text("not a map");
  EXPECT_TRUE(text.asValueMap().empty());
  EXPECT_TRUE(text.asValueVector().empty());
  EXPECT_EQ(text.getType(), Value::Type::STRING) << "reading through const leaves the value alone";

  Value editable("x");
  editable.asValueVector().push_back(Value(3));
  EXPECT_EQ(editable.getType(), Value::Type::VECTOR);
  EXPECT_EQ(editable.asValueVector().size(), 1u);
}

// C++ in general leaves a moved-from object in an unspecified state; here the source must be null,
// so it can be tested and used again.
TEST(Value, MovedFromValueIsEmpty) {
  Value source("text");
  Value target(std::move(source));
  EXPECT_EQ(target.asString(), "text");
  EXPECT_TRUE(source.isNull());  // NOLINT(bugprone-use-after-move)
}

}  // namespace
