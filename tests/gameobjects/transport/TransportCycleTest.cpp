/*
 * Plays whole load and unload cycles in a small test world and checks walk, slide, sounds, names,
 * action points and the input block. A test spawns cargo and carrier, has the journal watch them,
 * starts the cycle by taps or a scheduled task, and runs frames before looking at both units. The
 * journal gathers entries from the moment a unit is watched, so the exact lists from
 * starting("e6") also catch a doubled or surplus entry. Each fixture builds on the one before, and
 * Probe reads state in the middle of a task.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "TransportWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/ITaskCatcher.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransportable.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace transport {
namespace {

using dunefront::Utility;

// Calls back when the watched task reaches the unit, before any handler sees it.
class Probe : public ITaskCatcher {
 public:
  Probe(Unit* unit, TaskIdentifier task, std::function<void()> seen) : unit_(unit), seen_(std::move(seen)) {
    unit_->addTaskCatcher(task, this);
  }
  // A unit can be destroyed during a test, so the stored id is looked up first. unit_ is
  // dereferenced just when the lookup still yields the same object.
  ~Probe() override {
    if (Unit::getUnitByID(id_) == unit_) unit_->removeTaskCatcher(this);
  }
  // Returning false leaves the task uncaught, so the transport code under test still receives it
  // and the cycle goes on as it would without a probe.
  bool catchTask(const TaskData&, GameObject*) override {
    seen_();
    return false;
  }

 private:
  Unit* unit_;
  // Initialised from unit_, which works because members are set in declaration order; placed above
  // unit_, this line would read an unset pointer.
  int id_ = unit_->getID();
  std::function<void()> seen_;
};

// Shared base of the cycle tests. showsChild compares scene graph parents: a picture counts as
// shown when it hangs directly below the unit's own drawable. A null child yields false, so a
// missing sprite fails the check instead of crashing it.
class TransportLoadingTest : public TransportWorld {
 protected:
  // Two taps on the transporter while the cargo is selected.
  void board(Unit* cargo, Unit* carrier) {
    // Selection comes first because the cargo's targets are worked out when it is selected; the
    // first tap then marks the carrier and the second gives the order.
    select(cargo);
    tapUnit(cargo, carrier);
    tapUnit(cargo, carrier);
  }
  static cocos2d::Node* pictureOf(Unit* unit) { return unit->getPrimaryDrawable()->getDrawable(); }
  static bool showsChild(Unit* unit, cocos2d::Node* child) { return child && child->getParent() == pictureOf(unit); }
};

// Speed 1 animates the walk and the slide; speed 0 ends each on the next frame.
class TransportWalkTest : public TransportLoadingTest, public ::testing::WithParamInterface<float> {};

// Traces a full cycle at both speeds. The infantry at (0,0) walks two steps to reach the neighbour
// of the truck at (3,0), boards, and is set down on (4,0). Both speeds must give the same states
// and events; the expected values differ just in the sound counts, 1 against 0.
TEST_P(TransportWalkTest, TheCargoWalksQuietlyToTheTruckThenBoardsItWithTheInputBlockedInBetween) {
  setSpeed(GetParam());
  Unit* infantry = spawn(kInfantryMG, 0, 0, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  ASSERT_TRUE(infantry && truck);
  infantry->setAlternativeName("Corporal Sand");
  journal.watch(infantry, "c");
  journal.watch(truck, "t");
  // Minus one stands for a probe that was not called, so a failure message tells a missing task
  // from a block count of 0.
  int blockAtStart = -1;
  Probe probe(truck, TASK_CARGO_LOADING_STARTED, [&] { blockAtStart = Utility::getUIBlockCount(); });

  board(infantry, truck);
  EXPECT_EQ(journal.count("c 72 -1"), 1) << "a quiet walk";
  EXPECT_TRUE(cargoSideOf(infantry)->isWaitingForMove());
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(blockAtStart, 1) << "the walk's end blocks input until the loading starts";
  EXPECT_EQ(Utility::getUIBlockCount(), 0);

  EXPECT_EQ(infantry->getTransportingUnit(), truck);
  EXPECT_EQ(holdOf(truck)->getLoadedUnits(), (std::vector<Unit*>{infantry}));
  EXPECT_EQ(infantry->getMapPositionX(), -1);
  EXPECT_TRUE(infantry->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
  EXPECT_EQ(infantry->getParent(), nullptr) << "carried units leave the scene graph";
  EXPECT_FALSE(tile(0, 0)->hasUnit(infantry));
  EXPECT_EQ(infantry->getCurrentActionPoints(), infantry->getMaxActionPoints() - 2) << "two steps walked";
  const std::vector<std::string> order = journal.starting("e6");
  EXPECT_EQ(order, (std::vector<std::string>{"e61 t c 1", "e62 t c 1"}));
  EXPECT_LT(journal.indexOf("t 100"), journal.indexOf("e61 t c 1"));
  EXPECT_LT(journal.indexOf("e61 t c 1"), journal.indexOf("t 101"));
  EXPECT_EQ(plays("sfx_load_inf"), GetParam() > 0 ? 1 : 0);
  EXPECT_EQ(plays("sfx_load_artillery"), 0);
  // Faction L's truck shows its rider and goes by its name.
  EXPECT_TRUE(showsChild(truck, carrierSideOf(truck)->getTransportingSprite()));
  EXPECT_EQ(truck->getUnitName(), "Corporal Sand");

  // And out again, next to the truck.
  select(truck);
  truck->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, 24));
  run(kFrameSeconds * 2);
  ASSERT_FALSE(carrierSideOf(truck)->getOfferedUnloadTiles().empty());
  tapTile(truck, 4, 0);
  tapTile(truck, 4, 0);
  ASSERT_TRUE(runUntilIdle(truck));
  EXPECT_TRUE(tile(4, 0)->hasUnit(infantry));
  EXPECT_EQ(infantry->getTransportingUnit(), nullptr);
  // The load's two entries are still in the journal, so the full list holds four; the unload
  // entries also carry the target tile.
  EXPECT_EQ(journal.starting("e6"),
            (std::vector<std::string>{"e61 t c 1", "e62 t c 1", "e63 t c 1 @4,0", "e64 t c 1 @4,0"}));
  EXPECT_EQ(plays("sfx_unload_inf"), GetParam() > 0 ? 1 : 0);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TransportWalkTest, ::testing::Values(1.0f, 0.0f));

// The reverse case: the carrier is selected and does the driving. From (0,0) it stops at (3,0),
// next to the infantry at (4,0), so the truck is the unit to wait for.
TEST_F(TransportLoadingTest, ASelectedTruckDrivesToTheInfantryItPicksUp) {
  Unit* truck = spawn(kTruck, 0, 0, 0);
  Unit* infantry = spawn(kInfantryMG, 0, 4, 0);
  journal.watch(truck, "t");
  journal.watch(infantry, "c");
  select(truck);
  ASSERT_EQ(carrierSideOf(truck)->getTransportableTargets(), (std::vector<Unit*>{infantry}));
  tapUnit(truck, infantry);
  tapUnit(truck, infantry);
  EXPECT_EQ(journal.count("t 72 -1"), 1);
  EXPECT_EQ(journal.count("c 72 -1"), 0) << "the truck's own rider side stays out of it";
  ASSERT_TRUE(runUntilIdle(truck));
  EXPECT_EQ(infantry->getTransportingUnit(), truck);
  EXPECT_EQ(truck->getMapPositionX(), 3);
  EXPECT_EQ(journal.starting("e6"), (std::vector<std::string>{"e61 t c 1", "e62 t c 1"}));
}

// The block counter is shared, so a load may give back no more than it took. Here it starts at 1,
// no walk adds to it, and it must end at 1; a drop to 0 would free the input under the other
// animation.
TEST_F(TransportLoadingTest, NextToTheTruckThereIsNoWalkAndABlockHeldElsewhereStays) {
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  journal.watch(infantry, "c");
  Utility::incrementBlockCount();  // another animation's
  board(infantry, truck);
  EXPECT_EQ(journal.count("c 72 -1"), 0);
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(infantry->getTransportingUnit(), truck);
  EXPECT_EQ(Utility::getUIBlockCount(), 1);
}

// A replayed load does not send the unit walking: it starts three tiles away, boards from there
// and keeps all its action points. The replay flag has to be set before the task is scheduled.
TEST_F(TransportLoadingTest, AReplayedLoadStartsAtOnceWithoutWalkingOrMarking) {
  Unit* infantry = spawn(kInfantryMG, 0, 0, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  journal.watch(infantry, "c");
  journal.watch(truck, "t");
  ActionRecorder::sharedInstance()->setReplaying(true);
  infantry->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, infantry, truck));
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(infantry->getTransportingUnit(), truck);
  EXPECT_EQ(journal.count("c 72 -1"), 0);
  EXPECT_EQ(journal.count("t 50"), 0);
  EXPECT_EQ(journal.count("e62 t c 1"), 1);
  EXPECT_EQ(infantry->getCurrentActionPoints(), infantry->getMaxActionPoints());
}

TEST_F(TransportLoadingTest, AFortifiedCamouflagedRiderDropsBothSilentlyAndAGunSoundsLikeArtillery) {
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  // Both flags are set before the watch begins, so the 112 and 117 entries counted below belong to
  // the boarding.
  infantry->setIsFortified(true);
  infantry->setIsCamouflaged(true);
  journal.watch(infantry, "c");
  board(infantry, truck);
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(journal.count("c 112 1"), 1);
  EXPECT_EQ(journal.count("c 117 1"), 1);

  // A second, separate pair in the same world. Sounds are counted by name, so the infantry's load
  // does not add to the artillery count.
  Unit* gun = spawn(kGunAT, 0, 6, 0);
  Unit* mover = spawn(kPrimeMover, 0, 7, 0);
  board(gun, mover);
  ASSERT_TRUE(runUntilIdle(gun));
  EXPECT_EQ(gun->getTransportingUnit(), mover);
  EXPECT_EQ(plays("sfx_load_artillery"), 1);
  EXPECT_TRUE(showsChild(mover, carrierSideOf(mover)->getTransportingSprite()));
}

TEST_F(TransportLoadingTest, TwoHiddenUnitsEndOnTheNextFrame) {
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  infantry->setIsHiddenBy(HIDDEN_BY_SCRIPT, true, 0.0f);
  truck->setIsHiddenBy(HIDDEN_BY_SCRIPT, true, 0.0f);
  infantry->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, infantry, truck));
  // Just two frames run, so the load has to end without the time a slide takes.
  run(kFrameSeconds * 2);
  EXPECT_FALSE(cargoSideOf(infantry)->isLoading());
  EXPECT_EQ(plays("sfx_load_inf"), 0) << "nothing seen, nothing heard";
}

// The start check fails: the cycle ends refused, nothing stays half-started.
TEST_F(TransportLoadingTest, ALoadThatCannotStartEndsRefusedAndLeavesTheUnitFreeForTheNext) {
  Unit* infantry = spawn(kInfantryMG, 0, 0, 0);
  Unit* truck = spawn(kTruck, 0, 6, 0);
  journal.watch(infantry, "c");
  journal.watch(truck, "t");
  // This truck and the one used further down differ just in place: six tiles away is refused, the
  // neighbouring tile works. The refusal happens inside scheduleTask, as the checks run with no
  // frame in between, and leaves one e62 entry ending in 0 without an e61.
  infantry->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, infantry, truck));
  UnitTransportable* side = cargoSideOf(infantry);
  EXPECT_FALSE(side->isLoading());
  EXPECT_FALSE(side->isWaitingForMove());
  EXPECT_EQ(journal.starting("e6"), (std::vector<std::string>{"e62 t c 0"}));

  // A skip completes a load that is in progress. After a refusal nothing may be left to complete,
  // or the unit would end up aboard a truck it did not reach.
  infantry->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  run(kFrameSeconds * 2);
  EXPECT_EQ(infantry->getTransportingUnit(), nullptr) << "a skip performs no refused load";
  EXPECT_EQ(journal.count("e62 t c 1"), 0);

  Unit* near = spawn(kTruck, 0, 1, 0);
  journal.watch(near, "n");
  infantry->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, infantry, near));
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(infantry->getTransportingUnit(), near);
  EXPECT_EQ(journal.count("e62 n c 1"), 1);
}

TEST_F(TransportLoadingTest, AStoppedWalkCancelsTheLoadAndFreesTheInput) {
  Unit* infantry = spawn(kInfantryMG, 0, 0, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  journal.watch(infantry, "c");
  journal.watch(truck, "t");
  board(infantry, truck);
  ASSERT_TRUE(cargoSideOf(infantry)->isWaitingForMove());
  // The stop arrives while the load still waits for the walk, so the whole load is called off: no
  // e61, one e62 ending in 0, and the input block given back.
  infantry->scheduleTask(TaskData(TASK_STOP_MOVEMENT, 2));
  // Running a fixed time gives a load that was not really cancelled the chance to show itself.
  run(3.0f);
  EXPECT_FALSE(cargoSideOf(infantry)->isLoading());
  EXPECT_EQ(infantry->getTransportingUnit(), nullptr);
  EXPECT_EQ(journal.count("e61 t c 1"), 0);
  EXPECT_EQ(journal.count("e62 t c 0"), 1);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(TransportLoadingTest, AStopOnceTheSlideHasBegunLetsTheLoadEnd) {
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  journal.watch(infantry, "c");
  journal.watch(truck, "t");
  board(infantry, truck);
  // Neighbours need no walk, so the load is running right after the taps. From here on a movement
  // stop no longer cancels it, and the entries are those of an undisturbed load.
  ASSERT_TRUE(cargoSideOf(infantry)->isLoading());
  infantry->scheduleTask(TaskData(TASK_STOP_MOVEMENT, 2));
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(infantry->getTransportingUnit(), truck);
  EXPECT_EQ(infantry->getParent(), nullptr);
  EXPECT_EQ(journal.starting("e6"), (std::vector<std::string>{"e61 t c 1", "e62 t c 1"}));
}

// A truck with a rider, unloading it onto a neighbour.
class TransportUnloadingTest : public TransportLoadingTest {
 protected:
  // Puts the cargo aboard as a setup step. Speed 0 ends the load within two frames, and the former
  // speed is restored so that the unload under test runs as usual. Callers place the cargo beside
  // the carrier. The check uses EXPECT because ASSERT needs a function returning void.
  Unit* ride(Unit* cargo, Unit* carrier) {
    const float speed = context()->getFloat("animation.speed");
    setSpeed(0.0f);
    cargo->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, cargo, carrier));
    run(kFrameSeconds * 2);
    EXPECT_EQ(cargo->getTransportingUnit(), carrier);
    setSpeed(speed);
    return cargo;
  }
  // beforeTaps runs when the tiles are already offered but nothing is tapped yet, so a test can
  // change fog or watcher without touching the search for tiles. The empty default is skipped.
  void unloadByTaps(Unit* carrier, int x, int y, const std::function<void()>& beforeTaps = {}) {
    select(carrier);
    carrier->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, 24));
    run(kFrameSeconds * 2);
    if (beforeTaps) beforeTaps();
    tapTile(carrier, x, y);
    tapTile(carrier, x, y);
  }
};

TEST_F(TransportUnloadingTest, TheRiderLandsOnTheTileWithItsFogSpentAndCountedTransported) {
  Unit* truck = spawn(kTruck, 0, 3, 0);
  const std::string ownName = truck->getUnitName();
  Unit* rider = spawn(kInfantryMG, 0, 2, 0);
  rider->setAlternativeName("Corporal Sand");
  Unit* infantry = ride(rider, truck);
  ASSERT_EQ(truck->getUnitName(), "Corporal Sand");
  // Watching starts after the ride, so the journal holds the unload alone.
  journal.watch(truck, "t");
  journal.watch(infantry, "c");
  truck->setCurrentActionPoints(3);
  int passed = -1;
  // Catches a short state in which the rider has left the hold but still refers to the truck. The
  // truck's 3 points have been handed over by then, while the rider ends with 0. The guard on
  // passed keeps the first match.
  Probe probe(truck, OBJECT_TASK_CHANGE_VALUES, [&] {
    if (passed < 0 && infantry->getTransportingUnit() == truck && holdOf(truck)->getLoadedUnits().empty())
      passed = infantry->getCurrentActionPoints();
  });
  unloadByTaps(truck, 4, 0, [&] {
    // Player 1 watches; only its fog hides the rider on the tile.
    tile(4, 0)->resetFogOfWar();
    setWatchingPlayer(player(1));
  });
  ASSERT_TRUE(runUntilIdle(truck));

  EXPECT_EQ(infantry->getTransportingUnit(), nullptr);
  EXPECT_TRUE(tile(4, 0)->hasUnit(infantry));
  EXPECT_EQ(infantry->getMapPositionX(), 4);
  EXPECT_EQ(infantry->getMapPositionY(), 0);
  EXPECT_EQ(infantry->getParent(), map());
  EXPECT_FALSE(infantry->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
  EXPECT_TRUE(infantry->getIsHiddenBy(HIDDEN_BY_FOG)) << "the tile is under the watching player's fog";
  setWatchingPlayer(player(0));
  EXPECT_EQ(passed, 3) << "the truck passes its points first";
  EXPECT_EQ(infantry->getCurrentActionPoints(), 0);
  ASSERT_NE(infantry->getAttackHandlerComp(), nullptr);
  EXPECT_EQ(infantry->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
  EXPECT_EQ(infantry->getCurrentNumTransports(), 1);
  EXPECT_FALSE(infantry->canTransport());
  EXPECT_EQ(plays("sfx_unload_inf"), 1);
  EXPECT_EQ(journal.starting("e6"), (std::vector<std::string>{"e63 t c 1 @4,0", "e64 t c 1 @4,0"}));
  EXPECT_EQ(journal.count("t 106"), 1);
  EXPECT_EQ(journal.count("c 104"), 1);
  EXPECT_EQ(carrierSideOf(truck)->getTransportingSprite(), nullptr);
  EXPECT_EQ(truck->getUnitName(), ownName) << "an empty truck goes by its own name";
  EXPECT_FALSE(carrierSideOf(truck)->getInUnloadingMode());
}

// Two refusals with one truck: the walker is on the map and not in the hold, and the rider is in
// the hold but x 40 lies off the map. Tile (4,0) is free, so the first request fails because of
// the unit and not the place.
TEST_F(TransportUnloadingTest, AnUnloadOfAUnitNotAboardOrOffTheMapIsRefused) {
  Unit* truck = spawn(kTruck, 0, 3, 0);
  Unit* rider = ride(spawn(kInfantryMG, 0, 2, 0), truck);
  Unit* walker = spawn(kInfantryAT, 0, 5, 0);
  journal.watch(truck, "t");
  truck->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, truck, walker, 4, 0));
  truck->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, truck, rider, 40, 0));
  run(kFrameSeconds * 2);
  EXPECT_TRUE(tile(5, 0)->hasUnit(walker));
  EXPECT_FALSE(tile(4, 0)->hasUnit(walker));
  EXPECT_EQ(rider->getTransportingUnit(), truck);
  EXPECT_EQ(journal.count("t 105"), 0);
}

TEST_F(TransportUnloadingTest, ATruckThatIsUsedUpVanishesAfterItsFirstUnload) {
  // The data is edited before the first spawn so that the truck is built from the changed record;
  // the assertion confirms that the edit reached kTruck.
  loadShippedUnitsWith({{R"("transporterSprite": "_TruckLoad",)",
                         R"("transporterSprite": "_TruckLoad", "destroyAfterUnloading": true,)"}});
  ASSERT_TRUE(dunefront::UnitData::get(kTruck)->transportData.front().destroyAfterUnloading);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  const int id = truck->getID();
  Unit* infantry = ride(spawn(kInfantryMG, 0, 2, 0), truck);
  truck->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, truck, infantry, 4, 0));
  run(1.0f);
  EXPECT_TRUE(tile(4, 0)->hasUnit(infantry));
  EXPECT_EQ(Unit::getUnitByID(id), nullptr);
  EXPECT_FALSE(tile(3, 0)->hasUnit(truck));
}

using TransportBunkerTest = TransportUnloadingTest;

// Follows ownership through the hold: neutral at first, player 0 once a man is in, still player 0
// with one of two left, neutral again when empty. Each man is set down on a tile the other has
// vacated, the first on (4,0) and the second on (2,0).
TEST_F(TransportBunkerTest, AGarrisonTakesTheBunkerUntilItsLastManLeaves) {
  Unit* bunker = spawn(kBunker, -1, 3, 0);
  Unit* first = spawn(kInfantryMG, 0, 2, 0);
  Unit* second = spawn(kInfantryAT, 0, 4, 0);
  ASSERT_TRUE(bunker && first && second && bunker->getAttackHandlerComp());
  // With no attacks left, the first man makes the transfer visible: the bunker must report 0 as
  // well after he boards.
  first->getAttackHandlerComp()->setCurrentNumAttacks(0);
  const std::string ownName = bunker->getUnitName();
  journal.watch(bunker, "b");
  journal.watch(first, "c");
  select(first);
  tapUnit(first, bunker);
  tapUnit(first, bunker);
  ASSERT_TRUE(runUntilIdle(first));
  EXPECT_EQ(bunker->getPlayer(), player(0));
  EXPECT_EQ(bunker->getLastPlayer(), 0);
  EXPECT_EQ(bunker->getAttackHandlerComp()->getCurrentNumAttacks(), 0) << "the garrison's attacks";
  EXPECT_EQ(plays("sfx_occupy_bunker"), 1);
  EXPECT_EQ(plays("sfx_load_inf"), 0) << "the bunker makes the sound";
  cocos2d::Node* garrison = carrierSideOf(bunker)->getTransportingSprite();
  ASSERT_TRUE(showsChild(bunker, garrison));
  EXPECT_EQ(bunker->getUnitName(), ownName) << "a two-slot bunker keeps its own name";
  ride(second, bunker);
  ASSERT_EQ(holdOf(bunker)->getLoadedUnits().size(), 2u);

  bunker->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, bunker, first, 4, 0));
  ASSERT_TRUE(runUntilIdle(bunker));
  EXPECT_EQ(bunker->getPlayer(), player(0)) << "one man is still inside";
  EXPECT_TRUE(showsChild(bunker, carrierSideOf(bunker)->getTransportingSprite()));
  bunker->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, bunker, second, 2, 0));
  ASSERT_TRUE(runUntilIdle(bunker));
  EXPECT_EQ(bunker->getPlayer(), nullptr);
  EXPECT_EQ(carrierSideOf(bunker)->getTransportingSprite(), nullptr);
  EXPECT_EQ(plays("sfx_unload_inf"), 0);
  EXPECT_TRUE(tile(2, 0)->hasUnit(second));
}

using TransportSkipTest = TransportUnloadingTest;

// A skip during the walk carries the load through to its end instead of cancelling it, unlike a
// stop. The two seconds run afterwards would expose a second ending from a callback still pending.
TEST_F(TransportSkipTest, ASkipDuringTheWalkEndsTheLoadOnceAndFreesTheInput) {
  Unit* infantry = spawn(kInfantryMG, 0, 0, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  journal.watch(infantry, "c");
  journal.watch(truck, "t");
  board(infantry, truck);
  run(kFrameSeconds);
  infantry->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  run(2.0f);
  EXPECT_EQ(journal.count("e62 t c 1"), 1);
  EXPECT_EQ(journal.count("e62 t c 0"), 0);
  EXPECT_EQ(infantry->getTransportingUnit(), truck);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(TransportSkipTest, ASkipDuringTheSlideEndsTheLoadOnceWithTheRiderAtTheTruck) {
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  journal.watch(infantry, "c");
  journal.watch(truck, "t");
  board(infantry, truck);
  run(kFrameSeconds);
  ASSERT_TRUE(cargoSideOf(infantry)->isLoading());
  infantry->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  // Checked with no frame in between, so the skip has to end the slide inside scheduleTask and
  // move the rider onto the truck's position.
  EXPECT_FALSE(cargoSideOf(infantry)->isLoading());
  EXPECT_EQ(journal.count("c 107 1"), 1);
  EXPECT_EQ(infantry->getPosition(), truck->getPosition());
  run(2.0f);
  EXPECT_EQ(journal.count("e62 t c 1"), 1);
}

TEST_F(TransportSkipTest, ASkipDuringTheUnloadEndsItOnceWithTheRiderOnItsTile) {
  Unit* truck = spawn(kTruck, 0, 3, 0);
  Unit* infantry = ride(spawn(kInfantryMG, 0, 2, 0), truck);
  journal.watch(truck, "t");
  journal.watch(infantry, "c");
  truck->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, truck, infantry, 4, 0));
  run(kFrameSeconds);
  ASSERT_TRUE(carrierSideOf(truck)->isUnloading());
  truck->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  // The unload keeps the same rule: the skip ends it at once with the rider at its tile, and the
  // frames that follow must not add a second e64 entry.
  EXPECT_FALSE(carrierSideOf(truck)->isUnloading());
  EXPECT_EQ(infantry->getPosition(), tile(4, 0)->getPosition());
  run(2.0f);
  EXPECT_EQ(journal.count("e64 t c 1 @4,0"), 1);
}

}  // namespace
}  // namespace transport
