/*
 * Feeds hand-written texts to the content parsers and compares what comes back. One test writes
 * entries with stringsEntry and reads them with readStringsEntries, so writer and reader must
 * agree; the next gives the reader literal files, which pins its rules without the writer. The
 * TextSource tests cover decoded escapes, line numbers and error messages.
 */
#include <gtest/gtest.h>

#include "StringsText.h"

namespace {

using content::readStringsEntries;
using content::stringsEntry;

// Texts that break a naive writer: the game's reader ends an entry at a quote followed by ';', drops an
// unknown backslash pair and converts \n, \t, \\ and \uXXXX.
const char* const kTrickyTexts[] = {
    "",
    "plain",
    "Round ",
    "a;b; c;",
    "say \"hi\"",
    "ends with a quote\"",
    "\";",
    "\"\";\";",
    "back\\slash",
    "trailing backslash\\",
    "\\n is not a line break here",
    "\\u0041 stays literal",
    "two\nlines",
    "tab\there",
    "bell\a and cr\r",
    "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
    "{ARMYNAME} wins",
};

// All texts share one file, so an entry that ends early or runs on also disturbs its neighbours.
// The index in the key ties a mismatch to its text.
TEST(StringsText, EveryTextComesBackFromTheGamesReading) {
  std::string file = "/* header */\n";
  for (size_t i = 0; i < std::size(kTrickyTexts); ++i) file += stringsEntry("T_K" + std::to_string(i), kTrickyTexts[i]);
  const auto entries = readStringsEntries(file);
  // Must stop the test on a mismatch: the loop below indexes kTrickyTexts by the number of entries
  // read.
  ASSERT_EQ(entries.size(), std::size(kTrickyTexts));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].first, "T_K" + std::to_string(i));
    EXPECT_EQ(entries[i].second, kTrickyTexts[i]) << "text " << i;
  }
}

TEST(StringsText, ReaderFollowsTheGamesRules) {
  const struct {
    const char* file;
    const char* key;
    const char* value;
  } cases[] = {
      {"\"K\" = \"first\";\n\"K\" = \"second\";", "K", "first"},
      {"\"K\" = \"a\\rb\\\"c\";", "K", "abc"},
      {"\"K\" = \"\\u00e9\\u20AC\";", "K", "\xc3\xa9\xe2\x82\xac"},
      {"\"K\" = \"has \"quotes\" inside\";", "K", "has \"quotes\" inside"},
      {";\"K\" = \"v\";", "K", "v"},
      {"\"K\" = \"\";", "K", ""},
  };
  for (const auto& c : cases) {
    const auto entries = readStringsEntries(c.file);
    // Guards entries[0] below, the one entry compared; with a duplicate key that is the first
    // value.
    ASSERT_FALSE(entries.empty()) << c.file;
    EXPECT_EQ(entries[0].first, c.key) << c.file;
    EXPECT_EQ(entries[0].second, c.value) << c.file;
  }
}

TEST(TextSource, DecodesItsOwnEscapes) {
  content::TextSource source;
  ASSERT_TRUE(source.parse("# comment\n\nT_A\tone\\ntwo\\tthree \\\\ four\r\nT_B\t\n")) << source.error();
  ASSERT_EQ(source.entries().size(), 2u);
  EXPECT_EQ(source.entries()[0].text, "one\ntwo\tthree \\ four");
  EXPECT_EQ(source.entries()[1].text, "");
  EXPECT_EQ(source.entries()[1].line, 4);
}

TEST(TextSource, RefusesLinesThatWouldLoseText) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"T_A text without tab\n", "line 1: no tab"},
      {"T_A\tok\nX_B\tnot a T_ key\n", "line 2: 'X_B'"},
      {"T_A\tok\nT_A\tagain\n", "line 2: T_A is given twice"},
      {"T_A\tbad \\q escape\n", "line 1: T_A: unknown escape"},
      {"T_A\ttrailing \\\n", "line 1: T_A: unknown escape"},
      {"T_\"A\tquote in key\n", "line 1:"},
  };
  for (const auto& c : cases) {
    content::TextSource source;
    EXPECT_FALSE(source.parse(c.text)) << c.text;
    EXPECT_EQ(source.error().rfind(c.error, 0), 0u) << source.error();
  }
}

}  // namespace
