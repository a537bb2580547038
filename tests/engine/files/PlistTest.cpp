/*
 * Checks that property lists survive writing and reading with values and types intact, and that
 * bad documents are refused with a log line naming the source. One sample document full of awkward
 * values feeds the round trips, in memory and through files. Malformed texts run through a table
 * in the strict mode, where one bad value refuses the whole document, and a further test covers
 * the mode that drops just that value. The file tests point FileUtils at a temporary directory and
 * rebuild its single instance around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/FileUtils.h"
#include "platform/FileUtilsLinux.h"
#include "platform/Plist.h"

using cocos2d::FileUtils;
using cocos2d::Plist;
using cocos2d::Value;
using cocos2d::ValueMap;
using cocos2d::ValueVector;

namespace {

// Collects values that a careless writer or reader would change: markup characters, text of
// nothing but whitespace, an empty key, digits that must stay text, and both ends of the int
// range. It holds no null value, since the writer leaves those out and the round trip would lose
// the entry.
ValueMap sampleDocument() {
  ValueMap unit{{"name", Value("Scout")}, {"hp", Value(-12)}, {"speed", Value(2.75)}, {"armoured", Value(false)}};
  ValueVector ranges{Value(1), Value(2), Value(INT_MAX), Value(INT_MIN)};
  ValueVector mixed{Value("a"), Value(ValueMap{{"deep", Value(ValueVector{Value(true)})}}), Value(ValueVector())};
  // Carriage returns are the hardest of these: an XML parser turns a literal \r\n or \r into \n,
  // so the writer must escape them for "a\r\nb\rc" to come back whole.
  return ValueMap{
      {"text", Value("plain")},
      {"markup", Value("<b>&amp; \"quoted\" 'single' </b>")},
      {"unicode", Value("Dünen — \xe7\xa0\x82")},
      {"spaces", Value("  padded  ")},
      {"lines", Value("one\ntwo")},
      {"blank", Value(" \t\n ")},
      {"carriageReturns", Value("a\r\nb\rc")},
      {" ", Value("key of one space")},
      {"empty", Value("")},
      {"integerText", Value("0042")},
      {"count", Value(7)},
      {"ratio", Value(0.1)},
      {"tiny", Value(1e-300)},
      {"on", Value(true)},
      {"unit", Value(unit)},
      {"ranges", Value(ranges)},
      {"mixed", Value(mixed)},
      {"nothingInside", Value(ValueMap())},
      {"", Value("empty key")},
  };
}

// Value equality includes the type, so 7 must return as an int and 0.1 as a double, with every
// digit kept.
TEST(Plist, DictionaryRoundTripKeepsEveryValueAndType) {
  const ValueMap original = sampleDocument();
  const std::string text = Plist::write(Value(original));
  Value parsed;
  ASSERT_TRUE(Plist::read(text.data(), text.size(), &parsed, "round trip")) << text;
  ASSERT_EQ(parsed.getType(), Value::Type::MAP);
  for (const auto& [key, value] : original) {
    // Checked first, because at() throws on a missing key. Going key by key names the entry that
    // differs, and the size check after the loop catches entries the reader added.
    ASSERT_EQ(parsed.asValueMap().count(key), 1u) << key;
    EXPECT_EQ(parsed.asValueMap().at(key), value) << key << "\n" << text;
  }
  EXPECT_EQ(parsed.asValueMap().size(), original.size());
}

// Two documents built separately must give the same text, so saving unchanged settings leaves the
// file's bytes unchanged.
TEST(Plist, WritingIsDeterministicWithSortedKeys) {
  const std::string text = Plist::write(Value(sampleDocument()));
  EXPECT_EQ(text, Plist::write(Value(sampleDocument())));
  EXPECT_LT(text.find("<key>count</key>"), text.find("<key>ratio</key>"));
  EXPECT_EQ(text.find("nothing at all"), std::string::npos);
}

// A property list has one integer and one real type, so a float comes back as a double and
// unsigned or byte values as int; 0.5 is exact in both widths. A null value has no element of its
// own, so its key is left out.
TEST(Plist, NarrowNumberTypesAreWrittenAsPlistNumbers) {
  const ValueMap map{
      {"f", Value(0.5f)}, {"u", Value(7u)}, {"b", Value(static_cast<unsigned char>(9))}, {"skipped", Value()}};
  const std::string text = Plist::write(Value(map));
  Value parsed;
  ASSERT_TRUE(Plist::read(text.data(), text.size(), &parsed, "narrow"));
  const ValueMap& back = parsed.asValueMap();
  EXPECT_EQ(back.at("f"), Value(0.5));
  EXPECT_EQ(back.at("u"), Value(7));
  EXPECT_EQ(back.at("b"), Value(9));
  EXPECT_EQ(back.count("skipped"), 0u);
}

// XML 1.0 has no way to express character 0, not even as an escape. The length of 3 keeps it
// inside the source string, and "ab" must come back.
TEST(Plist, NulCharactersCannotBeWrittenAndAreLeftOut) {
  const std::string text = Plist::write(Value(ValueVector{Value(std::string("a\0b", 3))}));
  Value parsed;
  ASSERT_TRUE(Plist::read(text.data(), text.size(), &parsed, "nul"));
  EXPECT_EQ(parsed, Value(ValueVector{Value("ab")}));
}

// Covers forms a person may type: padding inside an integer, a plus sign, a self-closing string,
// CDATA, comments and free whitespace between elements.
TEST(Plist, ReadsAHandWrittenFile) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist SYSTEM \"plist.dtd\">\n"
      "<plist version=\"1.0\">\n"
      "<!-- settings -->\n"
      "<dict>\n"
      "  <key>volume</key>  <integer> 80 </integer>\n"
      "  <key>gamma</key>   <real>+1.5</real>\n"
      "  <key>name</key>    <string/>\n"
      "  <key>cdata</key>   <string><![CDATA[a<b]]></string>\n"
      "  <key>muted</key>   <true/>\n"
      "  <key>list</key>    <array> <integer>-3</integer> <false/> </array>\n"
      "  <key>volume</key>  <integer>81</integer>\n"
      "</dict>\n"
      "</plist>\n";
  Value parsed;
  ASSERT_TRUE(Plist::read(text.data(), text.size(), &parsed, "hand written"));
  const ValueMap& map = parsed.asValueMap();
  EXPECT_EQ(map.at("volume"), Value(81)) << "a repeated key keeps the last value";
  EXPECT_EQ(map.at("gamma"), Value(1.5));
  EXPECT_EQ(map.at("name"), Value(""));
  EXPECT_EQ(map.at("cdata"), Value("a<b"));
  EXPECT_EQ(map.at("muted"), Value(true));
  EXPECT_EQ(map.at("list"), Value(ValueVector{Value(-3), Value(false)}));
}

struct Malformed {
  const char* name;
  std::string text;
  // A fragment of the expected log line, so each row proves that it failed for its own reason and
  // not for another one.
  const char* reason;
};

class PlistMalformed : public testing::TestWithParam<Malformed> {};

// The target starts with a known value that must survive, so the reader may hand over its result
// only after the whole document has passed. The array row shows why: its first element is fine and
// the second is not. One fault gives exactly one log line.
TEST_P(PlistMalformed, IsRefusedWithALogLineAndLeavesTheTargetAlone) {
  const Malformed& m = GetParam();
  dftest::LogCapture log;
  Value target("untouched");
  EXPECT_FALSE(Plist::read(m.text.data(), m.text.size(), &target, "bad.plist"));
  EXPECT_EQ(target, Value("untouched"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("bad.plist")) << log.lines()[0];
  EXPECT_TRUE(log.contains(m.reason)) << log.lines()[0];
}

// The wrapper shared by the table and the tests after it. The rows for unclosed and truncated text
// leave the closing tag off on purpose.
const std::string kOpen = "<plist version=\"1.0\">";
const std::string kClose = "</plist>";

// 4294967296 is 2 to the power 32, so cutting it down to 32 bits would give a plausible 0 instead
// of an error. Two keys in a row count as a key without a value.
INSTANTIATE_TEST_SUITE_P(
    Table, PlistMalformed,
    testing::Values(
        Malformed{"empty", "", "empty"}, Malformed{"notXml", "this is not xml", "well-formed"},
        Malformed{"unclosed", kOpen + "<dict><key>a</key><string>x</string>", "well-formed"},
        Malformed{"truncated", kOpen + "<dict><key>a</key><str", "well-formed"},
        Malformed{"twoValues", kOpen + "<dict/><dict/>" + kClose, "exactly one"},
        Malformed{"noValue", kOpen + kClose, "exactly one"},
        Malformed{"dateElement", kOpen + "<date>2020-01-01T00:00:00Z</date>" + kClose, "<date>"},
        Malformed{"keyWithoutValue", kOpen + "<dict><key>a</key></dict>" + kClose, "without a value"},
        Malformed{"twoKeys", kOpen + "<dict><key>a</key><key>b</key><true/></dict>" + kClose, "without a value"},
        Malformed{"valueWithoutKey", kOpen + "<dict><string>x</string></dict>" + kClose, "without a key"},
        Malformed{"integerWithText", kOpen + "<integer>12abc</integer>" + kClose, "not an integer"},
        Malformed{"emptyInteger", kOpen + "<integer/>" + kClose, "not an integer"},
        Malformed{"integerTooLarge", kOpen + "<integer>4294967296</integer>" + kClose, "out of range"},
        Malformed{"realWithText", kOpen + "<real>1.5.2</real>" + kClose, "not a real"},
        Malformed{"booleanWithContent", kOpen + "<true>yes</true>" + kClose, "boolean"},
        Malformed{"badInsideArray", kOpen + "<array><integer>1</integer><data>AA==</data></array>" + kClose, "<data>"}),
    [](const testing::TestParamInfo<Malformed>& info) { return info.param.name; });

// Settings files are also written by hand or by other programs: a value this reader cannot hold
// costs that value alone, named in the log; a broken structure still refuses the document.
TEST(Plist, DroppingBadValuesKeepsEveryReadableOne) {
  struct Case {
    const char* name;
    std::string bad;
    const char* reason;
  };
  const Case cases[] = {
      {"an integer beyond 64 bits", "<integer>123456789012345678901234567890</integer>", "out of range"},
      {"an integer beyond int", "<integer>4294967296</integer>", "out of range"},
      {"a real of 1e999", "<real>1e999</real>", "not a real"},
      {"a date", "<date>2020-01-01T00:00:00Z</date>", "<date>"},
      {"a data block", "<data>AAECAw==</data>", "<data>"},
      {"an unknown element", "<colour>red</colour>", "<colour>"},
      {"a boolean with content", "<true>yes</true>", "boolean"},
      {"a dict holding a bad value", "<dict><key>inner</key><date>x</date><key>n</key><integer>2</integer></dict>",
       "<date>"},
  };
  // Each bad value is placed twice, as a dictionary entry and as the middle of an array, with good
  // values around it. Those neighbours must survive, and the two places account for the two log
  // lines expected below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = kOpen + "<dict><key>first</key><string>kept</string><key>bad</key>" + c.bad +
                             "<key>list</key><array><integer>1</integer>" + c.bad +
                             "<integer>3</integer></array><key>last</key><true/></dict>" + kClose;
    dftest::LogCapture log;
    Value root;
    ASSERT_TRUE(Plist::read(text.data(), text.size(), &root, "user.plist", Plist::BadValue::Drop));
    const ValueMap& map = root.asValueMap();
    EXPECT_EQ(map.at("first"), Value("kept"));
    EXPECT_EQ(map.at("last"), Value(true));
    // True when the text starts with <dict>. Such a value is itself readable and stays, losing
    // only its inner entry, so {"n": 2} is expected in both places.
    const bool nested = c.bad.rfind("<dict>", 0) == 0;
    const Value inner(ValueMap{{"n", Value(2)}});
    if (nested) {
      EXPECT_EQ(map.at("bad"), inner);
      EXPECT_EQ(map.at("list"), Value(ValueVector{Value(1), inner, Value(3)}));
    } else {
      EXPECT_EQ(map.count("bad"), 0u);
      // The array closes up: 3 moves from index 1 + 1 to index 1, and no placeholder is left
      // behind.
      EXPECT_EQ(map.at("list"), Value(ValueVector{Value(1), Value(3)}));
    }
    ASSERT_EQ(log.lines().size(), 2u);
    // The log gives the path of the dropped value, with array positions counted from 0 as they
    // stand in the source text, so the middle element is list/1. Lines follow document order.
    EXPECT_TRUE(log.contains(nested ? "\"bad/inner\"" : "\"bad\"")) << log.lines()[0];
    EXPECT_TRUE(log.contains(nested ? "\"list/1/inner\"" : "\"list/1\"")) << log.lines()[1];
    EXPECT_TRUE(log.contains("user.plist")) << log.lines()[0];
    EXPECT_TRUE(log.contains(c.reason)) << log.lines()[0];
    // Refusing is what every other reader of property lists still does.
    Value strict("untouched");
    // Runs after the line count above, because this refusal logs as well.
    EXPECT_FALSE(Plist::read(text.data(), text.size(), &strict, "user.plist"));
    EXPECT_EQ(strict, Value("untouched"));
  }
  // Dropping covers values, not structure. A key without a value, a value without a key, and a bad
  // value as the root itself, where nothing would be left to return, are refused in this mode too.
  for (const std::string& broken : {kOpen + "<dict><key>a</key></dict>" + kClose,
                                    kOpen + "<dict><string>x</string></dict>" + kClose,
                                    kOpen + "<date>2020-01-01T00:00:00Z</date>" + kClose}) {
    SCOPED_TRACE(broken);
    Value target("untouched");
    EXPECT_FALSE(Plist::read(broken.data(), broken.size(), &target, "user.plist", Plist::BadValue::Drop));
    EXPECT_EQ(target, Value("untouched"));
  }
}

// The text is well-formed, so its depth of 5000 arrays is the only reason to refuse it. A reader
// that calls itself for each level without a limit could exhaust the stack here.
TEST(Plist, DeepNestingIsRefusedNotOverflowed) {
  std::string text = kOpen;
  for (int i = 0; i < 5000; ++i) text += "<array>";
  for (int i = 0; i < 5000; ++i) text += "</array>";
  text += kClose;
  dftest::LogCapture log;
  Value target;
  EXPECT_FALSE(Plist::read(text.data(), text.size(), &target, "deep.plist"));
  EXPECT_TRUE(log.contains("deep.plist"));
}

class PlistFiles : public testing::Test {
 protected:
  void SetUp() override {
    // Drops an instance left by an earlier test before the root changes, so the next getInstance()
    // starts afresh with this test's directory.
    FileUtils::destroyInstance();
    cocos2d::FileUtilsLinux::setResourceRoot(dir.path());
  }
  void TearDown() override { FileUtils::destroyInstance(); }
  // Destroyed with the fixture object, after TearDown has run, so the directory still exists while
  // the instance is being removed.
  dftest::TempDir dir;
};

// The dictionary is written to a full path but read by its bare name, which works because the
// resource root is the same directory. The list is read back by its full path.
TEST_F(PlistFiles, FileUtilsWritesAndReadsBackADictionary) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = dir.file("framework.plist");
  ASSERT_TRUE(files->writeToFile(sampleDocument(), path));
  EXPECT_EQ(files->getValueMapFromFile("framework.plist"), sampleDocument());

  const ValueVector list{Value("x"), Value(3)};
  ASSERT_TRUE(files->writeValueVectorToFile(list, dir.file("list.plist")));
  EXPECT_EQ(files->getValueVectorFromFile(dir.file("list.plist")), list);
}

// Callers get an empty dictionary rather than an error, so only the log tells a wrong root type
// from a file that holds no entries.
TEST_F(PlistFiles, WrongRootTypeOrMissingFileGivesAnEmptyDictionary) {
  FileUtils* files = FileUtils::getInstance();
  const std::string arrayFile = dir.write("array.plist", kOpen + "<array><true/></array>" + kClose);
  dftest::LogCapture log;
  EXPECT_TRUE(files->getValueMapFromFile(arrayFile).empty());
  EXPECT_TRUE(log.contains("does not hold a dictionary"));
  EXPECT_TRUE(files->getValueMapFromFile("absent.plist").empty());
  const std::string data = kOpen + "<dict><key>k</key><integer>1</integer></dict>" + kClose;
  EXPECT_EQ(files->getValueMapFromData(data.data(), static_cast<int>(data.size())).at("k"), Value(1));
  // The length is a signed int. Converted unchecked to an unsigned size, -1 would become a huge
  // length and the read would run past the buffer.
  EXPECT_TRUE(files->getValueMapFromData(data.data(), -1).empty());
}

}  // namespace
