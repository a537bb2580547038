/*
 * Feeds small XML documents to KeyMapParser and checks the KeyMap list that results: which
 * elements and values count, how maps replace one another, and what is left when a document is
 * refused as a whole. The fixture holds a vector of raw KeyMap pointers that the parser fills;
 * parse() runs the buffer entry point on it, and only() and ids() read it back. Clearing the
 * vector releases nothing, so a test that starts afresh between cases must release the maps first.
 * A few tests leave this path and call addFromFile, startElement or readInteger directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "qzinternal/KeyMapParser.h"
#include "qzutil/KeyMap.h"

namespace {

using qzinternal::KeyMapParser;
using qzutil::InputTypes;
using qzutil::KeyMap;

// The maps one document gives, released at the end of the test.
class KeyMapParserTest : public ::testing::Test {
 protected:
  ~KeyMapParserTest() override {
    // Reaches just the pointers still in the vector, so a map taken out of it by a test has to be
    // released there.
    for (KeyMap* map : maps) map->release();
  }
  // Calls within one test share the same list, which lets a second document add to, or replace,
  // maps that the first one gave.
  bool parse(const std::string& xml) { return KeyMapParser::addFromBuffer(xml.data(), xml.size(), maps); }
  KeyMap* only() {
    // A function that returns a value cannot use gtest's fatal assertions, so a wrong count is
    // recorded and the code goes on. An empty list then gives null, which is why several callers
    // follow with ASSERT_NE; a longer list gives its first map.
    EXPECT_EQ(maps.size(), 1u);
    return maps.empty() ? nullptr : maps.front();
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> result;
    // Gives "vendor:product name" in list order. A map without a name keeps the space at the end,
    // as in "kept:1 ".
    for (KeyMap* map : maps) result.push_back(map->getVendorId() + ":" + map->getProductId() + " " + map->getName());
    return result;
  }
  std::vector<KeyMap*> maps;
};

TEST_F(KeyMapParserTest, AMapCarriesItsIdsNameLayoutFlagsAndFourTables) {
  // The numbers in the document are enumerator values: keyCode 6 is BUTTON_A, axis 5 is
  // AXIS_LEFT_TRIGGER, and 3 and 4 are the left and right of the directional pad.
  ASSERT_TRUE(parse(R"(<root><keyMap vendorId="045e" productId="028e" name="Pad" layout="xbox">
      <button scanCode="304" keyCode="6"/>
      <buttonToAxis scanCode="312" axis="5"/>
      <axis scanCode="0" axis="1"/>
      <axisToButton scanCode="16" keyCodeNegative="3" keyCodePositive="4"/>
      <flags value="1"/>
    </keyMap></root>)"));
  KeyMap* map = only();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getVendorId(), "045e");
  EXPECT_EQ(map->getProductId(), "028e");
  EXPECT_EQ(map->getName(), "Pad");
  EXPECT_EQ(map->getLayout(), InputTypes::LAYOUT_XBOX);
  EXPECT_FALSE(map->isGeneric());
  EXPECT_TRUE(map->hasFlag(KeyMap::kFlagTriggersUnsigned));
  EXPECT_EQ(map->getKeyCode(304), InputTypes::BUTTON_A);
  EXPECT_EQ(map->getAxisFromButton(312), InputTypes::AXIS_LEFT_TRIGGER);
  EXPECT_EQ(map->getAxis(0), InputTypes::AXIS_LEFT_X);
  EXPECT_EQ(map->getKeyCodeFromAxis(16).negative, InputTypes::BUTTON_DPAD_LEFT);
  EXPECT_EQ(map->getKeyCodeFromAxis(16).positive, InputTypes::BUTTON_DPAD_RIGHT);
  // Codes without an entry.
  EXPECT_EQ(map->getKeyCode(305), InputTypes::KEY_NONE);
  // 304 has an entry as a button and 0 has one as an axis. Asking another table for the same code
  // must miss, which shows that the four tables keep their codes apart.
  EXPECT_EQ(map->getAxis(304), InputTypes::AXIS_NONE);
  EXPECT_EQ(map->getKeyCodeFromAxis(0).negative, InputTypes::KEY_NONE);
}

TEST_F(KeyMapParserTest, EveryLayoutNameAndAnUnknownOne) {
  // Names are matched with their case: "Xbox" ends as LAYOUT_NONE just like a foreign or empty
  // name. An unknown layout does not cost the map, which is still added.
  const std::pair<const char*, InputTypes::Layouts> cases[] = {
      {"xbox", InputTypes::LAYOUT_XBOX},
      {"playstation", InputTypes::LAYOUT_PLAYSTATION},
      {"ouya", InputTypes::LAYOUT_OUYA},
      {"apple", InputTypes::LAYOUT_APPLE},
      {"samsung_ei_gp20", InputTypes::LAYOUT_SAMSUNG_EI_GP20},
      {"Xbox", InputTypes::LAYOUT_NONE},
      {"gamecube", InputTypes::LAYOUT_NONE},
      {"", InputTypes::LAYOUT_NONE},
  };
  for (const auto& [name, layout] : cases) {
    SCOPED_TRACE(name);
    // Release comes before clear because the vector holds plain pointers and would drop them
    // unreleased. Clearing directly afterwards keeps the destructor from releasing the same maps a
    // second time.
    for (KeyMap* map : maps) map->release();
    maps.clear();
    ASSERT_TRUE(parse(std::string("<keyMap vendorId=\"1\" productId=\"2\" layout=\"") + name + "\"/>"));
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0]->getLayout(), layout);
  }
  for (KeyMap* map : maps) map->release();
  maps.clear();
  // Leaving out layout and name altogether is no error either: they read as LAYOUT_NONE and the
  // empty string.
  ASSERT_TRUE(parse("<keyMap vendorId=\"1\" productId=\"2\"/>"));
  EXPECT_EQ(only()->getLayout(), InputTypes::LAYOUT_NONE);
  EXPECT_EQ(only()->getName(), "");
}

TEST_F(KeyMapParserTest, MappingsBeforeAnyMapAreIgnoredAndTheLastOfOneScanCodeWins) {
  // The button for scan code 7 and the flag stand before the first keyMap, so no current map can
  // take them, and they are dropped rather than held back for the map that follows. Inside the
  // map, scan code 1 gets key code 6 and then 8, so the lookup gives 8, BUTTON_B; axis code 3 goes
  // from 1 to 2, AXIS_LEFT_Y.
  ASSERT_TRUE(parse(R"(<root><button scanCode="7" keyCode="5"/><flags value="1"/>
      <keyMap vendorId="a" productId="b">
        <button scanCode="1" keyCode="6"/><button scanCode="1" keyCode="8"/>
        <axis scanCode="3" axis="1"/><axis scanCode="3" axis="2"/>
      </keyMap></root>)"));
  KeyMap* map = only();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getKeyCode(7), InputTypes::KEY_NONE);
  EXPECT_FALSE(map->hasFlag(1));
  EXPECT_EQ(map->getKeyCode(1), InputTypes::BUTTON_B);
  EXPECT_EQ(map->getAxis(3), InputTypes::AXIS_LEFT_Y);
}

TEST_F(KeyMapParserTest, CodesOutOfRangeAndBadScanCodesAreIgnored) {
  // The element is placed alone in an otherwise empty map, and taken tells whether it must leave
  // an entry there.
  struct Case {
    const char* element;
    bool taken;
  };
  // The rows stand at the edges of the ranges: key codes 1 to 15 and axes 1 to 6 are taken, while
  // 0, 16 and 7 are not. An axisToButton needs both of its key codes in range; with one missing or
  // bad, the good half is not kept either. A number too large for an int counts as absent instead
  // of wrapping to some other code.
  const Case cases[] = {
      {R"(<button scanCode="1" keyCode="0"/>)", false},
      {R"(<button scanCode="1" keyCode="16"/>)", false},
      {R"(<button scanCode="1" keyCode="15"/>)", true},
      {R"(<button scanCode="1" keyCode="1"/>)", true},
      {R"(<button scanCode="1"/>)", false},
      {R"(<button scanCode="-1" keyCode="6"/>)", false},
      {R"(<button keyCode="6"/>)", false},
      {R"(<button scanCode="1" keyCode="99999999999"/>)", false},
      {R"(<button scanCode="99999999999" keyCode="6"/>)", false},
      {R"(<axis scanCode="1" axis="7"/>)", false},
      {R"(<axis scanCode="1" axis="0"/>)", false},
      {R"(<axis scanCode="1" axis="6"/>)", true},
      {R"(<buttonToAxis scanCode="1" axis="7"/>)", false},
      {R"(<buttonToAxis scanCode="1" axis="1"/>)", true},
      {R"(<axisToButton scanCode="1" keyCodeNegative="1"/>)", false},
      {R"(<axisToButton scanCode="1" keyCodeNegative="1" keyCodePositive="16"/>)", false},
      {R"(<axisToButton scanCode="1" keyCodeNegative="1" keyCodePositive="2"/>)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    for (KeyMap* map : maps) map->release();
    maps.clear();
    ASSERT_TRUE(parse(std::string("<keyMap vendorId=\"a\" productId=\"b\">") + c.element + "</keyMap>"));
    // The map has to be there even when its element was ignored: a bad mapping costs that element,
    // not the map or the document.
    KeyMap* map = only();
    ASSERT_NE(map, nullptr);
    // Asks all four tables for code 1 in one go, relying on an absent entry converting to false.
    // Looking at the negative half is enough for axisToButton, because the row to be taken has
    // keyCodeNegative 1.
    const bool any =
        map->getKeyCode(1) || map->getAxis(1) || map->getAxisFromButton(1) || map->getKeyCodeFromAxis(1).negative;
    EXPECT_EQ(any, c.taken);
  }
}

TEST_F(KeyMapParserTest, ANonNumericScanCodeReadsZeroAndCounts) {
  // A text without digits reads as 0, which is a valid scan code, so "start" makes an entry under
  // 0. In " 12abc" the leading space is skipped and reading stops at the first letter, which gives
  // 12.
  ASSERT_TRUE(parse(R"(<keyMap vendorId="a" productId="b"><button scanCode="start" keyCode="6"/>
      <axis scanCode=" 12abc" axis="3"/></keyMap>)"));
  EXPECT_EQ(only()->getKeyCode(0), InputTypes::BUTTON_A);
  EXPECT_EQ(only()->getAxis(12), InputTypes::AXIS_RIGHT_X);
}

TEST_F(KeyMapParserTest, AMapWithoutBothIdsChangesNoCurrentMap) {
  // The second map lacks a product id and the third has an empty vendor id, and both are refused
  // alike. Since a refused keyMap does not become the current map, "a:b" stays current to the end
  // of the document and collects scan codes 1, 2 and 3.
  ASSERT_TRUE(parse(R"(<root><keyMap vendorId="a" productId="b"><button scanCode="1" keyCode="6"/></keyMap>
      <keyMap vendorId="c"><button scanCode="2" keyCode="7"/></keyMap>
      <keyMap vendorId="" productId="d"><button scanCode="3" keyCode="8"/><flags/></keyMap></root>)"));
  KeyMap* map = only();
  ASSERT_NE(map, nullptr);
  // The elements after the refused maps extended the first one; a flags without value sets 0.
  EXPECT_EQ(map->getKeyCode(2), InputTypes::BUTTON_X);
  EXPECT_EQ(map->getKeyCode(3), InputTypes::BUTTON_B);
  EXPECT_FALSE(map->hasFlag(1));
}

TEST_F(KeyMapParserTest, TheSameIdsReplaceTheEarlierMapWhichMovesToTheEnd) {
  ASSERT_TRUE(parse(R"(<root><keyMap vendorId="1" productId="1" name="first"/>
      <keyMap vendorId="2" productId="2" name="second"/><keyMap vendorId="3" productId="3" name="third"/>
      <keyMap vendorId="1" productId="1" name="again"/><keyMap vendorId="1" productId="10" name="other"/></root>)"));
  // The map named "again" removes "first" from the front and is itself appended, so the list goes
  // from first, second, third to second, third, again. Product id "10" is a controller of its own:
  // ids are compared whole, and "1" does not match it as a prefix.
  EXPECT_EQ(ids(), (std::vector<std::string>{"2:2 second", "3:3 third", "1:1 again", "1:10 other"}));
}

TEST_F(KeyMapParserTest, UnknownElementsAndAttributesAreIgnoredAndARepeatedAttributeKeepsItsLastValue) {
  // The turbo element carries the same scan code as the button. Had it been read as a mapping, or
  // had the extra attributes upset the parser, the lookup below would not give plain BUTTON_A.
  ASSERT_TRUE(parse(R"(<keyMap vendorId="a" productId="b" colour="red"><turbo scanCode="1" keyCode="7"/>
      <button scanCode="1" keyCode="6" speed="9"/></keyMap>)"));
  EXPECT_EQ(only()->getKeyCode(1), InputTypes::BUTTON_A);
  // The XML reader refuses a document with a repeated attribute, so only a reader that
  // hands them on reaches the parser with one.
  dftest::LogCapture log;
  EXPECT_FALSE(parse(R"(<keyMap vendorId="a" vendorId="b" productId="c"/>)"));
  EXPECT_EQ(log.lines().size(), 1u);
  // Works on the fixture's list, which still holds the map "a:b" from the first document, so the
  // map made here becomes the second.
  KeyMapParser parser(maps);
  // The layout an expat start handler receives: names and values alternate, and a null pointer
  // ends the array. Without that null the parser would read past the end.
  const char* mapAttributes[] = {"vendorId", "x", "productId", "y", "vendorId", "z", nullptr};
  parser.startElement(nullptr, "keyMap", mapAttributes);
  const char* buttonAttributes[] = {"scanCode", "2", "keyCode", "6", "keyCode", "8", nullptr};
  parser.startElement(nullptr, "button", buttonAttributes);
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[1]->getVendorId(), "z");
  EXPECT_EQ(maps[1]->getKeyCode(2), InputTypes::BUTTON_B);
}

TEST_F(KeyMapParserTest, ARefusedDocumentAddsNoMapAndLogsOneLine) {
  // The first document is the telling one: its keyMap start tag is complete and valid, and the
  // error shows only when the text ends without the closing tag. The list must still be empty, so
  // maps seen before an error do not reach the caller.
  const char* documents[] = {"<keyMap vendorId=\"a\" productId=\"b\">", "", "not xml at all", "<a></b>"};
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    dftest::LogCapture log;
    EXPECT_FALSE(parse(document));
    EXPECT_TRUE(maps.empty());
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// A document of `count` maps of distinct controllers, each with a few mappings, padded with
// spaces to at least `bytes`.
std::string manyMaps(size_t count, size_t bytes = 0) {
  std::string xml = "<keyMaps>";
  for (size_t i = 0; i < count; ++i) {
    xml += "<keyMap vendorId=\"" + std::to_string(i) + "\" productId=\"1\" name=\"pad\"><button scanCode=\"304\" "
           "keyCode=\"6\"/><axis scanCode=\"0\" axis=\"1\"/></keyMap>\n";
  }
  // The check comes first because the subtraction is unsigned and would wrap to a huge count for a
  // document already long enough. The spaces go in before the closing tag, so the padded text
  // remains well-formed XML and size is the reason for a refusal.
  if (xml.size() < bytes) xml.append(bytes - xml.size(), ' ');
  return xml + "</keyMaps>";
}

// The program reads its key maps at every start, the kept download among them: a file past the
// bounds is refused whole, with a log line, and the list stays as it was. (bench_input times it.)
TEST_F(KeyMapParserTest, AFilePastItsBoundsIsRefusedWhole) {
  struct Case {
    const char* name;
    std::string xml;
    const char* says;
  };
  // The last field is a word the log line must contain, so each case has to fail at its own bound
  // and not for some other reason.
  const Case cases[] = {
      {"10 MiB of maps", manyMaps(60000, 10 * 1024 * 1024), "bytes"},
      {"one map past the bound", manyMaps(KeyMapParser::kMaxMaps + 1), "key maps"},
  };
  dftest::TempDir dir;
  // A map from an earlier document gives the list something to lose; after each refusal it must be
  // the sole entry, untouched.
  ASSERT_TRUE(parse(R"(<keyMap vendorId="kept" productId="1"/>)"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both entry points keep the same bounds, so every text goes once through memory and once
    // through a file. The capture is new for each run, which makes the count of one line hold per
    // refusal.
    for (const bool fromFile : {false, true}) {
      dftest::LogCapture log;
      const std::string path = dir.write("keymap.xml", c.xml);
      EXPECT_FALSE(fromFile ? KeyMapParser::addFromFile(path, maps) : parse(c.xml));
      EXPECT_EQ(ids(), std::vector<std::string>{"kept:1 "});
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_TRUE(log.contains(c.says)) << log.lines()[0];
    }
  }
}

// A file at the bound is read whole, later maps replacing earlier ones of their controller, in
// this file and in the list before it. (bench_input shows the time linear in the maps.)
TEST_F(KeyMapParserTest, AFileAtTheBoundIsReadWithLaterMapsReplacingEarlierOnes) {
  // Two fewer than the bound, because the two maps inserted before the closing tag bring the
  // document to exactly kMaxMaps elements.
  std::string xml = manyMaps(KeyMapParser::kMaxMaps - 2);
  xml.insert(xml.size() - std::string("</keyMaps>").size(),
             R"(<keyMap vendorId="0" productId="1" name="again"/><keyMap vendorId="5" productId="1" name="too"/>)");
  ASSERT_LE(xml.size(), KeyMapParser::kMaxFileBytes);
  ASSERT_TRUE(parse(R"(<keyMap vendorId="5" productId="1" name="earlier file"/>)"));
  ASSERT_TRUE(parse(xml));
  // The two inserted maps repeat controllers 0 and 5, and the map from the earlier document is
  // also controller 5, so none of the three adds to the number of distinct ids. The list now
  // starts with 1, 2, 3, 4, 6 and ends with "again" for 0 and "too" for 5.
  ASSERT_EQ(maps.size(), KeyMapParser::kMaxMaps - 2);
  EXPECT_EQ(maps[0]->getVendorId(), "1");
  EXPECT_EQ(maps[maps.size() - 2]->getName(), "again");
  EXPECT_EQ(maps.back()->getName(), "too");
  EXPECT_EQ(maps.back()->getKeyCode(304), InputTypes::KEY_NONE) << "the replacing map is the later one";
  // Index 3 is controller 4, which nothing replaced, so its button is still there.
  EXPECT_EQ(maps[3]->getKeyCode(304), InputTypes::BUTTON_A);
}

TEST(KeyMapParserNumberTest, NumbersReadTheWayAtoiReadsThemButOverflowIsAbsent) {
  // Leading spaces and one sign are accepted, and reading stops at the first character that is no
  // digit. No digits at all gives 0, not an absent value. The limits themselves, 2147483647 and
  // -2147483648, are still read; one step beyond either gives nullopt.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12", 12},
      {"  -7", -7},
      {"+3", 3},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(KeyMapParser::readInteger(text), expected);
  }
  // A null pointer is absent, unlike the empty string above, which reads as 0.
  EXPECT_EQ(KeyMapParser::readInteger(nullptr), std::nullopt);
}

}  // namespace
