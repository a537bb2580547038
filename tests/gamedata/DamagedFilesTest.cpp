// Cut and bit-flipped copies of the shipped files: each is refused, and the tables of the files
// loaded before stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamedataTestSupport.h"
#include "gamedata/AbilityData.h"
#include "gamedata/LevelData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"

using namespace dunefront;

namespace {

class DamagedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gdtest::resetTables();
    gdtest::loadShipped();
  }
  void TearDown() override { gdtest::resetTables(); }

  void expectTablesUnchanged(const std::string& what) {
    EXPECT_EQ(sTileCategoryData.size(), tiles_) << what;
    EXPECT_EQ(sUnitData.size(), units_) << what;
    EXPECT_EQ(LevelData::levelData.size(), levels_) << what;
    EXPECT_EQ(sAbilityData.size(), abilities_) << what;
  }

  // A cut right before a chunk tag leaves a shorter file that is whole.
  static bool isChunkBoundary(const std::string& bytes, size_t at) {
    if (at + 4 > bytes.size()) return false;
    for (const char* tag : {"SPRT", "ANIM", "TILE", "UNIT", "FACT", "CAMP", "ABLY"}) {
      if (bytes.compare(at, 4, tag) == 0) return true;
    }
    return false;
  }

  size_t tiles_ = 0;
  size_t units_ = 0;
  size_t levels_ = 0;
  size_t abilities_ = 0;

  void remember() {
    tiles_ = sTileCategoryData.size();
    units_ = sUnitData.size();
    levels_ = LevelData::levelData.size();
    abilities_ = sAbilityData.size();
  }
};

TEST_F(DamagedFilesTest, CutCopiesAreRefused) {
  remember();
  for (const auto& file : gdtest::shippedFiles()) {
    const std::string& bytes = file.second;
    for (size_t cut = 1; cut < bytes.size(); cut += 101) {
      if (isChunkBoundary(bytes, cut)) continue;
      EXPECT_FALSE(LevelData::loadDataBytes(file.first, bytes.substr(0, cut))) << file.first << " cut at " << cut;
    }
    expectTablesUnchanged(file.first);
  }
}

TEST_F(DamagedFilesTest, FlipsInTagsCountsAndLengthsAreRefused) {
  remember();
  const struct {
    const char* file;
    size_t byte;
    int bit;
    const char* what;
  } cases[] = {
      {"level_tiles", 0, 0, "first tag"},
      {"level_tiles", 4, 6, "tile count"},
      {"level_units", 4, 6, "category count"},
      {"level_units", 8, 7, "first category name length"},
      {"level_animations", 4, 5, "animation count"},
      {"level", 0, 3, "first tag"},
      {"level", 8, 6, "first sheet tag"},
  };
  for (const auto& c : cases) {
    std::string bytes = gdtest::shippedFiles().at(c.file);
    bytes[c.byte] = static_cast<char>(bytes[c.byte] ^ (1 << c.bit));
    EXPECT_FALSE(LevelData::loadDataBytes(c.file, bytes)) << c.file << ": " << c.what;
  }
  expectTablesUnchanged("flips");
}

TEST_F(DamagedFilesTest, EveryFlippedByteOfTheUnitFileReadsWithoutFault) {
  // Most flips only change a value; what matters is that none makes the reader misbehave and
  // that a refused copy changes nothing.
  const std::string& bytes = gdtest::shippedFiles().at("level_units");
  remember();
  int refused = 0;
  for (size_t at = 0; at < bytes.size(); at += 97) {
    std::string copy = bytes;
    copy[at] = static_cast<char>(copy[at] ^ 0x80);
    if (!LevelData::loadDataBytes("level_units", copy)) {
      ++refused;
      EXPECT_EQ(sUnitData.size(), units_);
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
