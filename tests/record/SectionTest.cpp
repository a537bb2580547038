/*
 * Checks the recorder's stored section from both ends: what write produces, and what read takes
 * in, drops or refuses. The fixture places one tank, starts a turn and sends a fortify message, so
 * each test begins with a turn under way. Bytes come either from the live recorder through
 * written(), or from section(), which fills a RecorderSection by hand so that a test can choose
 * the records, player and smoke tile itself. streamOf turns those bytes back into an input stream
 * for read. Writer and reader get the same second argument throughout, and LogCapture shows why a
 * section or record was turned down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Bytes.h"
#include "LogCapture.h"
#include "RecorderWorld.h"
#include "TestPlayer.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"
#include "record/RecorderSection.h"

namespace {

DataInputStream* streamOf(const std::string& bytes) {
  return DataInputStream::createWithData(bytes.data(), bytes.size());
}

class SectionTest : public RecorderWorld {
 protected:
  void SetUp() override {
    RecorderWorld::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the setup would go on with a half-built world.
    if (HasFatalFailure()) return;
    tank_ = makeUnit(kTank, 0, 3, 3);
    ASSERT_NE(tank_, nullptr);
    tank_->setHiddenState(0);
    startTurn();
    send(UnitMessage(EVENT_FORTIFY_STARTED, 0, 0, tank_));
  }

  // EXPECT is used because GoogleTest's ASSERT macros need a void function; after a failed write
  // the caller still gets whatever bytes are in the stream.
  std::string written() {
    DataOutputStream* out = DataOutputStream::createInMemory();
    EXPECT_TRUE(recorder()->write(*out, 7));
    return out->getBytes();
  }

  // A valid section of the given actions, with one unit record and one smoke pair.
  static std::string section(int recordedPlayer, const std::vector<RecordActionData>& actions,
                             std::pair<int, int> smoke = {1, 1}) {
    RecorderSection s;
    s.recordedPlayerIndex = recordedPlayer;
    s.actions = actions;
    s.randomState = 77;
    SerializableUnit unit;
    unit.unitId = 1;
    unit.templateId = kTank;
    unit.mapX = 2;
    unit.mapY = 2;
    s.snapshot.push_back(unit);
    s.smokeTiles.push_back(smoke);
    DataOutputStream* out = DataOutputStream::createInMemory();
    s.write(*out, 7);
    return out->getBytes();
  }

  Unit* tank_ = nullptr;
};

TEST_F(SectionTest, RoundTripsThroughTheRecorder) {
  const std::string bytes = written();
  // These are copies on purpose. A reference into the recorder would be compared with itself after
  // the read and match whatever the bytes held.
  const std::vector<RecordActionData> actions = recorder()->getActions();
  const std::vector<SerializableUnit> snapshot = recorder()->getSnapshot();
  const uint64_t state = recorder()->getTurnStartRandomState();
  startTurn();
  ASSERT_TRUE(recorder()->read(*streamOf(bytes), 7));
  EXPECT_EQ(recorder()->getActions(), actions);
  EXPECT_EQ(recorder()->getSnapshot(), snapshot);
  EXPECT_EQ(recorder()->getTurnStartRandomState(), state);
  EXPECT_EQ(recorder()->getRecordedPlayer(), player(0));
}

TEST_F(SectionTest, NoRecordedPlayerKeepsTheRecordersAndOffMapSmokeIsDropped) {
  dftest::LogCapture log;
  RecordActionData fortify(RECORDED_FORTIFY);
  // The section is accepted although the smoke tile (120, 1) is off the map: just that pair is
  // left out, with a log line. An action aimed off the map, by contrast, makes read refuse the
  // whole section.
  ASSERT_TRUE(recorder()->read(*streamOf(section(-1, {fortify}, {120, 1})), 7));
  EXPECT_EQ(recorder()->getRecordedPlayer(), player(0));
  EXPECT_TRUE(recorder()->getNewSmokeTiles().empty());
  EXPECT_TRUE(log.contains("off the map"));
}

TEST_F(SectionTest, DamagedAndHostileSectionsAreRefusedAndLeaveTheRecorderAlone) {
  // Builds a section for player 0 with a single record, changed by the caller in one respect, so a
  // refusal can be put down to that change.
  auto withAction = [](std::function<void(RecordActionData&)> change) {
    RecordActionData r(RECORDED_UNITS_CREATED_IN_TRANSPORTER);
    change(r);
    return section(0, {r});
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* logged;
  };
  const std::string valid = section(0, {});
  // The first case announces 0x7FFFFFFF actions with no records behind the count. The cut case
  // loses its last three bytes, so it begins well and fails late. One added argument makes an odd
  // count of 1.
  const Case cases[] = {
      {"huge action count", dftest::Bytes().be32(0).be32(0x7FFFFFFF).data(), "cannot fit"},
      {"cut short", valid.substr(0, valid.size() - 3), "refused"},
      {"odd code-20 arguments", withAction([](RecordActionData& r) { r.addArg(5); }), "odd argument count"},
      {"unknown template", withAction([](RecordActionData& r) { r.setTemplateID(5000); }), "template 5000"},
      {"player outside the match", section(7, {}), "recorded player 7"},
      {"tile off the map", withAction([](RecordActionData& r) { r.setTargetTileXY(90, 2); }), "tile (90, 2)"},
      {"empty", "", "empty"},
  };
  const std::vector<RecordActionData> before = recorder()->getActions();
  for (const Case& c : cases) {
    dftest::LogCapture log;
    EXPECT_FALSE(recorder()->read(*streamOf(c.bytes), 7)) << c.name;
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
    EXPECT_EQ(log.lines().size(), 1u) << c.name;
    // A read that filled the recorder while still parsing would show here, above all in the cases
    // that fail late. The recorder is shared by the whole loop, so a leak in one case would also
    // fail the later ones.
    EXPECT_EQ(recorder()->getActions(), before) << c.name;
  }
}

TEST_F(SectionTest, RecordsTheReplayCouldNotActOnAreDropped) {
  RecordActionData reserved37(RECORDED_RESERVED_37);
  RecordActionData otherSurrender(RECORDED_SURRENDER);
  otherSurrender.setTargetPlayerID(1);
  RecordActionData ownSurrender(RECORDED_SURRENDER);
  ownSurrender.setTargetPlayerID(0);
  dftest::LogCapture log;
  // Unlike the damaged sections above, this one is accepted with records left out: three go in,
  // and the surrender of player 0, who is also the recorded player, is the one that remains.
  ASSERT_TRUE(recorder()->read(*streamOf(section(0, {reserved37, otherSurrender, ownSurrender})), 7));
  EXPECT_EQ(recorder()->getActions(), std::vector<RecordActionData>{ownSurrender});
  EXPECT_TRUE(log.contains("code 37"));
  EXPECT_TRUE(log.contains("surrenders player 1"));
}

TEST_F(SectionTest, ACarriedUnitIsStoredOffTheMapWithItsTransporter) {
  Unit* carrier = makeUnit(kTruck, 0, 5, 5);
  Unit* cargo = makeUnit(kInfantry, 0, 6, 6);
  load(carrier, cargo);
  // Taken after load, so that the snapshot sees the cargo inside its carrier.
  recorder()->saveCurrentState();
  // The cargo is made last and is expected as the last record. This is a reference into the
  // snapshot, so it must not be used after the read below.
  const SerializableUnit& stored = recorder()->getSnapshot().back();
  EXPECT_EQ(stored.unitId, cargo->getID());
  EXPECT_EQ(stored.mapX, -1);
  EXPECT_EQ(stored.mapY, -1);
  EXPECT_EQ(stored.transporterId, carrier->getID());
  ASSERT_TRUE(recorder()->read(*streamOf(written()), 7)) << "a carried unit's record is accepted back";
}

TEST_F(SectionTest, AValueBeyondItsWidthFailsTheWrite) {
  RecordActionData build(RECORDED_BUILD);
  // 70000 is above 65535, the largest unsigned 16-bit value. Recording it goes through without a
  // complaint being checked; the write has to fail and name the field.
  build.setPrice(70000);
  recorder()->recordAction(build);
  dftest::LogCapture log;
  EXPECT_FALSE(recorder()->write(*DataOutputStream::createInMemory(), 7));
  EXPECT_TRUE(log.contains("price"));
}

}  // namespace
