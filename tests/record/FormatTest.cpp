/*
 * Pins down the byte layout of the three record types by comparing them with bytes spelled out by
 * hand, so a writer and a reader that share one mistake do not simply agree with each other.
 * fullRecord() and fullRecordBytes() describe the same unit twice and have to change together.
 * Around these comparisons, further tests cover round trips, defaults, and the inputs that must
 * make a read or write report failure: values too wide for their field, a stream cut short and an
 * oversized argument count.
 */
#include <gtest/gtest.h>

#include <string>

#include "Bytes.h"
#include "LogCapture.h"
#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "record/RecordActionData.h"
#include "record/RecordTransformData.h"
#include "record/SerializableUnit.h"

namespace {

using dftest::Bytes;

DataInputStream* streamOf(const std::string& bytes) {
  return DataInputStream::createWithData(bytes.data(), bytes.size());
}

// A unit with a distinct value in every field, the lists filled.
SerializableUnit fullRecord() {
  SerializableUnit u;
  u.unitId = 70000;
  u.templateId = 12;
  u.playerIndex = 1;
  u.currentHealth = 95;
  u.currentFuel = 44;
  u.ammunition = 6;
  u.supplyLoad = 3;
  u.transporterId = -1;
  u.fortified = 1;
  u.camouflaged = 0;
  u.killedUnits = 300;
  u.mapX = 17;
  u.mapY = 9;
  u.faceDirection = 4;
  u.actionPoints = 2;
  u.attacksLeft = 1;
  u.airplaneTurnsLeft = 5;
  u.numTransports = 1;
  u.reserved19 = -1;
  u.squadId = 1200;
  u.removedReinforcementsCount = 2;
  u.removedReinforcements = {3, -4};
  u.mineDetected = 1;
  u.lastPlayer = 1;
  u.airplaneLanded = 1;
  u.dealerTileAX = 2;
  u.dealerTileAY = 3;
  u.spriteRotation = 1.5f;
  u.spriteOffsetX = -7;
  u.spriteOffsetY = 8;
  u.attackable = false;
  u.canBeTransported = false;
  u.camouflageBlocked = true;
  u.suppressedUnitId = 41;
  u.switchState = 5;
  u.trenchified = true;
  u.discoveredBy = {0, 1};
  u.chargeUsesThisTurn = 2;
  return u;
}

// The same record byte by byte, written independently of the game's streams.
std::string fullRecordBytes(int version) {
  // Negative numbers appear in two's complement at the width of their field: -1 as 0xFFFFFFFF or
  // 0xFF, -7 as 0xFFFFFFF9, -4 as 0xFC. Fields that fullRecord() leaves alone appear with their
  // defaults, so a changed default has to be changed here as well.
  Bytes b;
  b.be32(70000).u8(12).u8(1).be32(95).u8(44).u8(6).u8(3).be32(0xFFFFFFFF).u8(1).u8(0).be16(300);
  b.u8(17).u8(9).u8(4).u8(2).u8(1).u8(5).u8(1).be32(0xFFFFFFFF).be16(1200).u8(0xFF).u8(0xFF);
  b.u8(0).u8(2).u8(3).u8(0xFC).u8(0).u8(0).u8(0).u8(0).be16(0);
  b.u8(1).be32(1).u8(1).u8(2).u8(3).u8(0xFF).u8(0xFF).bef32(1.5f).be32(0xFFFFFFF9).be32(8);
  b.u8(0).be32(0xFFFFFFFF).u8(0).u8(1).u8(0);
  // This byte sits in the middle of the record, so every field after it lies one byte further on
  // in versions above 1.
  if (version > 1) b.u8(1);
  b.u8(0).be32(0xFFFFFFFF).be32(41).be16(5).u8(1).u8(2).u8(0).u8(1);
  if (version > 5) b.u8(2);
  return b.data();
}

// An older sender's file is written back in its own layout: a field its reader does not take
// would shift every later one.
TEST(SerializableUnitFormat, WritesEachVersionsLayout) {
  // One version on each side of the two layout changes: 1 has neither added byte, 5 has the first,
  // 7 has both.
  for (int version : {1, 5, 7}) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    ASSERT_TRUE(fullRecord().write(*out, version));
    EXPECT_EQ(out->getBytes(), fullRecordBytes(version)) << "version " << version;
  }
}

