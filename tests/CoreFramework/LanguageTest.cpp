/*
 * Checks how translated texts get from a .strings file to the caller, stage by stage: splitting
 * the text into pairs, converting escapes, choosing a locale, then loading and looking up whole
 * files. The parser tests send their pairs to a recording target, while the file tests write to a
 * temporary directory and go through Language::setup and getString. The loaded texts and the
 * default locale are static, so later tests would see what an earlier one left there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "platform/FileUtils.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"

namespace {

using qzutil::Language;
using qzutil::LanguageParserOSXStrings;
using qzutil::Locale;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Collects what the parser hands over, in order, duplicates included.
struct Collector {
  static Entries& seen() {
    static Entries entries;
    return entries;
  }
};

// The shared table keeps only the first value of a key, so the parser's raw output (duplicates
// included) is observed through a recording target instead.
class RecordingLanguage : public Language {
 public:
  // Writes to the static list in Collector, so the target object itself holds no state.
  void record(const std::string& key, const std::string& value) { Collector::seen().emplace_back(key, value); }
};

// The list outlives each call and must be cleared first; the caller gets a copy. The cast turns a
// member pointer of the derived class into one of its base, which is valid here because the target
// really is a RecordingLanguage.
Entries parse(const std::string& text) {
  Collector::seen().clear();
  RecordingLanguage target;
  LanguageParserOSXStrings::parseData(text.data(), text.size(), &target,
                                      static_cast<qzutil::LanguageParser::Callback>(&RecordingLanguage::record));
  return Collector::seen();
}

TEST(LanguageParserTest, StringsFileEntries) {
  // An entry ends where a quote is directly followed by a semicolon. That is why a;b and say "hi"
  // now survive as values, and why a last entry without its semicolon is dropped. An entry with
  // only two quotes still yields a pair: junk "K"; gives the key K and the value junk "K.
  const struct {
    const char* name;
    std::string text;
    Entries expected;
  } cases[] = {
      {"plain", "\"T_A\" = \"Alpha\";\n\"T_B\" = \"Beta\";", {{"T_A", "Alpha"}, {"T_B", "Beta"}}},
      {"comments and blank lines", "/* header */\n\n// note\n\"T_A\" = \"a\";\n/* trailing */", {{"T_A", "a"}}},
      {"quotes inside", "\"T_Q\" = \"say \"hi\" now\";", {{"T_Q", "say \"hi\" now"}}},
      {"semicolon inside", "\"T_S\" = \"a;b\";\"T_T\" = \"c\";", {{"T_S", "a;b"}, {"T_T", "c"}}},
      {"empty value", "\"T_E\" = \"\";", {{"T_E", ""}}},
      {"no spaces", "\"K\"=\"v\";", {{"K", "v"}}},
      {"leading semicolon", ";\"K\" = \"v\";", {{"K", "v"}}},
      {"unterminated last entry", "\"K\" = \"v\";\"L\" = \"w\"", {{"K", "v"}}},
      {"only two quotes", "junk \"K\";", {{"K", "junk \"K"}}},
      {"one quote", "x\";", {{"", "x"}}},
      {"escapes stay raw in the parser", "\"K\" = \"a\\nb\";", {{"K", "a\\nb"}}},
      {"nothing", "", {}},
      {"no entry end", "\"K\" = \"v\"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.expected) << c.name;
}

TEST(LanguageTest, Escapes) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"a\\nb", "a\nb"},
      {"a\\tb", "a\tb"},
      {"back\\\\slash", "back\\slash"},
      {"say \\\"x\\\"", "say x"},
      {"\\r gone", " gone"},
      {"caf\\u00e9", "caf\xc3\xa9"},
      {"\\u20AC5",
       "\xe2\x82\xac"
       "5"},
      {"\\u0041", "A"},
      {"\\u0000z", std::string("\0z", 2)},
      {"end\\", "end\\"},
      {"short \\u12", "short 12"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Language::convertEscapes(c.in), c.out) << c.in;
}

