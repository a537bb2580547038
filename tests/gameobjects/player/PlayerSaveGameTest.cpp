// Savegame section 4: golden records of both versions, the narrow fields and refused records.
#include <gtest/gtest.h>

#include <string>

#include "Bytes.h"
#include "LevelTestSupport.h"
#include "LogCapture.h"
#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/player/HumanPlayer.h"

namespace {

using battlefield::sized;

// The fields of a record in file order, with the stores given as already sorted.
struct Record {
  // The defaults differ from what a fresh or older record would hold, so a skipped field shows up
  // in the comparison. Flags are kept as integers because they are written as whole bytes.
  int index = 1;
  std::string name = "Rommel";
  int gold = 500, localGold = 40, xp = 1200, kills = 7, faction = 1;
  float cameraX = 120.75f, cameraY = -33.5f, zoom = 0.8f;
  int aiEnabled = 1, died = 3, watching = 1;
  std::vector<std::string> functions{"onWave", "onEnd"};
  int spent = 90, bought = 4, captured = 2;
  std::string participant = "P-17";
  struct Store {
    int id, cooldown, uses, cost, blocked, enabled;
  };
  // The cool-down -1 is written as byte 0xff and must come back signed. The second store is
  // blocked and disabled, the opposite of the first, so a mix-up between the two flags or the two
  // stores is noticed.
  std::vector<Store> stores{{2, -1, 3, 250, 0, 1}, {5, 4, 0, 100, 1, 0}};
};

// Builds the expected bytes by hand and without the player's own writer, so a mistake made alike
// in reading and writing is still caught. Numbers are big-endian, and each text follows its
// four-byte length. The order of the calls is the file format: moving one changes what the tests
// demand.
std::string golden(const Record& r, int version) {
  dftest::Bytes b;
  b.u8(static_cast<uint8_t>(r.index));
  sized(b, r.name);
  b.be32(static_cast<uint32_t>(r.gold)).be32(static_cast<uint32_t>(r.localGold)).be32(static_cast<uint32_t>(r.xp));
  b.be16(static_cast<uint16_t>(r.kills)).be32(static_cast<uint32_t>(r.faction));
  b.bef32(r.cameraX).bef32(r.cameraY).bef32(r.zoom);
  b.u8(static_cast<uint8_t>(r.aiEnabled)).be16(static_cast<uint16_t>(r.died));
  // Version 7 adds this byte and one enabled byte per store; a version 6 record is shorter by
  // exactly these.
  if (version >= 7) b.u8(static_cast<uint8_t>(r.watching));
  b.be32(static_cast<uint32_t>(r.functions.size()));
  for (const std::string& f : r.functions) sized(b, f);
  b.be32(static_cast<uint32_t>(r.spent)).be16(static_cast<uint16_t>(r.bought)).be16(static_cast<uint16_t>(r.captured));
  sized(b, r.participant);
  b.u8(static_cast<uint8_t>(r.stores.size()));
  // A store takes 4 + 1 + 1 + 4 + 1 + 1 = 12 bytes in version 7 and 11 in version 6. The tests
  // below count back from the end of the record with the 12.
  for (const Record::Store& s : r.stores) {
    b.be32(static_cast<uint32_t>(s.id)).u8(static_cast<uint8_t>(s.cooldown)).u8(static_cast<uint8_t>(s.uses));
    b.be32(static_cast<uint32_t>(s.cost)).u8(static_cast<uint8_t>(s.blocked));
    if (version >= 7) b.u8(static_cast<uint8_t>(s.enabled));
  }
  return b.data();
}

// Gives null for a refused record, so callers assert on the result before they use it.
HumanPlayer* load(const std::string& bytes, int version) {
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  return Player::createFromSavegame<HumanPlayer>(*in, version);
}

std::string save(const Player& player, int version) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  player.write(*out, version);
  return out->getBytes();
}

