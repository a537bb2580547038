/*
 * Follows a smoke order of the mortar from the tap on a tile, through its payment in ammunition or
 * gold, to the smoke on the map and the end event. The fixture sets the animation speed to 0 and
 * records the start and end events; the tests that need the socket's animation set the speed back
 * to 1. Variants cover a replay, a computer player's turn, a unit without a socket and a mortar
 * destroyed mid-order. The last test checks the zone keeper alone, without a world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SwitchWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SmokeMortarComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "util/SmokezoneKeeper.h"

namespace switchtest {
namespace {

constexpr int kMortar = 25;
constexpr Spot kGun{6, 6};

class SmokeTest : public SwitchWorld {
 protected:
  void SetUp() override {
    SwitchWorld::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be asked for
    // here before the world is used.
    if (HasFatalFailure()) return;
    journal.listen({EVENT_SMOKE_STARTED, EVENT_SMOKE_FINISHED});
    context()->setFloat("animation.speed", 0.0f);
    // One unit of ammunition per order, which the tests rely on when they expect the stock to drop
    // by exactly 1.
    data().cost = 1;
  }
  void TearDown() override {
    // The gold test stores a HUD in this static pointer; clearing it keeps the pointer from
    // reaching a later test.
    GameScene::globalHud_ = nullptr;
    SwitchWorld::TearDown();
  }
  static dunefront::SmokeMortarData& data() { return dunefront::sUnitData[kMortar].smokeMortarData.front(); }
  Unit* mortar(int playerIndex = 0) {
    Unit* unit = spawn(kMortar, playerIndex, kGun);
    journal.watch(unit, "M", {});
    return unit;
  }
  // The first tile the mortar may smoke.
  static HexTile* target(Unit* unit) {
    // Enabling the mode fills the list of available tiles. The mode is left on, so taps can follow
    // directly.
    unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, SmokeMortarComponent::kSmokeMode));
    const auto& tiles = unit->getSmokeMortarComp()->getAvailableTiles();
    return tiles.empty() ? nullptr : tiles.front();
  }
  static void tap(Unit* unit, HexTile* tile) {
    // A tap must not start with the handled mark that an earlier tap may have left in the context.
    unit->getContext()->set("selection.handled", nullptr);
    unit->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, tile->getMapPositionX(), tile->getMapPositionY()));
  }
  int smokedTiles() const {
    int count = 0;
    for (int x = 0; x < map()->getMapWidth(); ++x) {
      for (int y = 0; y < map()->getMapHeight(); ++y) count += map()->getTile(x, y)->getSmokeTurnCount() > 0 ? 1 : 0;
    }
    return count;
  }
  // Steps until the smoke order has ended (the socket's animation takes about 2.5 s).
  void runUntilFinished() {
    // Stops at the first smoke-finished event (165) of any watched unit, or quietly after 120
    // frames, so callers must check the result themselves. An event 165 already in the journal
    // ends the loop before its first step.
    for (int i = 0; i < 120 && journal.startingWith("event 165").empty(); ++i) {
      frame();
      drainEvents();
    }
  }
  int expectedArea(HexTile* centre) const {
    // Counts the tiles from the radius in the unit data, so the expectation follows the data and
    // the position of the centre.
    return static_cast<int>(map()->getTilesInRadius(centre, data().radius, true).size());
  }
};

TEST_F(SmokeTest, WithoutRangeNothingCanBeSmoked) {
  data().maxRange = 0;
  Unit* unit = mortar();
  EXPECT_EQ(target(unit), nullptr);
  EXPECT_FALSE(unit->getSmokeMortarComp()->canSmokeTile(map()->getTile(kGun.x + 1, kGun.y)));
}

TEST_F(SmokeTest, TwoTapsOnATileSmokeItsArea) {
  Unit* unit = mortar();
  HexTile* centre = target(unit);
  ASSERT_NE(centre, nullptr);
  const int ammunition = unit->getAttackHandlerComp()->getCurrentAmmunition();
  tap(unit, centre);
  EXPECT_EQ(unit->getSmokeMortarComp()->getTargetTile(), centre);
  EXPECT_EQ(smokedTiles(), 0) << "the first tap shows the area";
  // The second tap on the same tile confirms the order; the first one only chose the target tile.
  tap(unit, centre);
  runUntilFinished();
  EXPECT_EQ(smokedTiles(), expectedArea(centre));
  EXPECT_EQ(centre->getSmokeTurnCount(), data().turns);
  EXPECT_EQ(unit->getAttackHandlerComp()->getCurrentAmmunition(), ammunition - 1);
  EXPECT_EQ(journal.startingWith("event 164 M").size(), 1u);
  EXPECT_EQ(journal.startingWith("event 165 M").size(), 1u);
  EXPECT_FALSE(unit->getSmokeMortarComp()->isSmoking());
}

TEST_F(SmokeTest, GoldPaidSmokeFeedsNineTenthsToThePrizePool) {
  // Without ammunition as the means of payment, the cost is taken from the player's gold.
  data().useAmmo = false;
  data().cost = 10;
  GameScene* scene = GameScene::create();
  GlobalHud* hud = GlobalHud::createWithScene(context(), scene);
  ASSERT_NE(hud, nullptr);
  // The prize pool is read from the scene behind this HUD, so the HUD has to be in place before
  // the order is paid.
  GameScene::globalHud_ = hud;
  player(0)->addLocalGold(100);
  // Read after the 100 gold were added, so the starting balance does not matter. A cost of 10
  // leaves gold - 10 and puts 10 * 0.9 = 9 into the pool.
  const int gold = player(0)->getLocalGold();
  Unit* unit = mortar();
  HexTile* centre = target(unit);
  tap(unit, centre);
  tap(unit, centre);
  EXPECT_EQ(player(0)->getLocalGold(), gold - 10);
  EXPECT_FLOAT_EQ(scene->getPrizePool(), 9.0f);
}

TEST_F(SmokeTest, TooLittleAmmunitionDropsTheOrder) {
  Unit* unit = mortar();
  // One more than the stock. The cost can still be changed after the spawn because it is read when
  // the order is carried out.
  data().cost = unit->getAttackHandlerComp()->getCurrentAmmunition() + 1;
  HexTile* centre = target(unit);
  tap(unit, centre);
  tap(unit, centre);
  drainEvents();
  EXPECT_EQ(smokedTiles(), 0);
  EXPECT_EQ(unit->getSmokeMortarComp()->getTargetTile(), nullptr) << "the area is cleared";
  EXPECT_FALSE(unit->getSmokeMortarComp()->isSmoking());
  EXPECT_EQ(journal.startingWith("event 164").size(), 0u);
}

TEST_F(SmokeTest, AReplayedSmokeLastsOneTurnLess) {
  Unit* unit = mortar();
  HexTile* centre = target(unit);
  // Replay mode stays on until the order has ended, not just while the task is sent, and is
  // switched off before the checks.
  setReplaying(true);
  unit->scheduleTask(TaskData(TASK_SMOKE_TILE, centre->getMapPositionX(), centre->getMapPositionY()));
  runUntilFinished();
  setReplaying(false);
  EXPECT_EQ(centre->getSmokeTurnCount(), data().turns - 1);
  EXPECT_EQ(smokedTiles(), expectedArea(centre));
}

TEST_F(SmokeTest, AComputersOwnTurnSmokeWaitsForTheSkip) {
  player(0)->setIsAI(true);
  // The computer player must be the active one, as the waiting applies to its own turn; the
  // assertion below makes sure of it.
  setActivePlayer(player(0));
  Unit* unit = mortar();
  ASSERT_TRUE(unit->getIsMyTurn());
  HexTile* centre = target(unit);
  unit->scheduleTask(TaskData(TASK_SMOKE_TILE, centre->getMapPositionX(), centre->getMapPositionY()));
  drainEvents();
  EXPECT_EQ(smokedTiles(), 0);
  EXPECT_TRUE(unit->getSmokeMortarComp()->isSmoking());
  EXPECT_EQ(journal.startingWith("event 165").size(), 0u);
  // No frame was stepped since the order, only events were drained, so it is the skip that lays
  // the smoke and sends the end event.
  unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  drainEvents();
  EXPECT_EQ(centre->getSmokeTurnCount(), data().turns);
  EXPECT_EQ(journal.startingWith("event 165 M").size(), 1u);
  player(0)->setIsAI(false);
}

TEST_F(SmokeTest, TheSocketsEventLaysTheSmokeAndWithoutASocketItIsLaidAtOnce) {
  // At speed 0 the order would not wait for the socket's animation, and the check for the delay
  // would have nothing to see.
  context()->setFloat("animation.speed", 1.0f);
  Unit* unit = mortar();
  ASSERT_NE(unit->getSpineSocketComp(), nullptr);
  HexTile* centre = target(unit);
  unit->scheduleTask(TaskData(TASK_SMOKE_TILE, centre->getMapPositionX(), centre->getMapPositionY()));
  // The weapons answer the firing animation; the socket then plays the order's animation.
  unit->scheduleTask(TaskData(TASK_ATTACK_ANIMATION_FINISHED));
  drainEvents();
  EXPECT_EQ(centre->getSmokeTurnCount(), 0) << "the smoke waits for the socket's event";
  runUntilFinished();
  EXPECT_EQ(centre->getSmokeTurnCount(), data().turns);
  EXPECT_EQ(journal.startingWith("event 165 M").size(), 1u);

  // The second half starts with an empty journal and listens for the end event alone.
  journal.detach();
  journal.entries.clear();
  journal.listen({EVENT_SMOKE_FINISHED});
  // Affects units spawned from here on, so the new mortar gets no socket component while the first
  // one keeps its own.
  dunefront::sUnitData[kMortar].spineSocket.clear();
  Unit* bare = spawn(kMortar, 0, Spot{2, 8});
  journal.watch(bare, "B", {});
  ASSERT_EQ(bare->getSpineSocketComp(), nullptr);
  HexTile* other = target(bare);
  ASSERT_NE(other, nullptr);
  bare->scheduleTask(TaskData(TASK_SMOKE_TILE, other->getMapPositionX(), other->getMapPositionY()));
  bare->scheduleTask(TaskData(TASK_ATTACK_ANIMATION_FINISHED));
  // Draining is enough here: no frame is stepped, which shows that the smoke is laid without any
  // animation.
  drainEvents();
  EXPECT_EQ(other->getSmokeTurnCount(), data().turns);
  EXPECT_EQ(journal.startingWith("event 165 B").size(), 1u) << "the recorder hears the end at once";
}

// The mortar's teardown clears its socket's listener through the unit: a destroyed mortar that
// goes with the frame's pool must still be a unit then (the sanitizer build checks the call).
TEST_F(SmokeTest, ADestroyedMortarGoesWithTheFramesPoolCleanly) {
  context()->setFloat("animation.speed", 1.0f);
  Unit* unit = mortar();
  ASSERT_NE(unit->getSpineSocketComp(), nullptr);
  HexTile* centre = target(unit);
  ASSERT_NE(centre, nullptr);
  // Mid-order, so the socket's skeleton still calls back into the mortar.
  unit->scheduleTask(TaskData(TASK_SMOKE_TILE, centre->getMapPositionX(), centre->getMapPositionY()));
  unit->scheduleTask(TaskData(TASK_ATTACK_ANIMATION_FINISHED));
  drainEvents();
  journal.detach();
  // The id is taken while the unit is alive; after the destruction the pointer must not be used,
  // and the lookup by id tells whether the unit is gone.
  const int id = unit->getID();
  UnitFactory::sharedInstance()->destroyUnit(unit);
  drainEvents();
  // Frames have to pass so that the autorelease pool can let go of the unit.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(Unit::getUnitByID(id), nullptr);
  EXPECT_EQ(centre->getSmokeTurnCount(), 0) << "a mortar gone mid-order lays no smoke";
}

TEST(SmokezoneKeeperTest, TheFirstZoneHoldingATileAnswersForIt) {
  SmokezoneKeeper* keeper = SmokezoneKeeper::getInstance();
  // The keeper is a singleton, so zones left by other tests are dropped first, and this test's own
  // zones at its end.
  keeper->clear();
  // Only pointers are compared, so stand-ins do for tiles and players.
  auto* a = reinterpret_cast<HexTile*>(0x10);
  auto* b = reinterpret_cast<HexTile*>(0x20);
  auto* c = reinterpret_cast<HexTile*>(0x30);
  auto* p = reinterpret_cast<Player*>(0x40);
  // Tile b lies in both zones, and the order of adding decides that the lookup returns {a, b}.
  keeper->addSmokeZone({a, b});
  keeper->addSmokeZone({b, c});
  EXPECT_EQ(keeper->getSmokeZoneWithTile(b), (std::vector<HexTile*>{a, b}));
  EXPECT_TRUE(keeper->getSmokeZoneWithTile(reinterpret_cast<HexTile*>(0x50)).empty());
  EXPECT_FALSE(keeper->addSeenBePlayer(p, reinterpret_cast<HexTile*>(0x50)));
  EXPECT_FALSE(keeper->getIsAlreadySeenByPlayer(p, c));
  // Tile c is in the second zone only, so that zone alone is marked as seen. Tile b then counts as
  // seen through it, while a, which is in the first zone only, does not.
  EXPECT_TRUE(keeper->addSeenBePlayer(p, c));
  EXPECT_TRUE(keeper->getIsAlreadySeenByPlayer(p, b)) << "a later zone holding the tile counts";
  EXPECT_FALSE(keeper->getIsAlreadySeenByPlayer(p, a));
  EXPECT_TRUE(keeper->getIsAlreadySeenByPlayer(nullptr, a)) << "no active player: a null entry";
  // Removes just the first of the two zones that hold b, so the lookup for b now falls through to
  // {b, c}.
  keeper->removeFirstSmokeZoneWithTile(b);
  EXPECT_EQ(keeper->getZoneCount(), 1u);
  EXPECT_EQ(keeper->getSmokeZoneWithTile(b), (std::vector<HexTile*>{b, c}));
  keeper->clear();
}

}  // namespace
}  // namespace switchtest
