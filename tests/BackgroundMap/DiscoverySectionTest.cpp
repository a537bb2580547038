/*
 * Checks that the discovery bits of a map survive being written to bytes and read back. The
 * section holds one byte per tile, column by column, so tile (x, y) of this map, 3 tiles high,
 * sits at index x * 3 + y. Reading accepts only a section of exactly the map's size and otherwise
 * leaves the tiles untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "BackgroundMap/DiscoverySection.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "TileScenario.h"
#include "core/DataOutputStream.h"

namespace {

class DiscoverySectionTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_NE(buildTinyMap(4, 3), nullptr);
    players_ = tilescenario::makePlayers();
    setPlayers(players_.list, players_.human, players_.human);
  }

  // Walks the tiles in the section's own order, but through the map, so it serves as an
  // independent snapshot before and after a read.
  std::string bitsOfEveryTile() const {
    std::string bits;
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 3; ++y) bits.push_back(static_cast<char>(map()->getTile(x, y)->getDiscoveryState()));
    }
    return bits;
  }

  tilescenario::Players players_{};
};

TEST_F(DiscoverySectionTest, BitsRoundTripColumnByColumn) {
  map()->getTile(1, 2)->setDiscoveredBy(players_.computer, true);
  map()->getTile(3, 0)->setDiscoveredBy(players_.human, true);
  map()->getTile(3, 0)->setDiscoveredBy(players_.other, true);
  // All eight bits set, the value where a sign or width mistake in the byte conversion would show.
  map()->getTile(0, 1)->setDiscoveryState(static_cast<int8_t>(-1));

  const std::string section = DiscoverySection::toBytes(*map());
  ASSERT_EQ(section.size(), 12u);
  EXPECT_EQ(section[1 * 3 + 2], 2) << "discovered by list position 1 only";
  // Tile (3, 0) is known to list positions 0 and 2: 1 + 4 = 5.
  EXPECT_EQ(section[3 * 3 + 0], 5);
  EXPECT_EQ(section[0 * 3 + 1], static_cast<char>(-1));

  // The stream writer has to produce the same bytes as the string form.
  DataOutputStream* out = DataOutputStream::createInMemory();
  DiscoverySection::write(*map(), *out);
  EXPECT_EQ(out->getBytes(), section);

  const std::string saved = bitsOfEveryTile();
  // Clears the map first, so the matching bits afterwards must come from the section.
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 3; ++y) map()->getTile(x, y)->setDiscoveryState(0);
  }
  ASSERT_TRUE(DiscoverySection::read(*map(), section));
  EXPECT_EQ(bitsOfEveryTile(), saved);
  EXPECT_TRUE(map()->getTile(1, 2)->isDiscoveredBy(players_.computer));
  EXPECT_FALSE(map()->getTile(1, 2)->isDiscoveredBy(players_.human));
}

// The map needs 12 bytes; 11, 13 and 0 are refused before a single tile changes.
TEST_F(DiscoverySectionTest, ASectionOfTheWrongSizeIsRefusedWhole) {
  map()->getTile(2, 1)->setDiscoveryState(3);
  const std::string before = bitsOfEveryTile();
  for (const std::string& section : {std::string(11, '\x01'), std::string(13, '\x01'), std::string()}) {
    SCOPED_TRACE(section.size());
    // A fresh capture per size, so one logged line is expected for each refusal.
    dftest::LogCapture log;
    EXPECT_FALSE(DiscoverySection::read(*map(), section));
    EXPECT_EQ(bitsOfEveryTile(), before);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("Discovery section refused"));
  }
}

}  // namespace
