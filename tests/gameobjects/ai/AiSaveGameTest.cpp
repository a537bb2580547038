/*
 * Checks how the AI's orders, attack priorities and squad counts are saved and loaded, byte by
 * byte. A golden hex text is compared with what a prepared player writes, then read into a second
 * player and written again. Damaged copies of it must be refused. The order section comes first
 * and the squad section follows, in writing as in reading. Priorities and the next order id are
 * static, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

// Iterates as unsigned char, because a signed 0xff would give a negative index; this way it
// becomes 15 and 15, "ff".
std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Takes two digits per byte. A single digit left at the end is dropped, so "abc" gives one byte.
std::string unhex(const std::string& text) {
  std::string out;
  for (size_t i = 0; i + 1 < text.size(); i += 2) out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
  return out;
}

// Squad 3 with one open attack order on unit 9, a completed one and a child, which are not saved;
// template 16 at -100 and the orders' own -5 for unit 9; squad 3 keeps two camouflaged.
const char* const kGolden =
    "00000001"
    "00000003"  // one record, next id 3
    "0000"
    "ff"
    "ff"
    "0009"
    "02"
    "0003"
    "ff"
    "00"
    "01"  // id, no tile, unit 9, radius 2, squad 3, type 0
    "ff01ffffffffffff"
    "ff"
    "ffffff"
    "ffff"
    "ffff"
    "ff"
    "ff"
    "ff"  // flags, extra, reserved, move radius -1
    "00000000"
    "00000000"
    "00000000"
    "ff"  // suppression, no lists, not at least once
    "00000001"
    "00000010"
    "ffffff9c"  // template 16: -100
    "00000000"  // no unit priorities
    "00000001"
    "00000009"
    "fffffffb"  // unit 9: -5 from the orders
    "0001"
    "0003"
    "0002"
    "ffff";  // squad 3: camouflage 2, fortify -1

class AiSaveGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Order::resetOrders();
    AttackOrder::clearPriorities();
    AttackOrder::clearPrioritiesOrder();
  }
  // The fixture holds one reference to each player and unit it made and gives them back here.
  void TearDown() override {
    for (AiPlayer* player : players_) player->release();
    for (Unit* unit : units_) unit->release();
    Order::resetOrders();
    AttackOrder::clearPriorities();
    AttackOrder::clearPrioritiesOrder();
    OrderEventHandler::purgeInstance();
  }
  // Each listed squad gets one retained unit as member. A squad that is not listed does not exist
  // yet in the new player, which the missing squad test relies on.
  AiPlayer* player(std::vector<int> squadsWithMembers) {
    AiPlayer* ai = Player::createWithFraction<AiPlayer>(1, 1, 0, 0, 0, false);
    ai->retain();
    players_.push_back(ai);
    for (int squadId : squadsWithMembers) {
      Unit* unit = Unit::create();
      unit->retain();
      unit->setSquadId(squadId);
      units_.push_back(unit);
      ai->getAiData()->getOrCreateSquadData(squadId)->addSquadMember(unit);
    }
    return ai;
  }
  static std::string written(const AiPlayer* ai) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    ai->writOrderData(*out, 4);
    ai->writeSquadData(*out, 4);
    return out->getBytes();
  }
  // The squad section is read only if the order section was accepted, since a refused one leaves
  // the stream at no useful position.
  static bool readBoth(AiPlayer* ai, const std::string& bytes) {
    DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
    return ai->readOrderData(*in, 4) && ai->readSquadData(*in, 4);
  }

  std::vector<AiPlayer*> players_;
  std::vector<Unit*> units_;
};

TEST_F(AiSaveGameTest, SectionSevenWritesGoldenBytesAndRoundTrips) {
  AiPlayer* ai = player({3});
  EXPECT_EQ(AiData::getFromPlayer(ai), ai->getAiData());
  SquadData* squad = ai->getAiData()->getSquadData(3);
  squad->setCamouflageCount(2);
  // The ids start at 0 after the reset, so these three orders get 0, 1 and 2. Only order 0 is
  // saved, yet the next id in the bytes is 3.
  Order* open = Order::createOrder(nullptr, 9, 2, false, Order::ORDER_TYPE_ATTACK);
  Order* done = Order::createOrder(nullptr, -1, 0, false, Order::ORDER_TYPE_MOVE);
  Order* child = Order::createOrder(nullptr, -1, 0, false, Order::ORDER_TYPE_MOVE);
  ASSERT_TRUE(squad->addMainOrder(open));
  ASSERT_TRUE(squad->addMainOrder(done));
  ASSERT_TRUE(squad->addMainOrder(child));
  done->setOrderCompleted();
  open->addToChildOrders(child);
  AttackOrder::setPriority(16, -100, true);
  AttackOrder::setPriorityOrder(9, -5);
  ASSERT_EQ(hex(written(ai)), kGolden);

  // Emptied so that the values checked below can only come from the bytes.
  AttackOrder::clearPriorities();
  AttackOrder::clearPrioritiesOrder();
  AiPlayer* loaded = player({3});
  ASSERT_TRUE(readBoth(loaded, unhex(kGolden)));
  SquadData* restored = loaded->getAiData()->getSquadData(3);
  ASSERT_EQ(restored->getMainOrders().size(), 1u);
  EXPECT_EQ(restored->getMainOrders()[0]->getType(), Order::ORDER_TYPE_ATTACK);
  EXPECT_EQ(restored->getMainOrders()[0]->getTargetUnitId(), 9);
  EXPECT_EQ(restored->getCamouflageCount(), 2);
  EXPECT_EQ(AttackOrder::getPriorityTemplateId(16), -100);
  EXPECT_EQ(AttackOrder::getPriorityOrder(9), -5);
  EXPECT_EQ(Order::getNextOrderId(), 3);
  // Writing the loaded player again catches fields that are read but not kept, which the single
  // checks above would miss.
  EXPECT_EQ(hex(written(loaded)), kGolden);
}

// The order section is read while squad 3 does not exist, so its order has no owner. This is no
// error: the read still succeeds, and the squad section then creates the squad with its counts.
TEST_F(AiSaveGameTest, AnOrderOfAMissingSquadIsDroppedButTheNextIdIsKept) {
  AiPlayer* loaded = player({});
  ASSERT_TRUE(readBoth(loaded, unhex(kGolden)));
  EXPECT_TRUE(loaded->getAiData()->getSquadData(3)->getMainOrders().empty());
  EXPECT_EQ(loaded->getAiData()->getSquadData(3)->getCamouflageCount(), 2) << "squad data creates the squad";
  EXPECT_EQ(Order::getNextOrderId(), 3);
}

TEST_F(AiSaveGameTest, DamagedSectionsAreRefusedAndChangeNothing) {
  const std::string golden = unhex(kGolden);
  // Overwrites bytes in place, so the length stays the same and only the chosen field is wrong.
  auto patched = [&](size_t at, const char* bytes) {
    std::string copy = golden;
    copy.replace(at, std::string(unhex(bytes)).size(), unhex(bytes));
    return copy;
  };
  // The header takes 8 bytes, the record count and the next id, and the one order record 44. The
  // first priority count therefore starts at byte 52.
  const size_t firstPriorities = 8 + 44;
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each count is tried too large and some also negative, and the cuts fall inside a record. The
  // last 8 bytes are the squad section: count, squad id, camouflage and fortify, 2 bytes each.
  const Case cases[] = {
      {"empty", ""},
      {"order count past the bytes left", patched(0, "00010000")},
      {"negative order count", patched(0, "ffffffff")},
      {"record cut short", golden.substr(0, 30)},
      {"priority count past the bytes left", patched(firstPriorities, "7fffffff")},
      {"negative priority count", patched(firstPriorities, "80000000")},
      {"squad count past the bytes left", patched(golden.size() - 8, "7fff")},
      {"squad entry cut short", golden.substr(0, golden.size() - 1)},
  };
  for (const Case& c : cases) {
    // Every case starts from values the golden bytes do not contain, priority 7 for template 1,
    // next id 40 and fortify 5, so any change made by a refused read shows.
    AttackOrder::clearPriorities();
    AttackOrder::setPriority(1, 7, true);
    Order::setNextOrderId(40);
    AiPlayer* loaded = player({3});
    loaded->getAiData()->getSquadData(3)->setFortifyCount(5);
    EXPECT_FALSE(readBoth(loaded, c.bytes)) << c.name;
    const SquadData* squad = loaded->getAiData()->getSquadData(3);
    // Holds for all cases, even for the cut entry whose camouflage count is still complete: a
    // squad is not changed by half an entry.
    EXPECT_EQ(squad->getFortifyCount(), 5) << c.name;
    // In the last two cases the order section is intact and has already been applied, so squad 3
    // has its order and the priorities and next id have rightly changed. They are compared only
    // when no order arrived.
    if (squad->getMainOrders().empty()) {
      // The order part was refused: priorities and ids untouched.
      EXPECT_EQ(AttackOrder::getPriorityTemplateId(1), 7) << c.name;
      EXPECT_EQ(Order::getNextOrderId(), 40) << c.name;
    }
  }
}

}  // namespace
