/*
 * Starts whole matches through MatchRun and compares what the scene built with the level data it
 * was built from. The tests cover unit placement and fog, the sides and handlers by game mode, the
 * cargo loaded into carriers, refused starts, and buttons left blocked. Units, the recorder, the
 * context and the button manager are reached through global accessors, so a run's lifetime
 * matters: several tests put a MatchRun in an inner scope to have it destroyed before the next
 * step. Nothing of a match may be read before start() has returned true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "BackgroundMap/HexMap.h"
#include "MatchRun.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "util/BlockButtonManager.h"

namespace {

using Side = GameScene::Side;

constexpr int kFirstContact = 90001;
constexpr int kSupplyLines = 90003;

// An empty sides list leaves the choice to the mode: single player then gives a human and a
// computer, pass and play two humans. Options not set here keep their defaults.
e2e::MatchOptions optionsFor(int levelId, int mode, std::vector<Side> sides) {
  e2e::MatchOptions options;
  options.levelId = levelId;
  options.gameMode = mode;
  options.sides = std::move(sides);
  return options;
}

Context* app() { return dunefront::Utility::getApplicationContext(); }

// Matches a part of a line, so a test need not repeat the whole message.
bool logHas(const e2e::MatchRun& run, const std::string& fragment) {
  const auto& lines = run.logLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

TEST(GameSceneAssemblyTest, PlacesEveryUnitOfTheLevelWithItsIdAndOwnerAndHidesTheEnemyInTheFog) {
  e2e::MatchRun run(optionsFor(kFirstContact, dunefront::GAME_MODE_SINGLE_PLAYER, {}));
  // An ASSERT, because everything below dereferences the match.
  ASSERT_TRUE(run.start());
  GameScene* match = run.match();
  CCPlayerList* players = match->getPlayerList();
  // The third entry is the neutral side: it makes no player.
  ASSERT_EQ(players->count(), 2);
  EXPECT_EQ(players->getPlayer(0)->getPlayerIndex(), 0);
  EXPECT_EQ(players->getPlayer(1)->getPlayerIndex(), 1);
  EXPECT_FALSE(players->getPlayer(0)->getIsAI());
  EXPECT_TRUE(players->getPlayer(1)->getIsAI());

  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kFirstContact);
  // Gathers the highest placed id, against which the id counter is checked after the loop.
  int highest = 0;
  for (const dunefront::LevelDataUnit& entry : level->getUnitData()) {
    highest = std::max(highest, entry.unitId);
    // The lookup uses the level's own id, so a build that numbered units afresh would fail here or
    // at the template check below.
    Unit* unit = Unit::getUnitByID(entry.unitId);
    ASSERT_NE(unit, nullptr) << "unit " << entry.unitId;
    EXPECT_EQ(unit->getTemplateID(), entry.templateId) << "unit " << entry.unitId;
    EXPECT_EQ(unit->getMapPositionX(), entry.x) << "unit " << entry.unitId;
    EXPECT_EQ(unit->getMapPositionY(), entry.y) << "unit " << entry.unitId;
    // An entry with index -1 belongs to nobody, so its unit has a null player. Using the index as
    // a list position works because both players were just checked to sit at their own index.
    EXPECT_EQ(unit->getPlayer(), entry.playerIndex == -1 ? nullptr : players->getPlayer(entry.playerIndex))
        << "unit " << entry.unitId;
    // The level field counts from 1 while the unit's direction counts from 0: an entry of 3 must
    // give direction 2. A field below 1 names no direction and is not checked.
    if (entry.faceDirection >= 1) {
      EXPECT_EQ(unit->getCurrentFaceDirection(), entry.faceDirection - 1);
    }
    // The first turn's fog is side 0's: what it cannot see of side 1 stays hidden.
    if (entry.playerIndex == 1) {
      EXPECT_TRUE(unit->getIsHiddenBy(HIDDEN_BY_FOG)) << "enemy unit " << entry.unitId;
    }
    if (entry.playerIndex == 0) {
      EXPECT_FALSE(unit->getIsHiddenBy(HIDDEN_BY_FOG)) << "own unit " << entry.unitId;
    }
  }
  // Ties the test to the level's data: if the level gains a higher id, this number has to change
  // too. The counter holds the last id in use, so it must stand at 18 as well.
  EXPECT_EQ(highest, 18);
  EXPECT_EQ(Unit::getCountUnitIDs(), highest);
  // Equal sizes hold because this level adds no carried units; each cargo would be one more unit
  // than there are entries.
  EXPECT_EQ(Unit::getUnitList().size(), level->getUnitData().size());

  EXPECT_EQ(app()->getInt("game.state"), 1);
  EXPECT_EQ(ActionRecorder::sharedInstance()->getSnapshot().size(), Unit::getUnitList().size())
      << "the first snapshot is taken after the units";
  EXPECT_EQ(ActionRecorder::sharedInstance()->getParent(), match);
  ASSERT_FALSE(match->getChildren().empty());
  // The map must be the first child; the ASSERT above keeps front() from being called on an empty
  // list.
  EXPECT_EQ(match->getChildren().front(), match->getMap());
  EXPECT_FLOAT_EQ(match->getMap()->getScale(), 0.75f);
  // Each player's context must hang below the global HUD's context, and each player must know the
  // match's map.
  for (Player* player : players->getPlayers()) {
    EXPECT_EQ(player->getContext()->getParentContext(), GameScene::getGlobalHud()->getContext());
    EXPECT_EQ(player->getCurrentMap(), match->getMap());
  }
  // Any UI block taken while the match was starting must have been released by the time start()
  // returns.
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

// Filled by position, so the order of fields matters. The unnamed namespace keeps this type apart
// from the ModeCase in GameSceneLevelCasesTest.cpp.
struct ModeCase {
  const char* name;
  int mode;
  std::vector<Side> sides;
  bool firstIsComputer;
  bool secondIsComputer;
  // Whether the match has a destroy-all handler: expected in both pass-and-play cases and in
  // neither single-player case, whoever plays the sides.
  bool destroyAll;
  // Expected value of "ai.vs". It follows the mode and not the sides: 1 for single player even
  // with a human second, 0 for pass and play even with two computers.
  int aiVs;
  const char* firstName;
};

class GameSceneModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GameSceneModeTest, SidesRulesAndNamesFollowTheMode) {
  const ModeCase& c = GetParam();
  e2e::MatchRun run(optionsFor(kFirstContact, c.mode, c.sides));
  ASSERT_TRUE(run.start());
  CCPlayerList* players = run.match()->getPlayerList();
  ASSERT_EQ(players->count(), 2);
  EXPECT_EQ(players->getPlayer(0)->getIsAI(), c.firstIsComputer);
  EXPECT_EQ(players->getPlayer(1)->getIsAI(), c.secondIsComputer);
  // The one handler that depends on the mode; the four checked after it must exist in each case.
  EXPECT_EQ(run.match()->getDestroyAllHandler() != nullptr, c.destroyAll);
  EXPECT_NE(run.match()->getGameEndHandler(), nullptr);
  EXPECT_NE(run.match()->getTurnHandler(), nullptr);
  EXPECT_NE(run.match()->getNeutralHandler(), nullptr);
  EXPECT_NE(run.match()->getCounterHandler(), nullptr);
  EXPECT_EQ(app()->getInt("game.mode"), c.mode);
  EXPECT_EQ(app()->getInt("ai.vs"), c.aiVs);
  EXPECT_EQ(app()->getInt("ai.show"), 0);
  // Null: the profile's name.
  EXPECT_EQ(players->getPlayer(0)->getUnitName(),
            c.firstName != nullptr ? c.firstName : dunefront::PlayerProfile::sharedInstance()->getName());
}

// The lambda puts the case's name into the test's name, as in
// Modes/GameSceneModeTest.SidesRulesAndNamesFollowTheMode/PassAndPlay. GoogleTest needs these
// names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameSceneModeTest,
    ::testing::Values(ModeCase{"SinglePlayer", dunefront::GAME_MODE_SINGLE_PLAYER, {}, false, true, false, 1, nullptr},
                      ModeCase{
                          "PassAndPlay", dunefront::GAME_MODE_PASS_AND_PLAY, {}, false, false, true, 0, "PLAYER 1"},
                      ModeCase{"TwoComputersPassAndPlay",
                               dunefront::GAME_MODE_PASS_AND_PLAY,
                               {Side::Computer, Side::Computer},
                               true,
                               true,
                               true,
                               0,
                               ""},
                      ModeCase{"HumanSecondInSinglePlayer",
                               dunefront::GAME_MODE_SINGLE_PLAYER,
                               {Side::Computer, Side::Human},
                               true,
                               false,
                               false,
                               1,
                               ""}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(GameSceneAssemblyTest, LoadsTheLevelsCargoWithIdsAfterTheHighestPlacedId) {
  e2e::MatchRun run(optionsFor(kSupplyLines, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
  ASSERT_TRUE(run.start());
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kSupplyLines);
  int highest = 0;
  int carriers = 0;
  // A pass of its own, because the cargo ids depend on the highest id in the whole level, not on
  // the entries up to the carrier.
  for (const dunefront::LevelDataUnit& entry : level->getUnitData()) highest = std::max(highest, entry.unitId);
  std::vector<int> cargoIds;
  for (const dunefront::LevelDataUnit& entry : level->getUnitData()) {
    // -1 marks an entry that carries nothing.
    if (entry.carriedTemplateId == -1) continue;
    ++carriers;
    Unit* carrier = Unit::getUnitByID(entry.unitId);
    ASSERT_NE(carrier, nullptr);
    ASSERT_NE(carrier->getTransportComp(), nullptr);
    ASSERT_EQ(carrier->getTransportComp()->getLoadedUnits().size(), 1u) << "carrier " << entry.unitId;
    Unit* cargo = carrier->getTransportComp()->getLoadedUnits().front();
    EXPECT_EQ(cargo->getTemplateID(), entry.carriedTemplateId);
    // The link is checked from both ends: the carrier lists the cargo, and the cargo names the
    // carrier. Squad and player must be the carrier's as well.
    EXPECT_EQ(cargo->getTransportingUnit(), carrier);
    EXPECT_EQ(cargo->getSquadId(), carrier->getSquadId());
    EXPECT_EQ(cargo->getPlayer(), carrier->getPlayer());
    cargoIds.push_back(cargo->getID());
  }
  // Without a carrier the loop above would check nothing and the test would pass empty.
  ASSERT_GT(carriers, 0) << "the level carries no cargo";
  std::vector<int> expected;
  // With a highest id of 12 and two carriers, for example, the cargo must have ids 13 and 14, in
  // the order of the carriers' entries.
  for (int i = 1; i <= carriers; ++i) expected.push_back(highest + i);
  EXPECT_EQ(cargoIds, expected) << "cargo takes the next ids in the order of its carriers";
  EXPECT_EQ(Unit::getCountUnitIDs(), highest + carriers);
}

TEST(GameSceneAssemblyTest, RefusesAnUnknownLevelAndAMissingFaction) {
  {
    // In a scope of its own, so that this run is destroyed before the next one is made.
    e2e::MatchRun run(optionsFor(424242, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
    EXPECT_FALSE(run.start());
    EXPECT_TRUE(logHas(run, "there is no level 424242"));
  }
  e2e::MatchOptions options = optionsFor(kFirstContact, dunefront::GAME_MODE_PASS_AND_PLAY, {});
  // The level is a known one this time, so the missing faction is what stops the start.
  options.faction = -1;
  e2e::MatchRun run(options);
  EXPECT_FALSE(run.start());
  EXPECT_TRUE(logHas(run, "no faction was chosen"));
  EXPECT_EQ(run.match(), nullptr);
  EXPECT_TRUE(Unit::getUnitList().empty()) << "a refused build leaves no unit behind";
}

TEST(GameSceneAssemblyTest, ANewMatchStartsWithNoBlockedButtons) {
  {
    e2e::MatchRun run(optionsFor(kFirstContact, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
    ASSERT_TRUE(run.start());
    // The test does not unblock this button itself, so the empty list checked below must come from
    // the end of the run.
    BlockButtonManager::sharedInstance()->addBlockedButton(17);
  }
  EXPECT_TRUE(BlockButtonManager::sharedInstance()->getBlockedButtonTags().empty());
}

}  // namespace
