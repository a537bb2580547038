/*
 * Checks a table of text keys and values: how it is parsed from text, written out in key order,
 * and used to fill {key} references in strings. Parsing cases compare the complete table, so an
 * unwanted extra entry fails as well as a missing one. Several tests write a table and read it
 * back into a fresh object to show that both directions agree. Tests that read files finish by
 * destroying the engine's global file utilities.
 */
#include "plindor/io/Properties.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "platform/FileUtils.h"

namespace {

using plindor::Properties;
using Map = Properties::Map;

// Parses into a new table each time, so no case sees another's entries. Reading must report
// success even if the text yields no entry at all.
Map parsed(const std::string& text, char delimiter = Properties::DEFAULT_DELIMITER) {
  Properties properties;
  EXPECT_TRUE(properties.readFromBuffer(text, delimiter));
  return properties.getAllProperties();
}

TEST(PlindorIoProperties, ReadsLines) {
  struct Case {
    const char* name;
    std::string text;
    Map expected;
  };
  // Blanks are trimmed around both key and value, and the first delimiter decides: "a = b = c"
  // gives the key "a" and the value "b = c". A line without a delimiter is skipped without an
  // error. Comment markers count only at the start of a line, so the // and # in the url value
  // survive. The last case shows that bytes outside ASCII and a zero byte pass through unchanged.
  const Case cases[] = {
      {"first delimiter splits", "a = b = c", {{"a", "b = c"}}},
      {"empty value", "key=", {{"key", ""}}},
      {"empty key", "=v", {{"", "v"}}},
      {"no delimiter", "key", {}},
      {"trimmed", " \t key \t=\t value \f", {{"key", "value"}}},
      {"hash comment after blanks", "   # x = 1", {}},
      {"slash comment", "// x = 1", {}},
      {"short slash comment", "//=1", {}},
      {"lone slashes are a line", "//", {}},
      {"lone slashes with slash delimiter", "//", {}},
      {"comment markers inside values", "url = http://x # y", {{"url", "http://x # y"}}},
      {"LF", "a=1\nb=2\n", {{"a", "1"}, {"b", "2"}}},
      {"CR LF", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"CR", "a=1\rb=2", {{"a", "1"}, {"b", "2"}}},
      {"no final line end", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"last occurrence wins", "k=first\nk=second", {{"k", "second"}}},
      {"empty", "", {}},
      {"bytes as they are", std::string("\xff\xfe=\0\x80", 5), {{"\xff\xfe", std::string("\0\x80", 2)}}},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.expected) << c.name;
}

TEST(PlindorIoProperties, OtherDelimiters) {
  // With ':' as delimiter an equals sign is ordinary text and stays in the value.
  EXPECT_EQ(parsed("a: b=c", ':'), (Map{{"a", "b=c"}}));
  // With '/' as delimiter a lone "//" is an entry of an empty key and the value "/".
  EXPECT_EQ(parsed("//", '/'), (Map{{"", "/"}}));
}

TEST(PlindorIoProperties, ReadingAddsToTheTable) {
  Properties properties;
  properties.readFromBuffer(std::string("a=1\nb=2"));
  std::istringstream second("b=3\nc=4");
  // A second read merges into the table: "b" is overwritten with 3, "a" stays and "c" is new.
  EXPECT_TRUE(properties.readFromStream(second));
  EXPECT_EQ(properties.getAllProperties(), (Map{{"a", "1"}, {"b", "3"}, {"c", "4"}}));
}

TEST(PlindorIoProperties, WritesSortedLinesThatReadBack) {
  Properties properties;
  // The entries go in out of order and come out sorted by key, with numbers turned into text.
  properties.put("b", 2);
  properties.put("a", 1);
  properties.put("pi", 3.5);
  std::ostringstream out;
  EXPECT_TRUE(properties.writeToStream(out));
  EXPECT_EQ(out.str(), "a = 1\nb = 2\npi = 3.5\n");

  Properties again;
  again.readFromBuffer(out.str());
  EXPECT_EQ(again.getAllProperties(), properties.getAllProperties());

  std::ostringstream nothing;
  // An empty table writes nothing at all, neither a header nor a line end.
  Properties().writeToStream(nothing);
  EXPECT_EQ(nothing.str(), "");
}

TEST(PlindorIoProperties, FilesWriteAndReadBack) {
  dftest::TempDir dir;
  Properties properties;
  properties.put("name", "World");
  properties.put("empty", "");
  const std::string path = dir.file("out.properties");
  ASSERT_TRUE(properties.writeToFile(path, ':'));
  // An empty value leaves a blank after the delimiter. Reading trims it away, so the value comes
  // back as "".
  EXPECT_EQ(dftest::readFile(path), "empty : \nname : World\n");

  Properties again;
  EXPECT_TRUE(again.readFromFile(path, ':'));
  EXPECT_EQ(again.getAllProperties(), properties.getAllProperties());
  cocos2d::FileUtils::destroyInstance();
}

TEST(PlindorIoProperties, UnreadableOrUnwritableFilesFail) {
  dftest::TempDir dir;
  Properties properties;
  properties.put("keep", "me");
  const std::string empty = dir.write("empty.properties", "");
  // A file without content counts as unreadable, whereas parsing an empty string succeeds. Neither
  // failure touches the entries already in the table.
  EXPECT_FALSE(properties.readFromFile(empty));
  EXPECT_FALSE(properties.readFromFile(dir.file("missing.properties")));
  EXPECT_EQ(properties.getAllProperties(), (Map{{"keep", "me"}}));

  // The first path lies in a folder that does not exist, and the second is itself a directory.
  EXPECT_FALSE(properties.writeToFile(dir.file("no/such/folder.properties")));
  EXPECT_FALSE(properties.writeToFile(dir.path()));
  cocos2d::FileUtils::destroyInstance();
}

TEST(PlindorIoProperties, ResolvesReferences) {
  Properties properties;
  properties.put("name", "World");
  properties.put("a", "{name}");
  // Values may hold references too: {nested} becomes <{a}>, then <{name}>, then <World>.
  properties.put("nested", "<{a}>");
  struct Case {
    const char* text;
    const char* expected;
  };
  // An unknown or empty key is replaced by nothing, while a brace without its partner stays as
  // text.
  const Case cases[] = {
      {"Hello {name}!", "Hello World!"},
      {"Hello {who}!", "Hello !"},
      {"{a}", "World"},
      {"{nested}{nested}", "<World><World>"},
      {"{open", "{open"},
      {"close}", "close}"},
      {"{}", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(properties.resolveKeysInString(c.text), c.expected) << c.text;
}

TEST(PlindorIoProperties, ReferenceCyclesStopAtTheRepeatedKey) {
  Properties properties;
  properties.put("a", "{b}");
  properties.put("b", "{a}");
  properties.put("self", "x{self}y");
  properties.put("brace", "{");
  // {a} turns into {b} and that into {a} again. The key "a" is already being resolved, so the
  // reference is left as written and the expansion ends.
  EXPECT_EQ(properties.resolveKeysInString("{a}"), "{a}");
  EXPECT_EQ(properties.resolveKeysInString("{b}!"), "{b}!");
  EXPECT_EQ(properties.resolveKeysInString("{self}"), "x{self}y");
  // A substituted value may open a reference that the text after it closes.
  EXPECT_EQ(properties.resolveKeysInString("{brace}self}"), "x{self}y");
}

TEST(PlindorIoProperties, TableOperations) {
  Properties properties(Map{{"b", "2"}, {"a", "1"}});
  EXPECT_TRUE(properties.hasProperty("a"));
  EXPECT_EQ(properties.getKeys(), (std::set<std::string>{"a", "b"}));
  EXPECT_EQ(properties.begin()->first, "a");
  properties.removeProperty("a");
  // Removing a key that is not there does nothing.
  properties.removeProperty("missing");
  EXPECT_FALSE(properties.hasProperty("a"));

  // The copy is made before the move, so it keeps the entries to compare with once the source is
  // empty.
  Properties copy(properties);
  Properties moved(std::move(properties));
  EXPECT_TRUE(properties.getAllProperties().empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(moved.getAllProperties(), copy.getAllProperties());
  Properties& alias = moved;
  // Assigning the table to itself must keep its entries.
  moved = alias;
  EXPECT_EQ(moved.getAllProperties(), copy.getAllProperties());
  moved.clear();
  EXPECT_TRUE(moved.getAllProperties().empty());
}

TEST(PlindorIoProperties, DebugPrintsEveryEntryUnderAHeader) {
  Properties properties;
  properties.put("b", "2");
  properties.put("a", "1");
  // Capturing has to start before debug() prints; fetching the text below ends it.
  testing::internal::CaptureStdout();
  properties.debug("cfg");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "cfg : Properties::debug() [START]\n"
            "cfg : Properties::debug() : a=1\n"
            "cfg : Properties::debug() : b=2\n");
}

}  // namespace
