// The scripted moments of the Lion and Scorpion campaigns with a person on side 0: each plays its unit
// actions to their end (the moment's flag is set once every blocking action has reported, the
// units stand where the script sent them, the interface is free again), and the same moment
// skipped as a cut scene leaves the match as playing it through does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchStateDiff.h"
#include "MatchStateHash.h"
#include "BackgroundMap/HexMap.h"
#include "MissionPlay.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "scripts/ScriptManager.h"

namespace {

// Drives every row of the two moment tables through one fixture. begin() starts the mission, gets
// past its briefing, calls the row's Lua if it has any, and steps until the moment's flag is 1 and
// the script is idle; expectPlayedToItsEnd() then checks flag, interface, tasks, unit places and
// error log. The second test calls begin() twice, played and then skipped, and compares the match
// states captured after each. A Place names either one unit by its id, whose side is then not
// checked, or with id 0 a tile on which some unit of the side must stand.
struct Place {
  // 0: any unit of `side`.
  int unit;
  int x;
  int y;
  int side = 0;
};

// One row of the tables. `setup` is run as a piece of Lua code and so carries its parentheses,
// "reliefSpawns()", while `start` is looked up as a function name and has none, "reliefArrives". A
// setup without a start is not run.
struct Moment {
  const char* name;
  int level;
  // Lua run first, as the turns before the moment would (no waiting in it); may be empty.
  const char* setup;
  // The mission function that plays the moment; empty when the briefing's answer starts it.
  const char* start;
  // Its "moment.<flag>" store.
  const char* flag;
  // May be empty, as for TwoFordsGun: then the flag, the tasks, the interface and the error log
  // are all that is checked.
  std::vector<Place> places;
};

// The first column becomes part of the test's name, so it may hold only letters and digits and
// must be unique within its table. Flags may repeat between levels, as "armour" does for 96002 and
// 96003.
const Moment kLionMoments[] = {
    {"SaltRoadConvoy", 94001, "", "", "convoy", {{15, 6, 8}, {16, 5, 8}}},
    {"SaltRoadRelief", 94001, "reliefSpawns()", "reliefArrives", "relief", {{0, 5, 10}, {0, 6, 10}}},
    {"WellsDump", 94002, "", "", "dump", {{4, 12, 7}}},
    {"WellsColumn", 94002, "", "columnArrives", "column", {{0, 18, 7, 1}, {0, 17, 7, 1}}},
    {"SaltWorksCreep", 94003, "", "", "creep", {{4, 12, 9}}},
    {"SaltWorksFlamethrowers", 94003, "", "flamethrowersArrive", "flamers", {{0, 5, 9}}},
    {"MinedFordCrossing", 95001, "", "", "crossing", {{5, 16, 10}, {4, 17, 10}}},
    {"MinedFordSweep", 95001, "", "sweepTheFord", "sweep", {{6, 13, 15}}},
    {"TwoFordsFerry", 95002, "", "", "ferry", {{3, 18, 5}, {4, 17, 5}}},
    {"TwoFordsGun", 95002, "", "gunAbandoned", "gun", {}},
    {"FarBankShelling", 95003, "", "", "shelling", {}},
    {"FarBankAbandon", 95003, "", "batteryAbandoned", "abandon", {}},
    {"IronGateNests", 96001, "", "", "nests", {}},
    {"IronGateSkywards", 96001, "", "gunSkywards", "skywards", {{9, 14, 14}}},
    {"LastAirfieldRecon", 96002, "", "", "recon", {{3, 16, 11}}},
    {"LastAirfieldArmour", 96002, "", "armourArrives", "armour", {{0, 3, 11}}},
    {"CitadelArmour", 96003, "", "", "armour", {{0, 3, 14}}},
    {"CitadelSurrender", 96003, "", "surrender", "surrender", {}},
};

// The limit holds for each wait on its own: the briefing's moment may use up to this many frames
// and the row's moment as many again.
constexpr int kMomentFrames = 3000;

// MissionPlay is already a fixture, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second test base.
class CampaignMomentTest : public MissionPlay, public testing::WithParamInterface<Moment> {
 protected:
  // Without a script manager the answer is false, which also protects idle(): the wait in begin()
  // asks played() first and never reaches idle() without a manager.
  bool played() const {
    const std::string key = std::string("moment.") + GetParam().flag;
    return ScriptManager::sharedInstance() != nullptr && ScriptManager::sharedInstance()->getValue(key) == 1;
  }