TEST(SerializableUnitFormat, ReadsEachVersionsLayout) {
  struct Case {
    int version;
    bool camouflageBlocked;
    int chargeUses;
  };
  // Version 1 has neither the blocked flag nor the charge uses, version 5 only the flag.
  for (const Case& c : {Case{1, false, 0}, Case{5, true, 0}, Case{7, true, 2}}) {
    // A field the version does not store must come out of the read with its default, here false
    // and 0, and not with the value in fullRecord().
    SerializableUnit expected = fullRecord();
    expected.camouflageBlocked = c.camouflageBlocked;
    expected.chargeUsesThisTurn = c.chargeUses;
    DataInputStream* in = streamOf(fullRecordBytes(c.version));
    SerializableUnit read;
    ASSERT_TRUE(read.read(*in, c.version)) << "version " << c.version;
    EXPECT_EQ(read, expected) << "version " << c.version;
    // Equal fields alone would not show a reader that stops too early; leftover bytes would be
    // taken for the start of the next record.
    EXPECT_EQ(in->getRemaining(), 0u) << "version " << c.version;
  }
}

TEST(SerializableUnitFormat, DestroyedIdRecordRoundTripsWithItsDefaults) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  ASSERT_TRUE(SerializableUnit::destroyedId(33).write(*out, 7));
  SerializableUnit u;
  ASSERT_TRUE(u.read(*streamOf(out->getBytes()), 7));
  EXPECT_TRUE(u.isDestroyedId());
  EXPECT_EQ(u.unitId, 33);
  EXPECT_EQ(u.currentHealth, -1);
  for (int field : {u.reserved21, u.reserved22, u.dealerTileAX, u.dealerTileAY, u.dealerTileBX, u.dealerTileBY,
                    u.reserved41, u.reserved47, u.suppressedUnitId}) {
    EXPECT_EQ(field, -1);
  }
  EXPECT_TRUE(u.attackable && u.canBeCaptured && u.canBeTransported);
  // With the id and the health of -1 set back to 0, the record must equal a default one, so those
  // two are the only fields in which a destroyed id differs.
  SerializableUnit zeroes = u;
  zeroes.unitId = 0;
  zeroes.currentHealth = 0;
  EXPECT_EQ(zeroes, SerializableUnit());
  EXPECT_TRUE(zeroes.removedReinforcements.empty() && zeroes.discoveredBy.empty());
}

TEST(SerializableUnitFormat, ValuesBeyondTheirWidthAreReportedNotWrittenSilently) {
  struct Case {
    const char* field;
    void (*set)(SerializableUnit&);
  };
  // 128 and 200 exceed a signed byte, 40000 exceeds a signed 16-bit field, and the 300 sits inside
  // a list, whose entries are checked too.
  const Case cases[] = {
      {"template id", [](SerializableUnit& u) { u.templateId = 128; }},
      {"map x", [](SerializableUnit& u) { u.mapX = 200; }},
      {"killed units", [](SerializableUnit& u) { u.killedUnits = 40000; }},
      {"discovered by", [](SerializableUnit& u) { u.discoveredBy = {300}; }},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that a message logged for an earlier field cannot satisfy
    // this one.
    dftest::LogCapture log;
    SerializableUnit u;
    c.set(u);
    DataOutputStream* out = DataOutputStream::createInMemory();
    EXPECT_FALSE(u.write(*out, 7)) << c.field;
    EXPECT_TRUE(log.contains(c.field)) << c.field;
  }
  SerializableUnit edge;
  // The outermost values of a signed byte, 127 and -128, still fit and must be accepted.
  edge.templateId = 127;
  edge.mapX = -128;
  EXPECT_TRUE(edge.write(*DataOutputStream::createInMemory(), 7));
}

TEST(SerializableUnitFormat, AShortStreamFailsTheRead) {
  const std::string bytes = fullRecordBytes(7);
  SerializableUnit u;
  // The missing byte is the charge uses, the last field of version 7, so even the final read has
  // to be checked.
  EXPECT_FALSE(u.read(*streamOf(bytes.substr(0, bytes.size() - 1)), 7));
  // The smallest record has both lists empty; the full one holds two entries in each, one byte
  // apiece, which makes the difference of 4.
  EXPECT_EQ(SerializableUnit::smallestBytes(7), fullRecordBytes(7).size() - 4);
}