class PlayerSaveGameTest : public ::testing::Test {
 protected:
  // No frame loop runs in these tests, so nothing else would drain the pool of the autoreleased
  // objects they create.
  void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

// Checks both directions against the same bytes: reading must give the known values, and writing
// the loaded player must give the record again, apart from the fraction of the camera position.
TEST_F(PlayerSaveGameTest, GoldenRecordsOfBothVersionsRoundTrip) {
  for (int version : {6, 7}) {
    Record r;
    const std::string bytes = golden(r, version);
    HumanPlayer* p = load(bytes, version);
    ASSERT_NE(p, nullptr) << version;
    EXPECT_EQ(p->getPlayerIndex(), 1);
    EXPECT_EQ(p->getUnitName(), "Rommel");
    EXPECT_EQ(p->getGold(), 500);
    EXPECT_EQ(p->getLocalGold(), 40);
    EXPECT_EQ(p->getXp(), 1200);
    EXPECT_EQ(p->getKills(), 7);
    EXPECT_EQ(p->getFractionId(), 1);
    EXPECT_EQ(p->getCameraZoom(), 0.8f);
    EXPECT_TRUE(p->isAICalculationEnabled());
    EXPECT_EQ(p->getDiedUnitsCount(), 3);
    EXPECT_EQ(p->getDelayedScriptFuncList(), r.functions);
    EXPECT_EQ(p->getSpentGold(), 90);
    EXPECT_EQ(p->getBoughtUnits(), 4);
    EXPECT_EQ(p->getCapturedBuildings(), 2);
    EXPECT_EQ(p->getTBMPParticipantId(), "P-17");
    EXPECT_FALSE(p->getIsActive()) << "a loaded player is not active";
    ASSERT_TRUE(p->hasAbilityDataStore(2));
    EXPECT_EQ(p->getAbilityDataStore(2)->getCurrentCooldown(), -1);
    EXPECT_EQ(p->getAbilityDataStore(5)->getBlocked(), true);
    if (version == 6) {
      EXPECT_FALSE(p->getIsWatching()) << "version 6 has no watching byte";
      EXPECT_TRUE(p->getAbilityDataStore(5)->getEnabled()) << "version 6 stores are all enabled";
    } else {
      EXPECT_TRUE(p->getIsWatching());
      EXPECT_FALSE(p->getAbilityDataStore(5)->getEnabled());
    }
    // The camera keeps only its whole part, so the written record holds (120, -33).
    Record back = r;
    // The fraction is cut towards zero, so -33.5 becomes -33 and not -34 as rounding down would
    // give.
    back.cameraX = 120.0f;
    back.cameraY = -33.0f;
    // These are the values a version 6 record loads with. Neither field is written in that
    // version, so the byte comparison below does not depend on them.
    if (version == 6) back.stores[1].enabled = 1, back.watching = 0;
    EXPECT_EQ(save(*p, version), golden(back, version)) << version;
  }
}

TEST_F(PlayerSaveGameTest, CameraKeepsItsWholePartThroughASavegame) {
  HumanPlayer* p = load(golden(Record(), 7), 7);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getCameraX(), 120.0f);
  EXPECT_EQ(p->getCameraY(), -33.0f);
}

TEST_F(PlayerSaveGameTest, StoresAreWrittenInAscendingIdWhateverTheInsertionOrder) {
  HumanPlayer* p = Player::createWithFraction<HumanPlayer>(0, 0, 0, 0, 0, true);
  // The ids go in as 9, 1, 4, so neither insertion order nor its reverse would pass for ascending
  // order.
  p->addAbilityData(9, 0, 0, 1, false, true);
  p->addAbilityData(1, 0, 0, 2, false, true);
  p->addAbilityData(4, 0, 0, 3, false, true);
  HumanPlayer* back = load(save(*p, 7), 7);
  ASSERT_NE(back, nullptr);
  std::vector<int> ids;
  for (const auto& entry : back->getAbilityDataStores()) ids.push_back(entry.first);
  EXPECT_EQ(ids, (std::vector<int>{1, 4, 9}));
  const std::string bytes = save(*p, 7);
  // The stores end the record, so three of 12 bytes each begin 36 bytes before its end.
  const size_t storesAt = bytes.size() - 3 * 12;
  // The length is given because the text starts with zero bytes, and without it the string would
  // end at the first one.
  EXPECT_EQ(bytes.substr(storesAt, 4), std::string("\0\0\0\1", 4)) << "store of id 1 first";
  EXPECT_EQ(bytes.substr(storesAt + 12, 4), std::string("\0\0\0\4", 4));
}

// A cool-down past -128 used to wrap to +127 and lock the ability for about 127 turns.
TEST_F(PlayerSaveGameTest, NarrowFieldsAreClampedNotWrapped) {
  const struct {
    int value;
    int as8;
    // The cool-down and the use count have one signed byte, the kills have two. So 300 becomes 127
    // in the first two but stays 300 as kills, while 40000 is cut to 127 and 32767.
    int as16;
  } cases[] = {{-200, -128, -200}, {300, 127, 300}, {-5, -5, -5}, {40000, 127, 32767}, {-40000, -128, -32768}};
  for (const auto& c : cases) {
    HumanPlayer* p = Player::createWithFraction<HumanPlayer>(0, 0, 0, 0, 0, true);
    p->addAbilityData(1, c.value, c.value, 0, false, true);
    p->setKills(c.value);
    HumanPlayer* back = load(save(*p, 7), 7);
    ASSERT_NE(back, nullptr) << c.value;
    EXPECT_EQ(back->getAbilityDataStore(1)->getCurrentCooldown(), c.as8) << c.value;
    EXPECT_EQ(back->getAbilityDataStore(1)->getuseCnt(), c.as8) << c.value;
    EXPECT_EQ(back->getKills(), c.as16) << c.value;
  }
}