TEST(LanguageTest, HexDigitsAndUtf8Lengths) {
  const struct {
    char c;
    int value;
  } digits[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'f', 15}};
  for (const auto& d : digits) EXPECT_EQ(qzutil::charToInt(d.c), d.value) << d.c;

  // The values sit on the edges where the encoding grows: 0x7F is the last one-byte code, 0x80 the
  // first with two bytes and 0x800 the first with three. For 0x80 the upper bits give 0xC0 + 2 =
  // 0xC2 and the lower six bits give 0x80. The surrogate 0xD800 is encoded like any other
  // three-byte value, not rejected.
  const struct {
    unsigned int code;
    std::string utf8;
  } codes[] = {{0x7F, "\x7f"},          {0x80, "\xc2\x80"},       {0x7FF, "\xdf\xbf"},
               {0x800, "\xe0\xa0\x80"}, {0xFFFF, "\xef\xbf\xbf"}, {0xD800, "\xed\xa0\x80"}};
  for (const auto& c : codes) {
    std::string out;
    qzutil::addUTFSequence(c.code, out);
    EXPECT_EQ(out, c.utf8) << std::hex << c.code;
  }
  // Bit positions count from 1, so 0b100 has bit 3 set and position 32 is the sign bit of a 32-bit
  // int.
  EXPECT_TRUE(qzutil::isBitSet(0b100, 3));
  EXPECT_FALSE(qzutil::isBitSet(0b100, 1));
  EXPECT_EQ(qzutil::setBit(0, 32), static_cast<int>(0x80000000u));
}

TEST(LocaleTest, Codes) {
  // The constructor cuts an encoding suffix such as .UTF-8, and it replaces a bare language, not
  // just its country: de becomes en_US.
  const struct {
    std::string code;
    std::string language, country, text;
  } cases[] = {{"pt_BR", "pt", "BR", "pt_BR"},
               {"de_AT.UTF-8", "de", "AT", "de_AT"},
               {"de", "en", "US", "en_US"},
               {"", "en", "US", "en_US"}};
  for (const auto& c : cases) {
    const Locale locale(c.code);
    EXPECT_EQ(locale.language, c.language) << c.code;
    EXPECT_EQ(locale.country, c.country) << c.code;
    EXPECT_EQ(locale.toString(), c.text) << c.code;
  }
  // Unlike the constructor, parse accepts a bare two-letter language. Its second argument is the
  // result for a code it cannot use, such as the three-letter fra.
  EXPECT_EQ(Locale::parse("fr", Locale::ENGLISH), Locale("fr", ""));
  EXPECT_EQ(Locale::parse("fr_CA", Locale::ENGLISH), Locale("fr", "CA"));
  EXPECT_EQ(Locale::parse("fra", Locale::ENGLISH), Locale::ENGLISH);
  EXPECT_NE(Locale("de", "AT"), Locale("de", "at"));
  EXPECT_EQ(Locale::ENGLISH.toString(), "en");
}

TEST(LocaleTest, DefaultFollowsTheEnvironment) {
  ::setenv("LC_ALL", "it_IT.UTF-8", 1);
  EXPECT_EQ(Locale::getDefault(), Locale("it", "IT"));
  // getDefault has also left its result in the static defaultLocale, so this check has to follow
  // the call.
  EXPECT_EQ(Locale::defaultLocale, Locale("it", "IT"));
  ::setenv("LC_ALL", "C", 1);
  ::setenv("LC_MESSAGES", "", 1);
  ::setenv("LANG", "es_MX", 1);
  // The value C in LC_ALL names no language, so the search goes on and LANG decides.
  EXPECT_EQ(Locale::getDefault(), Locale("es", "MX"));
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANG");
  EXPECT_EQ(Locale::getDefault(), Locale("en", "US"));
}

class LanguageFilesTest : public ::testing::Test {
 protected:
  // Language outlives the fixture, so it is set up again without a parser and without the path of
  // dir_, which is about to be destroyed.
  void TearDown() override { Language::setup(nullptr, "", Locale::ENGLISH); }
  // The parser is a local, so setup must finish all its parsing before it returns.
  void load(const Locale& locale) {
    LanguageParserOSXStrings parser;
    Language::setup(&parser, dir_.path() + "/l10n", locale);
  }
  dftest::TempDir dir_;
};

