// Matches of levels made for the case: neutral entries, the sides' names and gold by mode, the
// online start, unit ids, cargo and facing, and builds refused part-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EventSpy.h"
#include "FakeMatchService.h"
#include "MatchRun.h"
#include "SceneLevels.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

namespace {

using scenetest::UnitEntry;
using Side = GameScene::Side;

// Ids under which SetUp registers the made levels, one for each situation, so a test picks its
// level by id as it would any other.
constexpr int kNeutralSecond = 99401;
constexpr int kTwoSides = 99402;
constexpr int kNumbered = 99403;
constexpr int kEmpty = 99404;
constexpr int kBadCargo = 99405;
constexpr int kFacing = 99406;

// Faction ids of the shipped tables: the two armies and the neutral side.
constexpr int kArmyL = 0;
constexpr int kArmyX = 1;
constexpr int kNeutral = 2;
// Shipped templates: infantry, a truck that carries infantry, the army's headquarters.
constexpr int kInfantry = 4;
constexpr int kTruck = 18;
constexpr int kHeadquarters = 32;
constexpr int kEnemyInfantry = 34;

Context* app() { return dunefront::Utility::getApplicationContext(); }

bool logHas(const e2e::MatchRun& run, const std::string& fragment) {
  const auto& lines = run.logLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// Registers the made levels and gives the profile known values before each test. Gold 777 and XP
// 40 differ from the 1000, 600 and 0 expected elsewhere, so a wrong source shows in the number.
class GameSceneLevelCases : public ::testing::Test {
 protected:
  void SetUp() override {
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    // Read before being overwritten, because the profile is a shared instance that outlives the
    // test.
    savedGold_ = profile->getGold();
    savedXp_ = profile->getXp();
    profile->setGold(777);
    profile->setXp(40);
    // The fourth and fifth values are the side and the unit id: the second entry is unit 2 of side
    // 1. A sixth names the carried template, with -1 for none, and the eighth is the face
    // direction.
    const std::vector<UnitEntry> pair = {{2, 3, kInfantry, 0, 1}, {9, 3, kEnemyInfantry, 1, 2}};
    // The neutral side stands between the armies so that the second army's entry index, 2, differs
    // from its place in the player list, 1.
    scenetest::addLevel(kNeutralSecond, {kArmyL, kNeutral, kArmyX}, {{2, 3, kInfantry, 0, 1}});
    scenetest::addLevel(kTwoSides, {kArmyL, kArmyX}, pair);
    // The ids 3, 9, 5 have gaps and the highest is in the middle, so a counter taken from the
    // number of units or from the last entry would come out wrong.
    scenetest::addLevel(kNumbered, {kArmyL, kArmyX},
                        {{2, 2, kInfantry, 0, 3}, {2, 4, kTruck, 0, 9, kInfantry}, {9, 3, kEnemyInfantry, 1, 5}});
    scenetest::addLevel(kEmpty, {kArmyL, kArmyX}, {});
    scenetest::addLevel(kBadCargo, {kArmyL, kArmyX},
                        {{2, 2, kInfantry, 0, 1, kInfantry}, {2, 4, kTruck, 0, 2, kHeadquarters}});
    // Two units of the same template whose entries differ in their face direction, 0 and 3,
    // besides place and id.
    scenetest::addLevel(kFacing, {kArmyL, kArmyX}, {{2, 2, kInfantry, 0, 1, -1, 0, 0}, {2, 4, kInfantry, 0, 2, -1, 0, 3}});
  }
  // Just the profile is put back. The levels are not removed here, and the next SetUp adds them
  // again under the same ids.
  void TearDown() override {
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    profile->setGold(savedGold_);
    profile->setXp(savedXp_);
  }

  int savedGold_ = 0;
  int savedXp_ = 0;
};

TEST_F(GameSceneLevelCases, ANeutralEntryMakesNoPlayerButKeepsItsIndex) {
  e2e::MatchRun run(scenetest::optionsFor(kNeutralSecond, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
  ASSERT_TRUE(run.start());
  CCPlayerList* players = run.match()->getPlayerList();
  ASSERT_EQ(players->count(), 2);
  // Three entries make two players. The second keeps index 2 from its entry, and the name counts
  // from 1, which gives "PLAYER 3".
  EXPECT_EQ(players->getPlayer(1)->getPlayerIndex(), 2);
  EXPECT_EQ(players->getPlayer(1)->getUnitName(), "PLAYER 3") << "named by its entry";
}

struct ModeCase {
  const char* name;
  int mode;
  bool tutorial;
  // Expected gold by place in the player list.
  std::vector<int> gold;
  int firstXp;
  // Null: the profile's name.
  const char* firstName;
  // Null means the second name is not checked, unlike firstName, where null stands for the
  // profile's name.
  const char* secondName;
  // Whether "watching.player" is the first player when the game-started event arrives; if false,
  // the key must still be empty then.
  bool firstWatches;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one from GameSceneLevelCases.
class GameSceneModeCases : public GameSceneLevelCases, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GameSceneModeCases, NamesGoldAndTheWatchingPlayerFollowTheMode) {
  const ModeCase& c = GetParam();
  dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kTwoSides);
  // The level object belongs to LevelData and is changed in place, so the flags are cleared first
  // to keep the outcome independent of what they held. The flag makes a tutorial, not the mode:
  // two cases share the single-player mode and differ in it.
  level->tutorialFlags.clear();
  if (c.tutorial) level->tutorialFlags.push_back(dunefront::TUTORIAL_FLAG_BASICS);
  e2e::MatchOptions options = scenetest::optionsFor(kTwoSides, c.mode, {});
  options.startGold = 600;
  // As the build leaves it, before the turn cycle makes its first side the watching one.
  cocos2d::Ref* watching = nullptr;
  // The spy has to be registered before start(), which sends the event. Its probe writes to
  // watching by reference, so that variable is declared first and outlives the spy.
  scenetest::EventSpy spy({EVENT_GAME_STARTED}, -100000,
                          [&](const Message&) { watching = app()->get("watching.player"); });
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  CCPlayerList* players = run.match()->getPlayerList();
  ASSERT_EQ(players->count(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(players->getPlayer(i)->getGold(), c.gold[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(players->getPlayer(0)->getUnitName(),
            c.firstName != nullptr ? c.firstName : dunefront::PlayerProfile::sharedInstance()->getName());
  if (c.secondName != nullptr) {
    EXPECT_EQ(players->getPlayer(1)->getUnitName(), c.secondName);
  }
  EXPECT_EQ(players->getPlayer(0)->getXp(), c.firstXp);
  EXPECT_EQ(watching, c.firstWatches ? players->getPlayer(0) : nullptr);
  EXPECT_EQ(run.match()->isTutorial(), c.tutorial);
  EXPECT_EQ(app()->getInt("game.tutorial"), c.tutorial ? 1 : 0);
}

// Gold has three sources. In single player the human has the profile's 777 and the computer 1000.
// The tutorial leaves the profile out: 1000 each and XP 0. Pass and play gives both sides the
// startGold of 600, which the other two modes do not use.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameSceneModeCases,
    ::testing::Values(
        ModeCase{"SinglePlayer", dunefront::GAME_MODE_SINGLE_PLAYER, false, {777, 1000}, 40, nullptr, nullptr, true},
        ModeCase{"Tutorial", dunefront::GAME_MODE_SINGLE_PLAYER, true, {1000, 1000}, 0, nullptr, nullptr, true},
        ModeCase{
            "PassAndPlay", dunefront::GAME_MODE_PASS_AND_PLAY, false, {600, 600}, 0, "PLAYER 1", "PLAYER 2", false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// Adds a logged-in user "me" and a rival, both known to the fake match service.
class GameSceneOnlineStart : public GameSceneLevelCases {
 protected:
  void SetUp() override {
    GameSceneLevelCases::SetUp();
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("me");
    battlefield::FakeMatchService::describeParticipant("m1", "me", "me", "Me");
    battlefield::FakeMatchService::describeParticipant("m1", "rival", "rival", "Rival");
  }
  // Logs out before the base restores gold and XP, so the saved values are the last ones written
  // to the profile.
  void TearDown() override {
    dunefront::PlayerProfile::sharedInstance()->onLogout();
    GameSceneLevelCases::TearDown();
  }

  // As a member it is constructed before SetUp runs and destroyed after TearDown, so the fake
  // service exists for the whole of both.
  battlefield::FakeMatchService service_;
};

TEST_F(GameSceneOnlineStart, TheSideWhoseTurnItIsStartsWithItsParticipantAndTheProfilesGold) {
  // The 0 picks the participant on turn from the list, here "me".
  qzutil::TurnbasedMatch* match = battlefield::FakeMatchService::describeMatch("m1", {"me", "rival"}, 0, 1);
  e2e::MatchOptions options = scenetest::optionsFor(kTwoSides, dunefront::GAME_MODE_ONLINE_TURN_BASED, {});
  options.match = match;
  // This army is the level's second entry, so "me" must land on player 1. Handing out participants
  // in list order would put "me" on player 0 and fail.
  options.faction = kArmyX;
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  CCPlayerList* players = run.match()->getPlayerList();
  // The starting faction's side plays for the participant whose turn it is.
  EXPECT_EQ(players->getPlayer(1)->getTBMPParticipantId(), "me");
  EXPECT_EQ(players->getPlayer(1)->getUnitName(), "Me");
  EXPECT_EQ(players->getPlayer(0)->getTBMPParticipantId(), "rival");
  EXPECT_EQ(players->getPlayer(0)->getUnitName(), "Rival");
  // The profile's gold goes to the local participant's side, whichever place it has in the list;
  // the rival's side gets 1000.
  EXPECT_EQ(players->getPlayer(1)->getGold(), 777);
  EXPECT_EQ(players->getPlayer(0)->getGold(), 1000);
  EXPECT_EQ(app()->getString("game.tbmp.match.id"), "m1");
  EXPECT_EQ(run.match()->getTBMPMatchData(), match);
}

TEST_F(GameSceneOnlineStart, ADeviceWithoutTheTurnIsRefusedBeforeAnyContextKey) {
  // The rival on turn, and an index naming nobody.
  for (int active : {1, 5}) {
    SCOPED_TRACE(active);
    qzutil::TurnbasedMatch* match = battlefield::FakeMatchService::describeMatch("m1", {"me", "rival"}, active, 1);
    e2e::MatchOptions options = scenetest::optionsFor(kTwoSides, dunefront::GAME_MODE_ONLINE_TURN_BASED, {});
    options.match = match;
    e2e::MatchRun run(options);
    // A marker written after the run is made and before start(), so a start that stored its mode
    // before refusing would overwrite it.
    app()->setInt("game.mode", 42);
    EXPECT_FALSE(run.start());
    EXPECT_EQ(app()->getInt("game.mode"), 42) << "the context was not touched";
    EXPECT_TRUE(Unit::getUnitList().empty());
  }
}

TEST_F(GameSceneLevelCases, TheUnitIdCounterFollowsTheHighestIdAndCargoTakesTheNext) {
  {
    e2e::MatchRun run(scenetest::optionsFor(kNumbered, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
    ASSERT_TRUE(run.start());
    Unit* truck = Unit::getUnitByID(9);
    ASSERT_NE(truck, nullptr);
    ASSERT_EQ(truck->getTransportComp()->getLoadedUnits().size(), 1u);
    Unit* cargo = truck->getTransportComp()->getLoadedUnits().front();
    // The highest placed id is 9, so the cargo gets 10 and the counter stops there.
    EXPECT_EQ(cargo->getID(), 10);
    EXPECT_EQ(Unit::getCountUnitIDs(), 10);
    // A carried unit stands on no tile; -1 in both coordinates says so.
    EXPECT_EQ(cargo->getMapPositionX(), -1);
    EXPECT_EQ(cargo->getMapPositionY(), -1);
    EXPECT_EQ(cargo->getTransportingUnit(), truck);
  }
  e2e::MatchRun run(scenetest::optionsFor(kEmpty, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
  ASSERT_TRUE(run.start());
  // The first match left the counter at 10. An empty level must bring it back to 0 rather than go
  // on from there.
  EXPECT_EQ(Unit::getCountUnitIDs(), 0);
  EXPECT_TRUE(Unit::getUnitList().empty());
}

TEST_F(GameSceneLevelCases, CargoThatCannotBeCarriedIsLeftOutWithALogLine) {
  e2e::MatchRun run(scenetest::optionsFor(kBadCargo, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
  // Cargo that cannot be loaded does not stop the build: the match starts, both carriers stay, and
  // the two refused loads add no units.
  ASSERT_TRUE(run.start());
  EXPECT_TRUE(logHas(run, "unit 1 of level 99405 cannot carry its cargo")) << "no transport";
  EXPECT_TRUE(logHas(run, "unit 2 of level 99405 cannot carry its cargo")) << "not a load it takes";
  EXPECT_TRUE(Unit::getUnitByID(2)->getTransportComp()->getLoadedUnits().empty());
  EXPECT_EQ(Unit::getUnitList().size(), 2u);
}

TEST_F(GameSceneLevelCases, AFaceDirectionFieldTurnsTheUnitAndZeroKeepsTheTemplates) {
  e2e::MatchRun run(scenetest::optionsFor(kFacing, dunefront::GAME_MODE_PASS_AND_PLAY, {}));
  ASSERT_TRUE(run.start());
  // The entry's 3 counts from 1, so the unit faces 2.
  EXPECT_EQ(Unit::getUnitByID(2)->getCurrentFaceDirection(), 2);
  const int templateFacing = Unit::getUnitByID(1)->getCurrentFaceDirection();
  // Both units share a template. If it faced 2 by itself, the check above would pass even with the
  // field ignored.
  EXPECT_NE(templateFacing, 2) << "the fixture needs a template that faces elsewhere";
}

TEST_F(GameSceneLevelCases, ABuildRefusedAtItsPlayersLeavesNothingAndTheNextStartsClean) {
  e2e::MatchOptions options = scenetest::optionsFor(kTwoSides, dunefront::GAME_MODE_SINGLE_PLAYER, {});
  // Single player needs a computer for side 1, so a factory returning null makes the build fail at
  // its players, after the level has been found.
  options.makeComputer = [](int, int, int, int, int, bool) -> Player* { return nullptr; };
  {
    e2e::MatchRun run(options);
    EXPECT_FALSE(run.start());
    EXPECT_TRUE(logHas(run, "player 1 of level 99402 cannot be made"));
    // These checks run while the refused run still exists, so the cleaning up must be done by
    // start() itself and not by the run's destructor.
    EXPECT_EQ(run.match(), nullptr);
    EXPECT_EQ(app()->get("player.list"), nullptr);
    EXPECT_EQ(GameScene::getGlobalHud(), nullptr);
    EXPECT_TRUE(Unit::getUnitList().empty());
  }
  // Fresh options without the failing factory: the same level must now build in full, with nothing
  // left over from the refusal in its way.
  e2e::MatchRun run(scenetest::optionsFor(kTwoSides, dunefront::GAME_MODE_SINGLE_PLAYER, {}));
  ASSERT_TRUE(run.start());
  EXPECT_EQ(run.match()->getPlayerList()->count(), 2);
  EXPECT_NE(GameScene::getGlobalHud(), nullptr);
}

}  // namespace
