/*
 * Passes strings files to the framework's own parser and compares what Language then returns with
 * the texts that went in. One test writes its file in memory through content::stringsEntry, the
 * other takes the built English file and its source. Both fill the same shared Language instance.
 */
#include <gtest/gtest.h>

#include "StringsText.h"
#include "TempDir.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"

namespace {

using qzutil::Language;
using qzutil::LanguageParserOSXStrings;

void readWithTheGamesParser(const std::string& bytes) {
  LanguageParserOSXStrings::parseData(bytes.data(), bytes.size(), &Language::sharedInstance, &Language::parserCallback);
}

// The writer's escapes against the framework's reader, with texts that break naive writers.
TEST(GameReader, ReadsBackEveryTrickyText) {
  const char* const texts[] = {
      "Round ",
      "a;b; c;",
      "say \"hi\"",
      "ends with a quote\"",
      "\";",
      "back\\slash",
      "trailing\\",
      "\\u0041",
      "two\nlines\t!",
      "cr\r",
      "caf\xc3\xa9 \xe2\x82\xac",
      "{ARMYNAME} wins",
      "",
  };
  // All entries go into one file, so a badly escaped text can also spoil the entries after it. The
  // index forms the key, T_RT_0 onwards, and leads back to the text.
  std::string file = "/* generated */\n";
  for (size_t i = 0; i < std::size(texts); ++i) file += content::stringsEntry("T_RT_" + std::to_string(i), texts[i]);
  readWithTheGamesParser(file);
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(Language::getString("T_RT_" + std::to_string(i)), texts[i]) << "text " << i;
  }
}

// The English file the build made holds exactly the texts of its source.
TEST(GameReader, BuiltEnglishFileMatchesItsSource) {
  const std::string built = dftest::readFile(DF_CONTENT_RES_DIR "/l10n/en.strings");
  const std::string source = dftest::readFile(DF_CONTENT_SOURCE_DIR "/content/l10n/en.txt");
  ASSERT_FALSE(built.empty()) << "build the resources first";
  content::TextSource texts;
  ASSERT_TRUE(texts.parse(source)) << texts.error();
  // Keeps the loop below from passing on a source that parsed to almost nothing.
  ASSERT_GT(texts.entries().size(), 300u);
  readWithTheGamesParser(built);
  for (const content::TextEntry& entry : texts.entries()) {
    EXPECT_EQ(Language::getString(entry.key), entry.text) << entry.key;
  }
}

}  // namespace
