/*
 * Checks the fog of war kept on each tile: a sight count per player, discovery bits per player,
 * and the fog cell and unit hiding that follow the watching player. Clearing fog for a player adds
 * one to that player's count and setting it takes one away, so several units can see the same
 * tile. Only a watcher's change between 0 and 1 alters the view. The later tests cover resets,
 * whole areas, and how discovery bits map to positions in the player list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "TileScenario.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace tilescenario;

class FogCountersTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_NE(buildTinyMap(5, 4), nullptr);
    players_ = makePlayers();
    // The human player is also the watcher, so the view follows that player's counts alone.
    setPlayers(players_.list, players_.human, players_.human);
  }
  void TearDown() override {
    // The unit list is static, so units entered by a test would otherwise stay in it for the next
    // one.
    Unit::resetUnitList();
    MapFixture::TearDown();
  }

  HexTile* tile(int x = 2, int y = 2) { return map()->getTile(x, y); }
  // Creates a tank of the computer player, an enemy to the watcher, and lists it on the tile; the
  // map and the tile list are separate steps.
  Unit* standing(int x = 2, int y = 2) {
    Unit* unit = makeUnit(map(), kTank, players_.computer, x, y);
    tile(x, y)->addUnit(unit);
    return unit;
  }
  // Asks for the fog reason alone, so hiding for another reason does not count.
  static bool hiddenByFog(const Unit* unit) { return unit->getIsHiddenBy(HIDDEN_BY_FOG); }

  Players players_{};
};

// A tile without sight is undiscovered or discovered depending on the player's bit; with sight it
// is visible either way. Seeing a tile does not set the bit by itself, which is why it falls back
// to undiscovered the first time.
TEST_F(FogCountersTest, StatesFollowSightAndDiscovery) {
  HexTile* t = tile();
  Player* p = players_.other;
  EXPECT_TRUE(t->getFogOfWarCounter(p));
  EXPECT_EQ(t->getFogOfWarStateFor(p), FOG_OF_WAR_STATE_UNDISCOVERED);
  t->setHasFogOfWar(p, false, false);
  EXPECT_FALSE(t->getFogOfWarCounter(p));
  EXPECT_FALSE(t->getHasFogOfWar(p, nullptr));
  EXPECT_EQ(t->getFogOfWarStateFor(p), FOG_OF_WAR_STATE_VISIBLE);
  t->setHasFogOfWar(p, true, false);
  EXPECT_EQ(t->getFogOfWarStateFor(p), FOG_OF_WAR_STATE_UNDISCOVERED);

  t->setHasFogOfWar(p, false, false);
  // Set while the tile is visible, the bit only shows in the state once sight is lost again.
  t->setDiscoveredBy(p, true);
  t->setHasFogOfWar(p, true, false);
  EXPECT_EQ(t->getFogOfWarStateFor(p), FOG_OF_WAR_STATE_DISCOVERED);

  EXPECT_FALSE(t->getFogOfWarCounter(nullptr)) << "nobody is fogged for no player";
  EXPECT_FALSE(t->isDiscoveredBy(nullptr));
}

// The steps run on one tile and build on each other, so their order matters. The call returns true
// only for 0 to 1 and 1 to 0. A stray loss of sight takes the count to -1, and the gain that
// follows merely returns it to 0, so the tile stays fogged until the next one.
TEST_F(FogCountersTest, OnlyTheWatchersZeroOneStepsChangeTheView) {
  HexTile* t = tile();
  Unit* unit = standing();
  Player* watcher = players_.human;
  Player* other = players_.computer;
  struct Step {
    const char* label;
    Player* player;
    bool fog;
    bool changed;
    int watcherCount;
    bool unitHidden;
  };
  const Step steps[] = {
      {"another player looks", other, false, false, 0, false},
      {"another player looks again", other, false, false, 0, false},
      {"another player looks away once", other, true, false, 0, false},
      {"the watcher looks: 0 to 1", watcher, false, true, 1, false},
      {"a second unit of the watcher looks", watcher, false, false, 2, false},
      {"one looks away: 2 to 1", watcher, true, false, 1, false},
      {"the last looks away: 1 to 0", watcher, true, true, 0, true},
      {"a stray -1: 0 to -1", watcher, true, false, -1, true},
      {"its +1: -1 to 0, still fogged", watcher, false, false, 0, true},
      {"sight again: 0 to 1", watcher, false, true, 1, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    EXPECT_EQ(t->setHasFogOfWar(s.player, s.fog, false), s.changed);
    EXPECT_EQ(t->getSightCount(watcher), s.watcherCount);
    EXPECT_EQ(hiddenByFog(unit), s.unitHidden);
    // The fog cell is open exactly while the watcher's count is at least 1, so -1 counts as
    // fogged.
    EXPECT_EQ(t->getFogTile()->getDiscovered(), s.watcherCount >= 1);
  }
  // Two looks and one look away leave 1: the watcher's steps did not touch this count.
  EXPECT_EQ(t->getSightCount(other), 1);
}

// With no watcher the same 0 to 1 to 0 steps report no change and the unit stays unhidden.
TEST_F(FogCountersTest, WithoutAWatcherNothingFades) {
  setWatchingPlayer(nullptr);
  HexTile* t = tile();
  Unit* unit = standing();
  EXPECT_FALSE(t->setHasFogOfWar(players_.human, false, false));
  EXPECT_FALSE(t->setHasFogOfWar(players_.human, true, false));
  EXPECT_FALSE(hiddenByFog(unit));
}

TEST_F(FogCountersTest, ClosingFogHidesOnlyUnitsStandingOnTheTile) {
  HexTile* t = tile();
  Unit* here = standing();
  // Listed on the tile, but its node is already on the way to the next one.
  Unit* leaving = standing();
  // Moves the node only; the unit remains in the tile's list, so being listed is not enough to be
  // hidden.
  leaving->setPosition(map()->getPixelCoordinates(3, 2));
  // An occupant and an object unit are held apart from the ordinary units of a tile, and closing
  // fog has to reach them as well.
  Unit* occupant = makeUnit(map(), kInfantry, players_.computer, 2, 2);
  t->addUnitOccupyingTile(occupant);
  Unit* building = makeUnit(map(), kWreck, nullptr, 2, 2);
  t->addObjectUnit(building);

  // Sight has to be gained first: fog closes on the step from 1 to 0, while a loss from 0 would go
  // to -1 and hide nothing.
  t->setHasFogOfWar(players_.human, false, false);
  t->setHasFogOfWar(players_.human, true, true);
  EXPECT_TRUE(hiddenByFog(here));
  EXPECT_FALSE(hiddenByFog(leaving));
  EXPECT_TRUE(hiddenByFog(occupant));
  EXPECT_TRUE(hiddenByFog(building));

  t->setHasFogOfWar(players_.human, false, true);
  EXPECT_FALSE(hiddenByFog(here));
  EXPECT_FALSE(hiddenByFog(occupant));
  EXPECT_FALSE(hiddenByFog(building));
}

// One reset takes counts of 2 and 3 straight to 0, where a single loss of sight would only take
// off one.
TEST_F(FogCountersTest, ResetFogsEveryoneAtOnce) {
  HexTile* t = tile();
  Unit* unit = standing();
  Unit* seer = makeUnit(map(), kTank, players_.human, 1, 2);
  t->setHasFogOfWar(players_.human, false, false);
  t->setHasFogOfWar(players_.human, false, false);
  for (int i = 0; i < 3; ++i) t->setHasFogOfWar(players_.computer, false, false);
  t->setIsSeenByUnit(seer, true);
  // Reporting the same unit twice lists it once, and a null unit is ignored.
  t->setIsSeenByUnit(seer, true);
  t->setIsSeenByUnit(nullptr, true);
  EXPECT_EQ(t->getUnitsSeeingTile(), std::vector<Unit*>{seer});
  EXPECT_TRUE(t->isSeenByUnit(seer));
  ASSERT_FALSE(hiddenByFog(unit));

  t->resetFogOfWar();
  EXPECT_EQ(t->getSightCount(players_.human), 0);
  EXPECT_EQ(t->getSightCount(players_.computer), 0);
  EXPECT_TRUE(hiddenByFog(unit)) << "hidden at once, without the 0.3 s fade";
  EXPECT_TRUE(t->getUnitsSeeingTile().empty());
  EXPECT_FALSE(t->getFogTile()->getDiscovered());
}

// Records the fog tasks a unit receives.
class FogTaskRecorder : public ITaskHandler {
 public:
  // Keeps both parameters, so a test can check the content of the tasks as well as their number.
  void handleTask(const TaskData& task) override { params.emplace_back(task.getParam1(), task.getParam2()); }
  int getPriority() override { return 0; }
  std::vector<std::pair<int, int>> params;
};

// Gives two players some sight, then expects the recalculation to zero every count and to send
// each listed unit exactly one task, with which the units can report their sight anew.
TEST_F(FogCountersTest, RecalculationResetsEveryTileAndAsksEveryUnit) {
  Unit* first = standing(1, 1);
  Unit* second = standing(3, 2);
  FogTaskRecorder firstTasks, secondTasks;
  first->addTaskHandler(TASK_FOG_OF_WAR_CHANGED, &firstTasks);
  second->addTaskHandler(TASK_FOG_OF_WAR_CHANGED, &secondTasks);
  Unit::addUnitToUnitList(first, 1);
  Unit::addUnitToUnitList(second, 2);
  // A null entry in the list has to be skipped, not called.
  Unit::addUnitToUnitList(nullptr, 3);
  map()->setAreaHasFogOfWar(players_.human, 2, 2, 1, false, false);
  tile(0, 0)->setHasFogOfWar(players_.computer, false, false);
  tile(2, 2)->setDiscoveredBy(players_.human, true);

  map()->recalculateFogOfWar();
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 4; ++y) {
      EXPECT_EQ(tile(x, y)->getSightCount(players_.human), 0);
      EXPECT_EQ(tile(x, y)->getSightCount(players_.computer), 0);
    }
  }
  // The fog cells are refreshed as well: (2, 2) was discovered and is now out of sight, whereas
  // (1, 2) was seen but never marked as discovered.
  EXPECT_TRUE(tile(2, 2)->getFogTile()->getAlreadyDiscovered());
  EXPECT_FALSE(tile(1, 2)->getFogTile()->getAlreadyDiscovered());
  EXPECT_EQ(firstTasks.params, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(secondTasks.params, (std::vector<std::pair<int, int>>{{0, 0}}));
  // The recorders are locals, so the units must let go of them before the test ends.
  first->removeTaskHandler(&firstTasks);
  second->removeTaskHandler(&secondTasks);
}

// Range 1 around the corner covers (0, 0), (1, 0) and (0, 1). On this hex grid (1, 1) is not a
// neighbour of the corner, and the neighbours off the map are passed over.
TEST_F(FogCountersTest, AreasRevealTheRangeOnTheMapOnly) {
  map()->setAreaHasFogOfWar(players_.other, 0, 0, 1, false, false);
  EXPECT_EQ(tile(0, 0)->getSightCount(players_.other), 1);
  EXPECT_EQ(tile(1, 0)->getSightCount(players_.other), 1);
  EXPECT_EQ(tile(0, 1)->getSightCount(players_.other), 1);
  EXPECT_EQ(tile(1, 1)->getSightCount(players_.other), 0);
  EXPECT_EQ(tile(2, 0)->getSightCount(players_.other), 0);
  // The same area with fog set undoes the reveal, taking 1 back to 0.
  map()->setAreaHasFogOfWar(players_.other, 0, 0, 1, true, false);
  EXPECT_EQ(tile(0, 0)->getSightCount(players_.other), 0);
}

// A player's bit is 1 shifted by the position in the list: position 1 gives 2, position 2 adds 4
// for 6, and clearing position 1 leaves 4.
TEST_F(FogCountersTest, DiscoveryBitsFollowThePlayerList) {
  HexTile* t = tile();
  t->setDiscoveredBy(players_.computer, true);
  EXPECT_EQ(t->getDiscoveryState(), 2) << "list position 1 is bit 1";
  EXPECT_TRUE(t->isDiscoveredBy(players_.computer));
  EXPECT_FALSE(t->isDiscoveredBy(players_.human));
  t->setDiscoveredBy(players_.other, true);
  EXPECT_EQ(t->getDiscoveryState(), 6);
  t->setDiscoveredBy(players_.computer, false);
  EXPECT_EQ(t->getDiscoveryState(), 4);

  // This player is not in the list and so has no bit: marking changes nothing and asking answers
  // false.
  battlefield::TestPlayer* stranger = battlefield::TestPlayer::create(0, 1);
  t->setDiscoveredBy(stranger, true);
  EXPECT_EQ(t->getDiscoveryState(), 4);
  EXPECT_FALSE(t->isDiscoveredBy(stranger));

  // As a signed byte, -128 has only bit 7 set, so position 0 must not read as discovered.
  t->setDiscoveryState(static_cast<int8_t>(-128));
  EXPECT_FALSE(t->isDiscoveredBy(players_.human));
  EXPECT_EQ(t->getDiscoveryState(), -128);

  // The watcher's discovered-but-fogged state reaches the fog cell.
  t->setDiscoveryState(1);
  t->updateFogDiscoveryState();
  EXPECT_TRUE(t->getFogTile()->getAlreadyDiscovered());
  t->setHasFogOfWar(players_.human, false, false);
  t->updateFogDiscoveryState();
  EXPECT_FALSE(t->getFogTile()->getAlreadyDiscovered()) << "visible is not 'fogged but discovered'";
}

// The state is one byte, so positions 0 to 7 have a bit and later ones have none. Position 7 gives
// 0x80, and marking positions 8 and 9 must neither change the byte nor wrap round to a lower bit.
TEST_F(FogCountersTest, PlayersBeyondTheEighthAreNeverMarked) {
  CCPlayerList* many = CCPlayerList::create();
  std::vector<battlefield::TestPlayer*> players;
  for (int i = 0; i < 10; ++i) {
    players.push_back(battlefield::TestPlayer::create(0, i));
    many->addPlayer(players.back());
  }
  setPlayers(many, players[0], players[0]);
  HexTile* t = tile();
  dftest::LogCapture log;
  t->setDiscoveredBy(players[7], true);
  EXPECT_EQ(static_cast<uint8_t>(t->getDiscoveryState()), 0x80);
  t->setDiscoveredBy(players[8], true);
  t->setDiscoveredBy(players[9], true);
  EXPECT_FALSE(t->isDiscoveredBy(players[8]));
  EXPECT_EQ(static_cast<uint8_t>(t->getDiscoveryState()), 0x80);
  t->setDiscoveryState(-1);
  EXPECT_FALSE(t->isDiscoveredBy(players[9])) << "a full byte still says nothing of the tenth player";
  int overflowLines = 0;
  // Each matching line adds one. Two refused marks and the queries after them are expected to log
  // a single line between them, not one each.
  for (const std::string& line : log.lines()) overflowLines += line.find("Discovery bits") != std::string::npos;
  EXPECT_EQ(overflowLines, 1);
}

}  // namespace
