/*
 * Turns JSON level sources into the bytes the game loads, and fills or empties the game's static
 * level tables with them. A SourceLimits object carries what one source establishes to the next,
 * so terrain and units have to be read before a level that refers to them. The shipped files are
 * compiled once per process and shared by the tests.
 */
#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "LevelFileWriter.h"
#include "SourceCompiler.h"
#include "TreePaths.h"
#include "gamedata/AbilityData.h"
#include "gamedata/CampaignData.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"

namespace battlefield {

using namespace dunefront;

void resetTables() {
  LevelData::releaseLevelData();
  CampaignData::releaseCampaignData();
  AbilityData::releaseAbilityData();
  factionMap.clear();
  sUnitCategories.clear();
  sUnitBlockMovementData.clear();
}

// "Tiny" is written as the count 4 followed by its four bytes, with no terminator.
dftest::Bytes& sized(dftest::Bytes& b, const std::string& text) {
  return b.be32(static_cast<uint32_t>(text.size())).str(text);
}

std::string compile(const std::string& json, levelc::SourceLimits& limits) {
  LevelFileContents contents;
  std::vector<std::string> errors;
  const bool ok = levelc::SourceCompiler::parse(nlohmann::json::parse(json), "test.json", limits, contents, errors);
  // The check does not stop the test, so a failed compile also returns an empty string that the
  // caller can test for.
  EXPECT_TRUE(ok) << (errors.empty() ? std::string() : errors.front());
  return ok ? levelc::LevelFileWriter::toBytes(contents) : std::string();
}

std::vector<std::string> compileErrors(const std::string& json, levelc::SourceLimits& limits) {
  LevelFileContents contents;
  std::vector<std::string> errors;
  // The text must still be well-formed JSON: nlohmann's parse throws on a syntax error before the
  // compiler can report anything.
  levelc::SourceCompiler::parse(nlohmann::json::parse(json), "test.json", limits, contents, errors);
  return errors;
}

const std::map<std::string, std::string>& shippedFiles() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> out;
    const std::string root = dftest::sourceDir();
    EXPECT_FALSE(root.empty()) << dftest::sourceTreeMissing();
    // The same limits go through every file in the order of sourceNames, so what an earlier file
    // records is there for the later ones.
    levelc::SourceLimits limits;
    for (const std::string& name : levelc::SourceCompiler::sourceNames()) {
      std::string bytes;
      std::vector<std::string> errors;
      const std::string path = root + "/content/data/" + name + ".json";
      EXPECT_TRUE(levelc::SourceCompiler::compileFile(path, limits, bytes, errors))
          << (errors.empty() ? path : errors.front());
      out[name] = bytes;
    }
    return out;
  }();
  return files;
}

void loadShippedTables() {
  for (const char* name : {"level_tiles", "level_units", "level_animations"}) {
    // A fatal assertion leaves only this function; the caller carries on unless it checks for the
    // failure itself.
    ASSERT_TRUE(LevelData::loadDataBytes(name, shippedFiles().at(name))) << name;
  }
}

std::string compileAgainstShipped(const std::string& json) {
  const std::string root = dftest::sourceDir();
  EXPECT_FALSE(root.empty()) << dftest::sourceTreeMissing();
  levelc::SourceLimits limits;
  for (const char* name : {"level_tiles", "level_units"}) {
    // The contents are thrown away; the files are read for what they leave in the limits, against
    // which the level is then compiled.
    LevelFileContents contents;
    std::vector<std::string> errors;
    const std::string path = root + "/content/data/" + name + ".json";
    EXPECT_TRUE(levelc::SourceCompiler::readFile(path, limits, contents, errors))
        << (errors.empty() ? path : errors.front());
  }
  return compile(json, limits);
}

void loadShipped() {
  for (const char* name : {"level_tiles", "level_units", "level_animations", "level"}) {
    ASSERT_TRUE(LevelData::loadDataBytes(name, shippedFiles().at(name))) << name;
  }
}

}  // namespace battlefield