TEST_F(LanguageFilesTest, LocaleFallsBackToLanguageThenEnglish) {
  dir_.write("l10n/en.strings", "\"T_HELLO\" = \"Hello\";\n\"T_ONLY_EN\" = \"English\";");
  dir_.write("l10n/de.strings", "\"T_HELLO\" = \"Hallo\";");
  dir_.write("l10n/fr_CA.strings", "\"T_HELLO\" = \"Allo\";");
  dir_.write("l10n/es.strings", "");
  // de_AT has no file of its own and uses de.strings. fr_FR finds neither its own file nor a plain
  // French one; fr_CA.strings is not tried as a relative, so English answers. es_ES also ends with
  // the English text although es.strings exists.
  const struct {
    Locale locale;
    const char* hello;
  } cases[] = {{Locale("de", "AT"), "Hallo"},
               {Locale("de", ""), "Hallo"},
               {Locale("fr", "CA"), "Allo"},
               {Locale("fr", "FR"), "Hello"},
               {Locale("es", "ES"), "Hello"}};
  for (const auto& c : cases) {
    load(c.locale);
    EXPECT_EQ(Language::getString("T_HELLO"), c.hello) << c.locale.toString();
  }
  // Only one file is used: texts missing from the German file are not taken from English.
  load(Locale("de", "AT"));
  EXPECT_EQ(Language::getString("T_ONLY_EN"), "T_ONLY_EN");
}

TEST_F(LanguageFilesTest, FirstKeyWinsAndEscapesAreConverted) {
  dir_.write("l10n/en.strings",
             "\"T_DUP\" = \"first\";\n\"T_DUP\" = \"second\";\n\"T_ESC\" = \"caf\\u00e9 \\u20ac\\n\";");
  load(Locale::ENGLISH);
  EXPECT_EQ(Language::getString("T_DUP"), "first");
  EXPECT_EQ(Language::getString("T_ESC"), "caf\xc3\xa9 \xe2\x82\xac\n");
}

TEST_F(LanguageFilesTest, MalformedFileLoadsWhatItCan) {
  dir_.write("l10n/en.strings",
             "\"T_OK\" = \"fine\";\n garbage without quotes ;\n\"T_ALSO\" = \"ok\";\n\"T_CUT\" = \"unfinished");
  load(Locale::ENGLISH);
  EXPECT_EQ(Language::getString("T_OK"), "fine");
  EXPECT_EQ(Language::getString("T_ALSO"), "ok");
  // T_CUT never reaches its closing quote and semicolon, so it is not stored and the lookup
  // returns the key.
  EXPECT_EQ(Language::getString("T_CUT"), "T_CUT");
}

TEST_F(LanguageFilesTest, NoFileLeavesEveryKeyAsItself) {
  load(Locale("de", "AT"));
  EXPECT_EQ(Language::size(), 0u);
  const std::string key = "T_INFO_OK";
  // Compares addresses, not text: for an unknown key the caller gets back a reference to its own
  // argument. Such a result must not be kept longer than the key it was asked with.
  EXPECT_EQ(&Language::getString(key), &key);
}

TEST_F(LanguageFilesTest, NamedParameters) {
  dir_.write("l10n/en.strings",
             "\"T_TWICE\" = \"{n} of {n}\";\n\"T_TWO\" = \"{unit} has {hp} hp\";\n\"T_PLAIN\" = \"none\";");
  load(Locale::ENGLISH);
  EXPECT_EQ(Language::getStringWithParams("T_TWICE", "n", "5", nullptr), "5 of 5");
  // An inserted value is not searched again for the same name; otherwise replacing {n} by {n}
  // would never end.
  EXPECT_EQ(Language::getStringWithParams("T_TWICE", "n", "{n}", nullptr), "{n} of {n}");
  EXPECT_EQ(Language::getStringWithParams("T_TWO", "unit", "Tank", "hp", "80", nullptr), "Tank has 80 hp");
  // Parameters are applied one after another to the text so far. Here unit gives "{hp} has {hp}
  // hp", and then hp replaces both. In the next call hp is applied first, so the {hp} brought in
  // by unit stays. The variable argument list must end with nullptr.
  EXPECT_EQ(Language::getStringWithParams("T_TWO", "unit", "{hp}", "hp", "7", nullptr), "7 has 7 hp");
  EXPECT_EQ(Language::getStringWithParams(std::string("T_TWO"), {{"hp", "9"}, {"unit", "{hp}"}}), "{hp} has 9 hp");
  EXPECT_EQ(Language::getStringWithParams("T_MISSING", "n", "5", nullptr), "T_MISSING");
  EXPECT_EQ(Language::getStringWithParams(std::string("T_MISSING"), {{"n", "5"}}), "T_MISSING");
  EXPECT_EQ(Language::getStringWithParams("T_PLAIN", nullptr), "none");
}

}  // namespace