TEST(RecordActionDataFormat, PriceFollowsTheTwoFlags) {
  RecordActionData r(RECORDED_BUILD);
  r.setUnitID(4);
  r.setTemplateID(9);
  r.setTargetUnitID(11);
  r.setTargetTileXY(2, 3);
  r.setAiState(-1);
  r.setPrice(450);
  r.setBuildWithAmmo(true);
  r.addArg(-5);
  r.setTaskIdentifier(TASK_NEW_TURN);
  Bytes b;
  // Twelve 32-bit fields come first, then the two flags, the 16-bit price, the argument count of
  // 1, the argument -5 and the task identifier.
  b.be32(23).be32(4).be32(9).be32(0xFFFFFFFF).be32(11).be32(0xFFFFFFFF).be32(0xFFFFFFFF).be32(2).be32(3);
  b.be32(0xFFFFFFFF).be32(0xFFFFFFFF).be32(0xFFFFFFFF).u8(1).u8(1).be16(450).be32(1).be32(0xFFFFFFFB).be32(3);
  DataOutputStream* out = DataOutputStream::createInMemory();
  ASSERT_TRUE(r.write(*out));
  EXPECT_EQ(out->getBytes(), b.data());
  RecordActionData back(*streamOf(b.data()), 7);
  EXPECT_FALSE(back.hasReadFailed());
  EXPECT_EQ(back, r);
}

TEST(RecordActionDataFormat, AnActionWithoutArgumentsRoundTrips) {
  RecordActionData r(RECORDED_FORTIFY);
  r.setUnitID(8);
  DataOutputStream* out = DataOutputStream::createInMemory();
  ASSERT_TRUE(r.write(*out));
  // Without arguments nothing of variable length remains: 48 bytes of leading fields, 2 of flags,
  // 2 of price, 4 of count and 4 of task identifier, 60 in all.
  EXPECT_EQ(out->getBytes().size(), RecordActionData::kSmallestBytes);
  RecordActionData back(*streamOf(out->getBytes()), 7);
  EXPECT_TRUE(back.getArgList().empty());
  EXPECT_EQ(back, r);
  EXPECT_THROW(back.getArgAt(0), std::out_of_range);
}

TEST(RecordActionDataFormat, APriceBeyondI16IsReportedAndAHugeArgumentCountFailsTheRead) {
  dftest::LogCapture log;
  RecordActionData r(RECORDED_BUILD);
  r.setPrice(40000);
  EXPECT_FALSE(r.write(*DataOutputStream::createInMemory()));
  EXPECT_TRUE(log.contains("price"));

  Bytes b;
  // A well-formed start, so that the read gets as far as the argument count. That count claims
  // 0x7FFFFFFF entries while only four bytes follow.
  for (int i = 0; i < 12; ++i) b.be32(0);
  b.u8(1).u8(0).be16(0).be32(0x7FFFFFFF).be32(0);
  RecordActionData back(*streamOf(b.data()), 7);
  EXPECT_TRUE(back.hasReadFailed());
  EXPECT_TRUE(back.getArgList().empty());
}

TEST(RecordTransformDataFormat, RoundTripsItsNarrowFields) {
  const RecordTransformData t(5, 300, -2, 7, 5, true);
  DataOutputStream* out = DataOutputStream::createInMemory();
  ASSERT_TRUE(t.write(*out, 7));
  // The -2 takes 16 bits here and becomes 0xFFFE.
  EXPECT_EQ(out->getBytes(), Bytes().be32(5).be16(300).be16(0xFFFE).u8(7).be32(5).u8(1).data());
  RecordTransformData back;
  ASSERT_TRUE(back.read(*streamOf(out->getBytes()), 7));
  EXPECT_EQ(back, t);
  // The fourth value is stored in one signed byte, so 200 does not fit.
  EXPECT_FALSE(RecordTransformData(1, 2, 3, 200, 1, false).write(*DataOutputStream::createInMemory(), 7));
}

}  // namespace
