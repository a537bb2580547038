/*
 * Checks the string helpers and the typed property lookup by running tables of literal cases
 * through them. A table row holds the inputs and the expected result, and a loop prints the inputs
 * on most failures so that the failing row can be found. The tests share no state, so a new edge
 * case usually needs just one more row.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qzutil/StrUtil.h"
#include "qzutil/Utility.h"

namespace {

using qzutil::StrUtil;
using Pieces = std::vector<std::string>;

// `expected` holds only the pieces that the call appends, not the whole content of the output
// vector.
struct SplitCase {
  std::string text;
  std::string delimiter;
  bool keepEmpty;
  Pieces expected;
};

TEST(StrUtilTest, Split) {
  // A text without the delimiter gives no pieces at all: "12" yields an empty list, not {"12"}. An
  // empty delimiter also gives none. Matching runs left to right without overlap, so "a---b" at
  // "--" cuts after "a" and leaves "-b". With keepEmpty, a delimiter at either end adds an empty
  // piece, which is why "-" alone gives two.
  const SplitCase cases[] = {
      {"1 2  3", " ", false, {"1", "2", "3"}},
      {"1 2  3", " ", true, {"1", "2", "", "3"}},
      {"12", " ", true, {}},
      {"", " ", false, {}},
      {"", " ", true, {}},
      {"a-b-", "-", true, {"a", "b", ""}},
      {"a-b-", "-", false, {"a", "b"}},
      {"--b", "--", true, {"", "b"}},
      {"a---b", "--", true, {"a", "-b"}},
      {"abc", "", true, {}},
      {"-", "-", true, {"", ""}},
      {"-", "-", false, {}},
  };
  for (const SplitCase& c : cases) {
    // The vector starts with an entry of its own, so a split that cleared or overwrote the
    // caller's content would fail here.
    Pieces out{"kept"};
    const int appended = StrUtil::split(c.text, c.delimiter, out, c.keepEmpty);
    Pieces expected{"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(out, expected) << "'" << c.text << "' at '" << c.delimiter << "' keepEmpty=" << c.keepEmpty;
    // The return value counts the new pieces only; "kept" is not included.
    EXPECT_EQ(appended, static_cast<int>(c.expected.size())) << "'" << c.text << "'";
  }
}

struct ReplaceCase {
  std::string text;
  std::string from;
  std::string to;
  std::string expected;
};

TEST(StrUtilTest, Replace) {
  // Inserted text is not searched again: "aaa" with "a" to "aa" ends at six letters, and "aaaa"
  // with "aa" to "a" gives "aa", not "a". An empty search string leaves the text as it is.
  const ReplaceCase cases[] = {
      {"aaa", "a", "aa", "aaaaaa"},
      {"aaa", "", "x", "aaa"},
      {"%name% and %name%", "%name%", "Rommel", "Rommel and Rommel"},
      {"abab", "ab", "", ""},
      {"xyz", "q", "r", "xyz"},
      {"aaaa", "aa", "a", "aa"},
  };
  for (const ReplaceCase& c : cases) {
    // The replacement works in place, so each row is copied first and the original stays intact
    // for the failure message.
    std::string text = c.text;
    StrUtil::replace(text, c.from, c.to);
    EXPECT_EQ(text, c.expected) << "'" << c.text << "' '" << c.from << "' -> '" << c.to << "'";
  }
}

struct AffixCase {
  std::string text;
  std::string affix;
  bool starts;
  bool ends;
};

TEST(StrUtilTest, PrefixAndSuffix) {
  // An empty affix matches every text here, the empty one included. An affix longer than the text
  // is a plain no, and case counts.
  const AffixCase cases[] = {
      {"abab", "ab", true, true},   {"", "a", false, false},    {"", "", true, true},        {"abc", "", true, true},
      {"ab", "abab", false, false}, {"abc", "bc", false, true}, {"abc", "AB", false, false},
  };
  for (const AffixCase& c : cases) {
    EXPECT_EQ(StrUtil::startsWith(c.text, c.affix), c.starts) << "'" << c.text << "' '" << c.affix << "'";
    EXPECT_EQ(StrUtil::endsWith(c.text, c.affix), c.ends) << "'" << c.text << "' '" << c.affix << "'";
  }
}

struct TransformCase {
  std::string text;
  std::string trimmed, left, right, lower, upper;
};

TEST(StrUtilTest, TrimAndCase) {
  // Trimming covers tab, newline, vertical tab, form feed and carriage return besides the space.
  // The "[@`{]" row holds the ASCII neighbours of A, Z, a and z, so a range check that is off by
  // one would change it.
  const TransformCase cases[] = {
      {"\t x \n", "x", "x \n", "\t x", "\t x \n", "\t X \n"},
      {"\v\f\rMiXed 9\r", "MiXed 9", "MiXed 9\r", "\v\f\rMiXed 9", "\v\f\rmixed 9\r", "\v\f\rMIXED 9\r"},
      {"   ", "", "", "", "   ", "   "},
      {"", "", "", "", "", ""},
      // UTF-8 bytes and bytes above 0x7f are never touched by case mapping or trimming.
      {"\xc3\xa9t\xc3\xa9 \xa0", "\xc3\xa9t\xc3\xa9 \xa0", "\xc3\xa9t\xc3\xa9 \xa0", "\xc3\xa9t\xc3\xa9 \xa0",
       "\xc3\xa9t\xc3\xa9 \xa0", "\xc3\xa9T\xc3\xa9 \xa0"},
      {"[@`{]", "[@`{]", "[@`{]", "[@`{]", "[@`{]", "[@`{]"},
  };
  for (const TransformCase& c : cases) {
    EXPECT_EQ(StrUtil::trim(c.text), c.trimmed);
    EXPECT_EQ(StrUtil::trimLeft(c.text), c.left);
    EXPECT_EQ(StrUtil::trimRight(c.text), c.right);
    EXPECT_EQ(StrUtil::toLower(c.text), c.lower);
    EXPECT_EQ(StrUtil::toUpper(c.text), c.upper);
  }
}

TEST(StrUtilTest, Repeat) {
  const struct {
    std::string text;
    int count;
    std::string expected;
  } cases[] = {{"ab", 3, "ababab"}, {"ab", 0, ""}, {"ab", -2, ""}, {"", 5, ""}, {"x", 1, "x"}};
  // A count of zero or below gives an empty string.
  for (const auto& c : cases) EXPECT_EQ(StrUtil::repeat(c.text, c.count), c.expected);
}

TEST(UtilityTest, GetProperty) {
  const std::map<std::string, std::string> settings = {
      {"on", "true"}, {"off", "false"}, {"shout", "TRUE"}, {"empty", ""}, {"name", "Tobruk"}};
  // "TRUE" is asked with both defaults and returns the default each time, which shows that it is
  // not read as a boolean at all. An empty value falls back in the same way.
  const struct {
    std::string key;
    bool defaultValue;
    bool expected;
  } flags[] = {{"on", false, true},   {"off", true, false},   {"shout", false, false}, {"shout", true, true},
               {"empty", true, true}, {"absent", true, true}, {"absent", false, false}};
  for (const auto& c : flags) {
    EXPECT_EQ(qzutil::Utility::getProperty<bool>(c.key, settings, c.defaultValue), c.expected) << c.key;
  }
  EXPECT_EQ(qzutil::Utility::getProperty<std::string>("name", settings, "x"), "Tobruk");
  // For strings a present but empty value counts as an answer; only an absent key brings the
  // default.
  EXPECT_EQ(qzutil::Utility::getProperty<std::string>("empty", settings, "x"), "");
  EXPECT_EQ(qzutil::Utility::getProperty<std::string>("absent", settings, "x"), "x");
}

}  // namespace