// The count has one byte: more stores than it can announce would leave the rest unreadable.
TEST_F(PlayerSaveGameTest, NoMoreStoresAreWrittenThanTheCountByteAnnounces) {
  HumanPlayer* p = Player::createWithFraction<HumanPlayer>(0, 0, 0, 0, 0, true);
  // Ids 0 to 129 are three more than a signed count byte can hold. With 127 written in ascending
  // order, 126 is the highest that survives.
  for (int id = 0; id < 130; ++id) p->addAbilityData(id, 0, 0, id, false, true);
  const std::string bytes = save(*p, 7);
  HumanPlayer* back = load(bytes, 7);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getAbilityDataStores().size(), 127u);
  EXPECT_EQ(back->getAbilityDataStores().rbegin()->first, 126) << "the lowest ids are kept";
}

TEST_F(PlayerSaveGameTest, DamagedRecordsAreRefusedWithOneLogLineEach) {
  // Each damaged record below is this valid one with a single cut or a few bytes replaced, except
  // the negative function count, which starts from a record without functions.
  const std::string good = golden(Record(), 7);
  Record negativeFunctions;
  negativeFunctions.functions.clear();
  std::string negative = golden(negativeFunctions, 7);
  // The function count sits after index, name, 3 x i32, i16, i32, 3 x f32, i8, i16, i8.
  const size_t countAt = 1 + 4 + 6 + 12 + 2 + 4 + 12 + 1 + 2 + 1;
  std::string hugeFunctions = good;
  std::string negativeStores = good;
  // The store count is the single byte in front of the two 12-byte stores. As a signed byte, 0x80
  // reads as -128.
  negativeStores[good.size() - 2 * 12 - 1] = static_cast<char>(0x80);
  std::string manyStores = good;
  // A hundred stores would need 1200 bytes, but only 24 follow.
  manyStores[good.size() - 2 * 12 - 1] = 100;
  // The offset adds up to 45, and the four bytes there read as -2.
  negative.replace(countAt, 4, std::string("\xff\xff\xff\xfe", 4));
  // Announces 268435456 functions, so the reader has to hold the count against the bytes that are
  // left before it trusts it.
  hugeFunctions.replace(countAt, 4, std::string("\x10\0\0\0", 4));
  std::string longName = good;
  // The name's length follows the one-byte index, hence offset 1. It now claims 32512 bytes, far
  // beyond the end of the record.
  longName.replace(1, 4, std::string("\0\0\x7f\0", 4));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut in the header", good.substr(0, 9)},
      {"cut in a function name", good.substr(0, countAt + 6)},
      {"cut in the stores", good.substr(0, good.size() - 5)},
      {"negative function count", negative},
      {"function count beyond the record", hugeFunctions},
      {"negative store count", negativeStores},
      {"store count beyond the record", manyStores},
      {"name longer than the record", longName},
  };
  for (const auto& c : cases) {
    // A new capture per row keeps the lines of earlier rows out of the count.
    dftest::LogCapture log;
    EXPECT_EQ(load(c.bytes, 7), nullptr) << c.name;
    int lines = 0;
    // Other log lines are allowed; only those naming the player record are counted. A refusal
    // reported at two levels would give 2 and fail.
    for (const std::string& line : log.lines()) lines += line.find("Player record") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1) << c.name;
  }
}

TEST_F(PlayerSaveGameTest, ARefusedReadLeavesThePlayerAsItWas) {
  HumanPlayer* p = Player::createWithFraction<HumanPlayer>(0, 0, 77, 0, 0, true);
  p->addAbilityData(3, 1, 1, 1, false, true);
  // The first 60 bytes hold the index, name, gold and first function name whole, and end inside
  // the second function's length. The reader has therefore seen good values before it fails, and
  // must not have stored any of them yet.
  const std::string cut = golden(Record(), 7).substr(0, 60);
  DataInputStream* in = DataInputStream::createWithData(cut.data(), cut.size());
  dftest::LogCapture log;
  EXPECT_FALSE(p->read(*in, 7));
  EXPECT_EQ(p->getGold(), 77);
  EXPECT_EQ(p->getUnitName(), "");
  // Still the one store added above; the record would have brought two, along with 500 gold and
  // the name "Rommel".
  EXPECT_EQ(p->getAbilityDataStores().size(), 1u);
}

}  // namespace