  // Only the timer of the subtitle that follows the moment may still run; a drop's aircraft
  // flies on out of the picture after its troops have landed, holding the interface till then.
  static bool idle() {
    // A task whose name does not begin with "sleep_" means that the script is still at work.
    for (const auto& [name, task] : ScriptManager::sharedInstance()->getTasks()) {
      if (name.rfind("sleep_", 0) != 0) return false;
    }
    return dunefront::Utility::getUIBlockCount() == 0;
  }

  // Starts the mission, answers its briefing and starts the moment; a skip right after.
  void begin(bool skip) {
    ASSERT_TRUE(startMission(GetParam().level));
    playOpening();
    ASSERT_EQ(ScriptManager::sharedInstance()->getValue("ml.briefed"), 1) << "the briefing never opened";
    const Moment& m = GetParam();
    if (*m.start != '\0') {
      // The briefing's own moment first, as in the match.
      for (int i = 0; i < kMomentFrames && dunefront::Utility::getUIBlockCount() != 0; ++i) step();
      // The setup comes before the start, because the moment may act on units that the setup
      // brings in: in SaltRoadRelief reliefSpawns() runs before reliefArrives.
      if (*m.setup != '\0') cocos2d::LuaEngine::getInstance()->executeString(m.setup);
      cocos2d::LuaEngine::getInstance()->executeFunction(m.start);
    }
    if (skip) {
      // A few frames pass first, so that the skip comes after the moment has been started and not
      // in the same frame.
      step(5);
      ScriptManager::sharedInstance()->skipCutscene();
    }
    // Running out of frames is not reported here; expectPlayedToItsEnd() does that through the
    // flag. The extra frames afterwards are the same for a played and a skipped moment.
    for (int i = 0; i < kMomentFrames && !(played() && idle()); ++i) step();
    step(5);
  }

  void expectPlayedToItsEnd() {
    EXPECT_TRUE(played()) << "the moment did not end in " << kMomentFrames << " frames";
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
    for (const auto& [name, task] : ScriptManager::sharedInstance()->getTasks()) {
      EXPECT_EQ(name.rfind("sleep_", 0), 0u) << "task " << name << " still runs";
    }
    for (const Place& p : GetParam().places) {
      // Id 0 stands for any unit, so it is never looked up.
      const Unit* unit = p.unit != 0 ? Unit::getUnitByID(p.unit) : nullptr;
      SCOPED_TRACE("unit " + std::to_string(p.unit) + " of side " + std::to_string(p.side) + " at " + std::to_string(p.x) +
                   "," + std::to_string(p.y));
      if (p.unit != 0) {
        // ASSERT leaves the function here, so the position is not read through a null pointer; the
        // other checks are EXPECT and let the remaining places be reported too.
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getMapPositionX(), p.x);
        EXPECT_EQ(unit->getMapPositionY(), p.y);
      } else {
        bool found = false;
        // Entries without a unit or without a player are passed over. For WellsColumn's {0, 18, 7,
        // 1} any unit of side 1 on tile 18,7 will do, whatever its id.
        for (const auto& [id, u] : Unit::getUnitList()) {
          found = found || (u != nullptr && u->getPlayer() != nullptr && u->getPlayer()->getIndex() == p.side &&
                            u->getMapPositionX() == p.x && u->getMapPositionY() == p.y);
        }
        EXPECT_TRUE(found);
      }
    }
    const std::vector<std::string> errors = run_->errorLines();
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  }
};

TEST_P(CampaignMomentTest, PlaysItsUnitActionsToTheirEnd) {
  begin(false);
  expectPlayedToItsEnd();
}

TEST_P(CampaignMomentTest, SkippedItEndsAsPlayedThrough) {
  begin(false);
  // Captured before the second begin(), which starts the mission afresh; the map is asked for
  // again after it.
  const e2e::MatchState played = e2e::captureMatchState(run_->match()->getMap());
  begin(true);
  expectPlayedToItsEnd();
  const e2e::MatchState skipped = e2e::captureMatchState(run_->match()->getMap());
  const std::vector<std::string> differences =
      e2e::describeDifferences(played, skipped, run_->match()->getMap()->getMapWidth());
  // The hashes decide, and the list of differences only explains a failure. It may be empty even
  // when the hashes differ, hence the test before front().
  EXPECT_EQ(e2e::matchStateHash(skipped), e2e::matchStateHash(played))
      << differences.size() << " differences, the first: " << (differences.empty() ? "" : differences.front());
}

