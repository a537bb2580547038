/*
 * Checks how placeholders in braces are replaced, from which source a key is answered, and how
 * TextId builds on this. A processor asks its own values first, then the referenced maps, then the
 * resolver functions, and resolves the placeholders inside whatever it finds. Formatters after a
 * bar then change the result. Numbers depend on the shared formatter's separators, which the
 * fixture resets together with the text database.
 */
#include "plindor/util/TextProcessor.h"

#include <gtest/gtest.h>

#include <string>

#include "TextFixture.h"
#include "plindor/io/Properties.h"
#include "plindor/util/TextId.h"

namespace {

using plindor::Properties;
using plindor::TextId;
using plindor::TextProcessor;
using PlindorUtilTextProcessor = plindortest::TextTest;

TEST_F(PlindorUtilTextProcessor, ResolvesPlaceholdersAndFormatters) {
  TextProcessor processor;
  processor.add("name", "World");
  processor.add("greeting", "Hello {name}!");
  processor.add("n", "1234567");
  processor.add("s", "12345");
  processor.add("a", "alpha");
  processor.add("word", "MiXeD");
  processor.add("b", "na");

  struct Case {
    const char* text;
    const char* expected;
  };
  // Without a formatter an unknown placeholder stays as written, but with one the formatter is
  // applied to the key itself: uc gives UNKNOWN and num gives 0. Unknown or empty formatter names
  // are skipped, so {a|b|c} is just the value of "a", even though "b" is also a key.
  const Case cases[] = {
      {"{name}", "World"},
      {"Say {greeting}", "Say Hello World!"},
      // A text that is a known key resolves, with its value's own placeholders.
      {"greeting", "Hello World!"},
      {"no key here", "no key here"},
      {"{unknown}", "{unknown}"},
      {"x {unknown} {name}", "x {unknown} World"},
      {"{unknown|uc}", "UNKNOWN"},
      {"{count|num}", "0"},
      {"{n|num}", "1 234 567"},
      {"{s|snum}", "12,3K"},
      {"{word|lc} {word|uc}", "mixed MIXED"},
      {"{a|b|c}", "alpha"},
      {"{a|}", "alpha"},
      // Innermost first: {b} becomes "na", which completes the key of {name}.
      {"{{b}me}", "World"},
      {"}{name}{", "}World{"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(processor.resolve(c.text), c.expected) << c.text;
}

TEST_F(PlindorUtilTextProcessor, LooksUpOwnValuesThenMapsInOrderThenResolvers) {
  Properties first;
  first.put("shared", "first");
  first.put("onlyFirst", "1");
  Properties second;
  second.put("shared", "second");
  second.put("onlySecond", "2");

  TextProcessor processor;
  // Registered before the maps and yet asked after them: the kind of source decides, not the order
  // of the calls.
  processor.add([](const std::string& key) -> const std::string* {
    // The resolver hands out a pointer, so the string has to outlive the call; a plain local would
    // leave it dangling.
    static const std::string fromResolver = "resolver";
    return key == "shared" || key == "late" ? &fromResolver : nullptr;
  });
  processor.addExternalRef(&first);
  processor.addExternalRef(&second);
  // Adding a map again does not move it behind the second one.
  processor.addExternalRef(&first);

  EXPECT_EQ(processor.resolve("{shared}"), "first");
  EXPECT_EQ(processor.resolve("{onlySecond}{onlyFirst}"), "21");
  EXPECT_EQ(processor.resolve("{late}"), "resolver");
  processor.add("shared", "own");
  EXPECT_EQ(processor.resolve("{shared}"), "own");

  // The maps are referenced, not copied.
  second.put("onlySecond", "changed");
  // Because the processor reads the maps in place, they must stay alive for as long as it
  // resolves.
  EXPECT_EQ(processor.resolve("{onlySecond}"), "changed");
}

TEST_F(PlindorUtilTextProcessor, TextDatabaseAnswersOnlyForKnownTexts) {
  text("T_HELLO", "Hello {who}");
  // A text equal to its own key counts as missing, so find() returns null for it just as for a key
  // that was never stored.
  text("T_SELF", "T_SELF");
  TextProcessor processor;
  processor.add("who", "you");
  processor.addTextDbResolver();
  EXPECT_EQ(processor.resolve("T_HELLO"), "Hello you");
  // The full stop means the whole text is no longer a key, so the braces are needed here.
  EXPECT_EQ(processor.resolve("{T_HELLO}."), "Hello you.");
  EXPECT_EQ(processor.find("T_SELF"), nullptr);
  EXPECT_EQ(processor.find("T_MISSING"), nullptr);
}

TEST_F(PlindorUtilTextProcessor, CyclesStopAtTheRepeatedKey) {
  TextProcessor processor;
  processor.add("a", "{b}");
  processor.add("b", "{a}");
  processor.add("self", "self");
  processor.add("loop", "x{loop}");
  // {a} leads to {b} and that back to {a}. The key "a" is already being resolved at that point, so
  // the token stays as it is and the recursion ends.
  EXPECT_EQ(processor.resolve("{a}"), "{a}");
  EXPECT_EQ(processor.resolve("a"), "{a}");
  // The value repeats the token, which counts as unresolved.
  EXPECT_EQ(processor.resolve("{self}"), "{self}");
  // The value is inserted once, and the {loop} inside it is the repeated key: one x, not an
  // endless row.
  EXPECT_EQ(processor.resolve("{loop}"), "x{loop}");
}

TEST_F(PlindorUtilTextProcessor, BytesThatAreNotTextPassThrough) {
  TextProcessor processor;
  const std::string key("k\0y", 3);
  // Explicit lengths keep the zero bytes inside key and value, which a plain literal would cut
  // off.
  processor.add(key, std::string("\xff\0\xfe", 3));
  EXPECT_EQ(processor.resolve("{" + key + "}"), std::string("\xff\0\xfe", 3));
  // An opening brace that is never closed is ordinary text.
  EXPECT_EQ(processor.resolve("\xc3{\xff"), "\xc3{\xff");
}

using PlindorUtilTextId = plindortest::TextTest;

TEST_F(PlindorUtilTextId, ResolvesWithItsReplacementsAndTheTextDatabase) {
  text("T_SCORE", "{player} scored {points|num}");
  TextId id("T_SCORE");
  id.set("player", "Ann").set("points", 12500);
  EXPECT_TRUE(static_cast<bool>(id));
  EXPECT_EQ(id.str(), "Ann scored 12 500");
  // Numbers are stored as plain digits; the grouping in "12 500" comes from the num formatter in
  // the text.
  EXPECT_EQ(id.getReplacements().getAllProperties().at("points"), "12500");

  Properties more;
  more.put("player", "Bob");
  more.put("bonus", 3);
  // The id does not have to be a key in the text database; a literal text with placeholders works
  // as well.
  TextId withBonus("{player} +{bonus}");
  EXPECT_EQ(withBonus.str(more), "Bob +3");
  withBonus.set("player", "Cy");
  // The id's own replacement wins over the map passed to str(), which still supplies the bonus.
  EXPECT_EQ(withBonus.str(more), "Cy +3");
}

TEST_F(PlindorUtilTextId, AssignmentsReplaceIdAndClearValues) {
  TextId id("T_A");
  id.set("x", 1);
  // A new id starts without the old one's replacements, so values meant for one text cannot show
  // up in another.
  id = std::string("T_B");
  EXPECT_EQ(id.getId(), "T_B");
  EXPECT_FALSE(id.getReplacements().hasProperty("x"));
  id.set("y", 2);
  id = nullptr;
  EXPECT_TRUE(id.empty());
  EXPECT_FALSE(static_cast<bool>(id));
  EXPECT_TRUE(id.getReplacements().getAllProperties().empty());
  EXPECT_EQ(TextId().str(), "");
}

}  // namespace
