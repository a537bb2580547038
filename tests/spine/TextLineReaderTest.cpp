// The line and "key: value" splitting both atlas readers stand on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextLineReader.h"

namespace {

using cocos2d::TextLineReader;

// Each view is copied into a string of its own, because the reader is gone once the function
// returns.
std::vector<std::string> linesOf(const std::string& text) {
  TextLineReader reader(text);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

// An end mark closes the line before it and opens none after it, so "a\nb\n" gives two lines and
// "\n\n" gives two empty ones. In "a\r\r\nb" the first CR ends "a" and the CR LF pair then ends
// one empty line, not two.
TEST(TextLineReader, LfCrAndCrLfEndLinesAndSoDoesTheEndOfTheText) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\rc", {"a", "b", "c"}},
      {"\n\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(linesOf(c.text), c.lines) << c.text;
}

TEST(TextLineReader, AnUnreadLineComesBackOnceWithItsNumber) {
  TextLineReader reader("one\ntwo\n");
  std::string_view line;
  ASSERT_TRUE(reader.next(line));
  ASSERT_TRUE(reader.next(line));
  // Steps back over "two", so the next read returns it again and the number is still 2, not 3.
  reader.unread();
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "two");
  EXPECT_EQ(reader.lineNumber(), 2u);
  EXPECT_FALSE(reader.next(line));
}

TEST(TextLineReader, KeyValueSplitsAtTheFirstColonAndTrimsOnlyTheOuterBlanks) {
  // Blanks go before the key and right after the colon, nowhere else: "key : v" keeps the blank in
  // "key ", and "RGBA8888 " keeps its last one.
  const struct {
    const char* line;
    bool split;
    const char* key;
    const char* value;
  } cases[] = {
      {"size: 4, 8", true, "size", "4, 8"},
      {"  xy:1,2", true, "xy", "1,2"},
      {"format: RGBA8888 ", true, "format", "RGBA8888 "},
      {"key : v", true, "key ", "v"},
      {"a:b:c", true, "a", "b:c"},
      {"empty:", true, "empty", ""},
      {"no colon here", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string_view key, value;
    ASSERT_EQ(TextLineReader::splitKeyValue(c.line, key, value), c.split);
    // A line without a colon has no parts to compare.
    if (!c.split) continue;
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(value, c.value);
  }
  EXPECT_EQ(TextLineReader::trim(" \t x y \t"), "x y");
  EXPECT_TRUE(TextLineReader::startsWithBlank("\tx"));
  EXPECT_FALSE(TextLineReader::startsWithBlank(""));
}

}  // namespace