// Read like the Lion table. SaltFlatsDrop uses both kinds of place: some unit of side 0 on 16,10
// and unit 6 itself on 9,16.
const Moment kScorpionMoments[] = {
    {"DesertRaidSweep", 92001, "", "", "sweep", {{12, 5, 8}, {2, 8, 10}}},
    {"DesertRaidRelief", 92001, "reliefSpawns()", "reliefArrives", "relief", {{0, 4, 12}, {0, 5, 12}}},
    {"BunkerLineTrench", 263028047, "", "", "trench", {{4, 9, 10}}},
    {"BunkerLineGun", 263028047, "gunSpawns()", "gunArrives", "gun", {{0, 3, 17}, {0, 4, 17}}},
    {"RiverCrossingScouts", 92003, "", "", "scouts", {{14, 16, 5}, {5, 12, 18}}},
    {"RiverCrossingDrop", 92003, "", "paratroopers", "drop", {{0, 21, 21}}},
    {"EscarpmentGuns", 97001, "", "", "guns", {{6, 10, 11}, {7, 11, 11}}},
    {"EscarpmentColumn", 97001, "columnSpawns()", "columnAttacks", "column", {{0, 10, 17}, {0, 11, 18}}},
    {"WellsConvoy", 97002, "", "", "convoy", {{3, 9, 13}, {4, 8, 13}}},
    {"WellsDrop", 97002, "", "paratroopers", "drop", {{6, 17, 10}}},
    {"TamritPatrol", 97003, "", "", "patrol", {{5, 11, 6}, {12, 9, 8}}},
    {"TamritDrop", 97003, "", "paratroopers", "drop", {{0, 24, 10}}},
    {"OasisRoadConvoy", 98001, "", "", "convoy", {{3, 8, 15}, {4, 7, 15}, {5, 6, 15}}},
    {"OasisRoadMining", 98001, "engineersSpawn()", "engineersMineTheRoad", "mining", {}},
    {"JebelClimb", 98002, "", "", "climb", {{7, 18, 11}}},
    {"JebelDrop", 98002, "", "paratroopers", "drop", {{0, 20, 17}}},
    {"QasrWire", 98003, "", "", "wire", {{6, 21, 8}}},
    {"QasrDrop", 98003, "", "paratroopers", "drop", {{0, 29, 23}}},
    {"RasKanaiSweep", 99001, "", "", "sweep", {{5, 9, 9}, {4, 10, 16}}},
    {"RasKanaiDrop", 99001, "", "paratroopers", "drop", {{0, 19, 10}}},
    {"SaltFlatsGun", 99002, "", "", "gun", {{4, 10, 12}, {5, 11, 12}}},
    {"SaltFlatsDrop", 99002, "", "paratroopers", "drop", {{0, 16, 10}, {6, 9, 16}}},
    {"BenaraBarrier", 99003, "", "", "barrier", {{6, 21, 13}}},
    {"BenaraDrop", 99003, "", "paratroopers", "drop", {{0, 27, 20}}},
    {"WadiLineTrucks", 99101, "", "", "trucks", {{3, 9, 12}, {4, 7, 12}}},
    {"WadiLineDrop", 99101, "", "paratroopers", "drop", {{0, 14, 11}}},
    {"SidiMarunScouts", 99102, "", "", "scouts", {{3, 17, 6}, {4, 15, 20}}},
    {"SidiMarunRelief", 99102, "reliefSpawns()", "reliefArrives", "relief", {{0, 3, 16}, {0, 3, 17}}},
    {"LastStandBarrier", 99103, "", "", "barrier", {{5, 21, 15}}},
    {"LastStandColumn", 99103, "columnSpawns()", "columnAttacks", "column", {{0, 14, 26}, {0, 15, 26}}},
};

// Both tables run the same two tests. The prefix keeps them apart and can be used in a filter, as
// in LionCampaigns/CampaignMomentTest.PlaysItsUnitActionsToTheirEnd/WellsDump.
INSTANTIATE_TEST_SUITE_P(LionCampaigns, CampaignMomentTest, testing::ValuesIn(kLionMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ScorpionCampaigns, CampaignMomentTest, testing::ValuesIn(kScorpionMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
