// The scripted moments of the later Lion campaigns with a person on side 0: each plays its unit
// actions to their end (the moment's flag is set once every blocking action has reported, the
// units stand where the script sent them, the interface is free again), and the same moment
// skipped as a cut scene leaves the match as playing it through does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchStateDiff.h"
#include "MatchStateHash.h"
#include "MissionPlay.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "scripts/ScriptManager.h"

namespace {

struct Place {
  // 0: any unit of `side`.
  int unit;
  int x;
  int y;
  int side = 0;
};

struct Moment {
  const char* name;
  int level;
  // Lua run first, as the turns before the moment would (no waiting in it); may be empty.
  const char* setup;
  // The mission function that plays the moment; empty when the briefing's answer starts it.
  const char* start;
  // Its "moment.<flag>" store.
  const char* flag;
  std::vector<Place> places;
};

const Moment kMoments[] = {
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

constexpr int kMomentFrames = 3000;

class CampaignMomentTest : public MissionPlay, public testing::WithParamInterface<Moment> {
 protected:
  bool played() const {
    const std::string key = std::string("moment.") + GetParam().flag;
    return ScriptManager::sharedInstance() != nullptr && ScriptManager::sharedInstance()->getValue(key) == 1;
  }

  static bool idle() {
    return ScriptManager::sharedInstance()->getTasks().empty() && dunefront::Utility::getUIBlockCount() == 0;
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
      if (*m.setup != '\0') cocos2d::LuaEngine::getInstance()->executeString(m.setup);
      cocos2d::LuaEngine::getInstance()->executeFunction(m.start);
    }
    if (skip) {
      step(5);
      ScriptManager::sharedInstance()->skipCutscene();
    }
    // Played, and what it left running (its subtitle among them) run out too.
    for (int i = 0; i < kMomentFrames && !(played() && idle()); ++i) step();
    step(5);
  }

  void expectPlayedToItsEnd() {
    EXPECT_TRUE(played()) << "the moment did not end in " << kMomentFrames << " frames";
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
    EXPECT_TRUE(ScriptManager::sharedInstance()->getTasks().empty());
    for (const Place& p : GetParam().places) {
      const Unit* unit = p.unit != 0 ? Unit::getUnitByID(p.unit) : nullptr;
      SCOPED_TRACE("unit " + std::to_string(p.unit) + " of side " + std::to_string(p.side) + " at " + std::to_string(p.x) +
                   "," + std::to_string(p.y));
      if (p.unit != 0) {
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getMapPositionX(), p.x);
        EXPECT_EQ(unit->getMapPositionY(), p.y);
      } else {
        bool found = false;
        for (const auto& [id, u] : Unit::getUnitList()) {
          found = found || (u != nullptr && u->getPlayer() != nullptr && u->getPlayer()->getIndex() == p.side &&
                            u->getMapPositionX() == p.x && u->getMapPositionY() == p.y);
        }
        EXPECT_TRUE(found);
      }
    }
    const std::vector<std::string> errors = run_->errorLines();
    EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  }
};

TEST_P(CampaignMomentTest, PlaysItsUnitActionsToTheirEnd) {
  begin(false);
  expectPlayedToItsEnd();
}

TEST_P(CampaignMomentTest, SkippedItEndsAsPlayedThrough) {
  begin(false);
  const uint64_t played = e2e::matchStateHash(e2e::captureMatchState(run_->match()->getMap()));
  begin(true);
  expectPlayedToItsEnd();
  EXPECT_EQ(e2e::matchStateHash(e2e::captureMatchState(run_->match()->getMap())), played);
}

INSTANTIATE_TEST_SUITE_P(LionCampaigns, CampaignMomentTest, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
