/*
 * Writes dictionaries to plist files in a temporary directory, reads them back and compares the
 * results, and also reads files that are absent or malformed. Scalars lose their type on the way
 * and return as strings, while nested dictionaries and arrays keep their structure. Problems show
 * up as log lines, which the tests catch with a capture object created before the call under test.
 * Autoreleased containers live until TearDown clears the pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "base/Array.h"
#include "base/AutoreleasePool.h"
#include "base/Bool.h"
#include "base/Dictionary.h"
#include "base/Integer.h"
#include "base/String.h"

using cocos2d::__Array;
using cocos2d::__Bool;
using cocos2d::__Dictionary;
using cocos2d::__Integer;
using cocos2d::__String;

namespace {

class DictionaryFile : public testing::Test {
 protected:
  void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

  // The cast gives null both for an absent key and for an object of another type, so the marker
  // text turns either into a readable mismatch instead of a null dereference. The dictionary
  // itself must not be null.
  const char* stringAt(__Dictionary* dict, const char* key) {
    auto* s = dynamic_cast<__String*>(dict->objectForKey(key));
    return s ? s->getCString() : "(not a string)";
  }

  dftest::TempDir dir;
};

TEST_F(DictionaryFile, RoundTripTurnsEveryScalarIntoAString) {
  auto* ranges = __Array::create();
  ranges->addObject(__String::create("2"));
  ranges->addObject(__Integer::create(5));
  auto* nested = __Dictionary::create();
  nested->setObject(__String::create("30"), "cost");
  auto* root = __Dictionary::create();
  root->setObject(__String::create("desert"), "theme");
  root->setObject(__Integer::create(40), "limit");
  root->setObject(__Bool::create(true), "enabled");
  root->setObject(nested, "tank");
  root->setObject(ranges, "fire.range");

  const std::string path = dir.file("settings.plist");
  ASSERT_TRUE(root->writeToFile(path.c_str()));
  __Dictionary* back = __Dictionary::createWithContentsOfFile(path.c_str());
  ASSERT_NE(back, nullptr);
  // Stops here if an entry was lost, since the casts below rely on the entries being there.
  ASSERT_EQ(back->count(), 5u);

  EXPECT_STREQ(stringAt(back, "theme"), "desert");
  EXPECT_STREQ(stringAt(back, "limit"), "40");
  // The Bool comes back as a String, so its value is read through the string's own conversion.
  EXPECT_EQ(static_cast<__String*>(back->objectForKey("enabled"))->boolValue(), true);
  auto* tank = dynamic_cast<__Dictionary*>(back->objectForKey("tank"));
  ASSERT_NE(tank, nullptr);
  EXPECT_STREQ(stringAt(tank, "cost"), "30");
  // The dot in the key has no special meaning: the whole text is one key and does not lead into a
  // nested dictionary.
  auto* array = dynamic_cast<__Array*>(back->objectForKey("fire.range"));
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->count(), 2);
  EXPECT_STREQ(static_cast<__String*>(array->getObjectAtIndex(1))->getCString(), "5");

  // Read dictionaries come in key order, whatever order the file had.
  EXPECT_STREQ(back->firstElement()->getStrKey(), "enabled");
}

TEST_F(DictionaryFile, AnEmptyDictionaryRoundTrips) {
  const std::string path = dir.file("framework.plist");
  ASSERT_TRUE(__Dictionary::create()->writeToFile(path.c_str()));
  __Dictionary* back = __Dictionary::createWithContentsOfFile(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->count(), 0u);
}

// The file does not keep the kind of key: an entry stored under the integer 12 is found under the
// string "12" after reading.
TEST_F(DictionaryFile, IntegerKeysAreWrittenAsDecimalText) {
  auto* dict = __Dictionary::create();
  dict->setObject(__String::create("dune"), 12);
  const std::string path = dir.file("ints.plist");
  ASSERT_TRUE(dict->writeToFile(path.c_str()));
  EXPECT_STREQ(stringAt(__Dictionary::createWithContentsOfFile(path.c_str()), "12"), "dune");
}

// A failed read still hands back a usable, empty dictionary, so the caller gets no null and the
// log line is the sign that something went wrong. A well-formed plist whose root is an array
// counts as a failure too.
TEST_F(DictionaryFile, MissingOrMalformedFilesGiveAnEmptyDictionaryAndALogLine) {
  const struct {
    const char* name;
    const char* contents;  // null: no file
  } cases[] = {
      {"missing.plist", nullptr},
      {"truncated.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b"},
      {"not-xml.plist", "\x01\x02garbage"},
      {"array-root.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps a line logged for one file from satisfying the check for
    // the next.
    dftest::LogCapture log;
    const std::string path = c.contents ? dir.write(c.name, c.contents) : dir.file(c.name);
    __Dictionary* dict = __Dictionary::createWithContentsOfFile(path.c_str());
    ASSERT_NE(dict, nullptr) << c.name;
    EXPECT_EQ(dict->count(), 0u) << c.name;
    EXPECT_FALSE(log.lines().empty()) << c.name;
  }
}

TEST_F(DictionaryFile, ObjectsWithoutAPlistFormAreLeftOutWithALogLine) {
  // A plain Ref subtype that is none of the string, number, bool, array or dictionary types the
  // writer can express.
  struct Opaque : cocos2d::Ref {};
  auto* opaque = new Opaque();
  auto* dict = __Dictionary::create();
  dict->setObject(opaque, "opaque");
  dict->setObject(__String::create("kept"), "kept");
  // The dictionary took its own reference in setObject, so giving up the creating one leaves it as
  // sole owner.
  opaque->release();

  dftest::LogCapture log;
  const std::string path = dir.file("partial.plist");
  // Leaving out one entry does not make the write fail: the result is still true and the other
  // entry is saved.
  ASSERT_TRUE(dict->writeToFile(path.c_str()));
  EXPECT_TRUE(log.contains("left out key \"opaque\""));
  __Dictionary* back = __Dictionary::createWithContentsOfFile(path.c_str());
  EXPECT_EQ(back->count(), 1u);
  EXPECT_STREQ(stringAt(back, "kept"), "kept");
}

}  // namespace

namespace {

TEST_F(DictionaryFile, ADictionaryHoldingItselfIsWrittenToABoundedDepth) {
  auto* dict = __Dictionary::create();
  dict->setObject(__String::create("v"), "plain");
  // The dictionary now holds a reference to itself, and a writer that followed it without a limit
  // would never finish.
  dict->setObject(dict, "self");
  dftest::LogCapture log;
  const std::string path = dir.file("loop.plist");
  EXPECT_TRUE(dict->writeToFile(path.c_str()));
  dict->removeObjectForKey("self");  // breaks the cycle so the dictionary can die
  EXPECT_TRUE(log.contains("nesting deeper than"));
  __Dictionary* back = __Dictionary::createWithContentsOfFile(path.c_str());
  EXPECT_STREQ(stringAt(back, "plain"), "v");
  // The first nested level is still written as a dictionary; the depth limit cuts the chain
  // further down.
  EXPECT_NE(dynamic_cast<__Dictionary*>(back->objectForKey("self")), nullptr);
}

}  // namespace
