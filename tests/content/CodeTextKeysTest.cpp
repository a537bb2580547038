// Every text key the game's code names is listed, so that contentlint holds each language file to
// a text for it: a key without one reaches the screen as it stands ("T_FACTION_X").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "NameList.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The keys in the code's string literals; a literal ending in '_' is the stem of a key the code
// completes from data ("T_RANK_" and a number), which the data's own checks cover.
std::set<std::string> keysNamedIn(const fs::path& folder) {
  static const std::regex literal("\"(T_[A-Z0-9_]*[A-Z0-9])\"");
  std::set<std::string> keys;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string text = readAll(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) keys.insert((*it)[1].str());
  }
  return keys;
}

TEST(CodeTextKeysTest, EveryKeyTheCodeNamesIsListedForTheLanguageFiles) {
  const fs::path source(DF_CONTENT_SOURCE_DIR);
  content::NameList listed;
  ASSERT_TRUE(listed.load((source / "content/names/keys.txt").string(), "texts")) << listed.error();
  std::set<std::string> known;
  for (const content::NameEntry& entry : listed.entries()) known.insert(entry.name);
  ASSERT_GT(known.size(), 100u);

  size_t seen = 0;
  for (const char* folder : {"src", "libraries", "platform"}) {
    for (const std::string& key : keysNamedIn(source / folder)) {
      ++seen;
      // A stem the code numbers itself ("..._TEXT" read as "..._TEXT_01", "..._TEXT_02").
      const auto next = known.lower_bound(key + "_");
      const bool stem = next != known.end() && next->rfind(key + "_", 0) == 0;
      EXPECT_TRUE(known.count(key) || stem) << folder << " names " << key << ", which content/names/keys.txt lacks";
    }
  }
  EXPECT_GT(seen, 100u) << "the scan found the code's keys";
}

}  // namespace
