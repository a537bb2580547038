/*
 * Checks how switch records are packed into bytes, unpacked again and applied to units, and how a
 * unit's values pass from one template to the next. `link` builds a filled record and `bytesOf`
 * turns a list of them into the section's bytes, which the tests read back, take apart by offset,
 * damage or hand to the SwitchManager. The offsets are worked out from the string lengths in
 * `link`, so a changed name there moves them. The carry test needs no world: it calls
 * `carriedValue` directly with a table of modes and values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "SwitchWorld.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/system/SwitchLinkSection.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/system/SwitchUnitCarry.h"
#include "gameobjects/units/Unit.h"

namespace switchtest {
namespace {

// Leaves `reserved` and `switchIndex` at their defaults and derives the button id from the source
// template, so from = 10 gives 4010. The loading test relies on that sum.
SwitchUnit link(int unitId, int from, int to) {
  SwitchUnit r;
  r.playerIndex = 1;
  r.squadId = 3;
  r.unitId = unitId;
  r.templateId = from;
  r.targetTemplateId = to;
  r.buttonId = from + 4000;
  r.x = 4;
  r.y = 5;
  r.carryMode = 0;
  r.healthByTemplate = {{from, 41}, {to, 7}};
  r.fuelByTemplate = {{from, 12}};
  r.ammunitionByTemplate = {{from, 3}};
  r.supplyByTemplate = {};
  r.unitName = "Desert Fox";
  r.buttonIconKey = "iconOpenGA";
  r.switchName = "open";
  r.backIconKey = "iconCloseGA";
  r.backName = "close";
  return r;
}

std::string bytesOf(const std::vector<SwitchUnit>& records) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  SwitchLinkSection::write(records, *out);
  return out->getBytes();
}

// Compares with EXPECT rather than ASSERT, so one run reports each field that differs. A field
// added to SwitchUnit needs a line here, or its loss on the way through the bytes goes unnoticed.
void expectSame(const SwitchUnit& a, const SwitchUnit& b) {
  EXPECT_EQ(a.playerIndex, b.playerIndex);
  EXPECT_EQ(a.squadId, b.squadId);
  EXPECT_EQ(a.unitId, b.unitId);
  EXPECT_EQ(a.templateId, b.templateId);
  EXPECT_EQ(a.targetTemplateId, b.targetTemplateId);
  EXPECT_EQ(a.buttonId, b.buttonId);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.carryMode, b.carryMode);
  EXPECT_EQ(a.reserved, b.reserved);
  EXPECT_EQ(a.healthByTemplate, b.healthByTemplate);
  EXPECT_EQ(a.fuelByTemplate, b.fuelByTemplate);
  EXPECT_EQ(a.ammunitionByTemplate, b.ammunitionByTemplate);
  EXPECT_EQ(a.supplyByTemplate, b.supplyByTemplate);
  EXPECT_EQ(a.unitName, b.unitName);
  EXPECT_EQ(a.buttonIconKey, b.buttonIconKey);
  EXPECT_EQ(a.switchName, b.switchName);
  EXPECT_EQ(a.backIconKey, b.backIconKey);
  EXPECT_EQ(a.backName, b.backName);
  EXPECT_EQ(a.switchIndex, b.switchIndex);
}

class SwitchLinkSectionTest : public SwitchWorld {};

TEST_F(SwitchLinkSectionTest, RecordsComeBackAsTheyWereWritten) {
  const std::vector<SwitchUnit> written = {link(7, kTank, kMgInfantry), link(9, kHybridLand, 5)};
  const std::string bytes = bytesOf(written);
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  std::vector<SwitchUnit> read;
  ASSERT_TRUE(SwitchLinkSection::read(*in, read));
  ASSERT_EQ(read.size(), 2u);
  for (size_t i = 0; i < read.size(); ++i) expectSame(read[i], written[i]);
  // The reader has to stop exactly at the end of the section; bytes left over would mean that
  // writer and reader disagree about a record's length.
  EXPECT_EQ(in->getRemaining(), 0u);
}

TEST_F(SwitchLinkSectionTest, MapsAreWrittenAsTwiceTheirSizeThenAscendingPairs) {
  SwitchUnit r = link(7, kTank, kMgInfantry);
  // The values 2 and 1 run against the keys 4 and 10, so pairs sorted by value would fail the
  // reads below.
  r.healthByTemplate = {{kMgInfantry, 2}, {kTank, 1}};
  const std::string bytes = bytesOf({r});
  // After the count, four strings of 10, 11, 4 and 5 bytes, the mode, the 10-byte name, nine ids
  // and the empty list: the ammunition map (one entry), then fuel (one), then health.
  const size_t health = 4 + (4 + 10) + (4 + 11) + (4 + 4) + (4 + 5) + 4 + (4 + 10) + 9 * 4 + 4 + (4 + 8) + (4 + 8);
  // The offset comes to 132. The size read there counts ints, not entries: two pairs give 4,
  // followed by 4, 2, 10, 1.
  DataInputStream* in = DataInputStream::createWithData(bytes.data() + health, bytes.size() - health);
  EXPECT_EQ(in->readInt32(), 4);
  EXPECT_EQ(in->readInt32(), kMgInfantry);
  EXPECT_EQ(in->readInt32(), 2);
  EXPECT_EQ(in->readInt32(), kTank);
  EXPECT_EQ(in->readInt32(), 1);
  EXPECT_EQ(in->readInt32(), 0) << "an empty supply map is a single 0";
  EXPECT_EQ(in->readInt32(), -1) << "the record ends with its spare field";
}

TEST_F(SwitchLinkSectionTest, DamagedSectionsAreRefusedAndChangeNothing) {
  const std::string good = bytesOf({link(7, kTank, kMgInfantry)});
  // Overwrites four bytes of a copy with the value, highest byte first as the section stores its
  // ints: 100000 becomes 00 01 86 a0. `good` itself stays whole for the next case.
  auto patched = [&](size_t at, int value) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
    return bytes;
  };
  // Offsets of the record's fields after the count.
  const size_t afterNames = 4 + (4 + 10) + (4 + 11) + (4 + 4) + (4 + 5) + 4 + (4 + 10);
  // The nine ids start at byte 68, so x, the fourth, lies at 80 and the target template, the
  // sixth, at 88. The ammunition map's size follows the ids and the empty list, at 108.
  const size_t x = afterNames + 3 * 4;
  const size_t target = afterNames + 5 * 4;
  const size_t ammunitionMap = afterNames + 9 * 4 + 4;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case breaks one thing in an otherwise valid section. The map size is 2 when undamaged; 3
  // cannot be split into pairs, and 4000000 asks for far more than the bytes hold. Offset 4 is the
  // length of the first string.
  const Case cases[] = {
      {"cut inside the record", good.substr(0, good.size() - 3)},
      {"cut after the count", good.substr(0, 4)},
      {"a count larger than the bytes", patched(0, 100000)},
      {"a negative count", patched(0, -1)},
      {"an odd map size", patched(ammunitionMap, 3)},
      {"a map larger than the bytes", patched(ammunitionMap, 4000000)},
      {"a tile off the map", patched(x, 500)},
      {"an unknown target template", patched(target, 9999)},
      {"a name length past the end", patched(4, 1 << 20)},
  };
  SwitchManager* manager = SwitchManager::sharedInstance();
  // A record that is already there shows whether a refused load cleared or extended the list. Its
  // unit id 3 differs from the 7 in the damaged bytes.
  manager->addUnit(link(3, kHybridLand, kHybridAir));
  for (const Case& c : cases) {
    // The capture lives for one case, so the message checked below has to come from this load.
    dftest::LogCapture log;
    DataInputStream* in = DataInputStream::createWithData(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(manager->loadList(in)) << c.what;
    EXPECT_TRUE(log.contains("Switch link section refused")) << c.what;
    ASSERT_EQ(manager->getRecords().size(), 1u) << c.what;
    EXPECT_EQ(manager->getRecords()[0].unitId, 3) << c.what;
  }
}

TEST_F(SwitchLinkSectionTest, LoadingGivesASwitchedUnitItsWayBack) {
  Unit* infantry = spawn(kMgInfantry, 0, kDesert);
  Unit* unswitched = spawn(kTank, 0, Spot{5, 4});
  ASSERT_EQ(infantry->getSwitchCompCount(), 0);
  // The infantry already has the record's target template, so it counts as switched; the tank
  // still has the source template. Both records are kept, but only the first one adds a component.
  SwitchUnit there = link(infantry->getID(), kTank, kMgInfantry);
  SwitchUnit notYet = link(unswitched->getID(), kTank, kMgInfantry);
  const std::string bytes = bytesOf({there, notYet});
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  ASSERT_TRUE(SwitchManager::sharedInstance()->loadList(in));
  EXPECT_EQ(SwitchManager::sharedInstance()->getRecords().size(), 2u);
  ASSERT_EQ(infantry->getSwitchCompCount(), 1);
  SwitchComponent* back = infantry->getSwitchComp(0);
  EXPECT_EQ(back->getTargetTemplateId(), kTank);
  EXPECT_EQ(back->getButtonIconKey(), "iconCloseGA");
  EXPECT_EQ(back->getButtonId(), kTank + 4000);
  EXPECT_EQ(infantry->getUnitName(), "Desert Fox");
  EXPECT_EQ(unswitched->getSwitchCompCount(), 0) << "a unit still of the source template needs no way back";
}

TEST(SwitchCarryTest, ValuesPassByTheCarryMode) {
  const std::map<int, int> stored = {{24, 33}};
  struct Case {
    const char* what;
    int mode;
    int oldCurrent;
    int oldMax;
    int newMax;
    bool oldHasValue;
    bool carried;
    int expected;
  };
  // Mode 2 scales by the maxima: 25 of 100 becomes 50 of 200. With the large maxima the product is
  // 4e18, beyond 32 bits, though the result fits an int again. `expected` is not looked at where
  // `carried` is false.
  const Case cases[] = {
      {"mode 1 keeps the value", 1, 40, 100, 200, true, true, 40},
      {"mode 1 without the old value", 1, 40, 100, 200, false, false, 0},
      {"mode 2 at full", 2, 100, 100, 200, true, true, 200},
      {"mode 2 damaged", 2, 25, 100, 200, true, true, 50},
      {"mode 2 at zero", 2, 0, 100, 200, true, true, 0},
      {"mode 2 without maximum", 2, 5, 0, 200, true, false, 0},
      {"mode 2 without the old value", 2, 25, 100, 200, false, false, 0},
      {"mode 2 on large maxima", 2, 2000000000, 2000000000, 2000000000, true, true, 2000000000},
      {"mode 0 takes the stored value", 0, 40, 100, 200, true, true, 33},
      {"mode -1 takes the stored value", -1, 40, 100, 200, true, true, 33},
      {"mode 7 leaves the value", 7, 40, 100, 200, true, false, 0},
  };
  for (const Case& c : cases) {
    int out = 0;
    EXPECT_EQ(switchcarry::carriedValue(c.mode, c.oldCurrent, c.oldMax, c.newMax, &stored, 24, c.oldHasValue, out),
              c.carried)
        << c.what;
    if (c.carried) {
      EXPECT_EQ(out, c.expected) << c.what;
    }
  }
  int out = 0;
  EXPECT_FALSE(switchcarry::carriedValue(0, 1, 1, 1, &stored, 23, true, out)) << "nothing stored for the template";
  EXPECT_FALSE(switchcarry::carriedValue(0, 1, 1, 1, nullptr, 24, true, out)) << "no record";
}

}  // namespace
}  // namespace switchtest
