/*
 * Checks how an airplane with a transporter takes units aboard and sets them down, using the
 * fighter template turned into an infantry carrier. A landed plane works with neighbouring tiles;
 * a flying one lowers its cargo on a parachute whose animation event shows the unit and whose end
 * finishes the unloading. Drops begin with startUnloadingCycle and are followed through journal
 * entries. The shortcuts (skip, fog, no parachute) must still bring the cargo to the tile and
 * report the finish, since others wait for that event.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AirWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransporterAirplane.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace airtest {
namespace {

class AirplaneDropTest : public AirWorld {
 protected:
  void SetUp() override {
    AirWorld::SetUp();
    if (HasFatalFailure()) return;
    // The fighter becomes a transport plane for infantry.
    dunefront::TransportUnitData record;
    // Room for two units, infantry only. The record is put into the shared unit table here, before
    // any test spawns its fighter, so the planes are created as transporters.
    record.maxLoad = 2;
    record.transportableUnits = {kInfantry};
    dunefront::sUnitData[kFighter].transportData = {record};
  }
  void TearDown() override {
    AirWorld::TearDown();
    // One test registers an altered skeleton under the shipped parachute's name. Purging the
    // shared manager keeps it from later tests, and happens after the world that used the
    // resources is torn down.
    velmora::ResourceManager::purgeInstance();
  }
  static UnitTransporterAirplane* transporterOf(Unit* unit) {
    return dynamic_cast<UnitTransporterAirplane*>(unit->getObjectComponent("transporter"));
  }
  // A plane carrying one infantry unit, hidden as carried.
  Unit* loadedPlane(bool flying, int x, int y, Unit** cargo) {
    // A flying plane can start over any tile, while for a landed one the caller spawns the
    // airfield first. The cargo starts at (12, 8), away from the tiles the drops use.
    Unit* plane = flying ? flyingFighter(0, x, y) : spawn(kFighter, 0, x, y);
    *cargo = spawn(kInfantry, 0, 12, 8);
    // Loads without playing the loading cycle, so the hidden flag which a carried unit has is set
    // by hand on the next line. The drop tests check that unloading clears it.
    load(plane, *cargo);
    (*cargo)->setIsHiddenBy(HIDDEN_BY_TRANSPORT, true, 0);
    return plane;
  }
  // Call it before startUnloadingCycle, because the start tasks and the start event are sent
  // inside that call. The names "p" and "c" are what the counted journal strings refer to.
  void watchDrop(Unit* plane, Unit* cargo) {
    journal.watch(plane, "p", {TASK_CARGO_UNLOADING_STARTED, TASK_CARGO_UNLOADING_FINISHED});
    journal.watch(cargo, "c", {TASK_UNLOADING_STARTED, TASK_UNLOADING_FINISHED});
    journal.listen({EVENT_UNLOADING_STARTED, EVENT_UNLOADING_FINISHED, EVENT_UNIT_UNLOADED_ONTO_TILE});
  }
  // Matches only after watchDrop has named the two units and subscribed to the events; without it
  // the count stays 0 and waiting for it runs into its limit.
  int finished() const { return journal.count("event 64 p c 1"); }
  int shownOnTile() const { return journal.count("event 120 c"); }
  // Frames until the unloading has finished, at most the seconds given.
  bool runUntilFinished(float seconds) {
    // Stops at the first finish, so a drop already over costs no frame. A false result means that
    // the time ran out.
    for (float t = 0; t < seconds && finished() == 0; t += kFrameSeconds) frame();
    return finished() > 0;
  }
};

// The plane stands at (2, 3): the unit at (3, 3) is adjacent and offered, the one at (4, 3) is
// not. Once in the air nothing is offered, whichever value the second argument has.
TEST_F(AirplaneDropTest, OnlyALandedPlanePicksUpItsNeighbours) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  ASSERT_TRUE(plane->getAirplaneComp()->isLanded());
  UnitTransporterAirplane* transporter = transporterOf(plane);
  ASSERT_NE(transporter, nullptr);
  Unit* next = spawn(kInfantry, 0, 3, 3);
  Unit* far = spawn(kInfantry, 0, 4, 3);
  EXPECT_TRUE(transporter->calculateTransportableTargets(false, false));
  const auto& targets = transporter->getTransportableTargets();
  EXPECT_NE(std::find(targets.begin(), targets.end(), next), targets.end());
  EXPECT_EQ(std::find(targets.begin(), targets.end(), far), targets.end()) << "two tiles away";

  plane->getAirplaneComp()->takeOff();
  EXPECT_FALSE(transporter->calculateTransportableTargets(false, true));
  EXPECT_FALSE(transporter->calculateTransportableTargets(false, false));
}

TEST_F(AirplaneDropTest, LandingOffersTheNeighboursToBoard) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = flyingFighter(0, 2, 3);
  spawn(kInfantry, 0, 3, 3);
  // Set to 0 first, so that the 1 read below can only come from the landing task.
  plane->getContext()->setInt("unit.transportable.targets", 0);
  plane->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
  EXPECT_EQ(plane->getContext()->getInt("unit.transportable.targets"), 1);
}

TEST_F(AirplaneDropTest, ALandedPlaneUnloadsLikeATransporter) {
  spawn(kAirfield, 0, 1, 3);
  Unit* cargo = nullptr;
  Unit* plane = loadedPlane(false, 2, 3, &cargo);
  watchDrop(plane, cargo);
  // On the ground the cargo goes to the neighbouring tile without a parachute, and the unloading
  // is expected to end within three seconds of frames.
  transporterOf(plane)->startUnloadingCycle(plane, cargo, 3, 3);
  EXPECT_FALSE(transporterOf(plane)->isParachutePlaying());
  ASSERT_TRUE(runUntilFinished(3.0f));
  EXPECT_EQ(cargo->getCurrentTile(), map()->getTile(3, 3));
  EXPECT_FALSE(cargo->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
}

// Two moments are kept apart: the cargo belongs to the target tile from the start, but becomes
// visible only when the parachute's event fires, and the unloading ends later still, with the
// animation.
TEST_F(AirplaneDropTest, AParachuteCarriesTheCargoDownAndShowsItOnItsEvent) {
  Unit* cargo = nullptr;
  Unit* plane = loadedPlane(true, 8, 6, &cargo);
  watchDrop(plane, cargo);
  UnitTransporterAirplane* transporter = transporterOf(plane);
  transporter->startUnloadingCycle(plane, cargo, 9, 6);
  ASSERT_TRUE(transporter->isParachutePlaying());
  // This pointer is used again after the drop, which works because a finished parachute is taken
  // off the map but not destroyed.
  spine::CCSpineSkeletonNode* parachute = transporter->getParachuteNode();
  EXPECT_EQ(parachute->getParent(), map());
  EXPECT_EQ(parachute->getPosition(), map()->getTile(9, 6)->getPosition());
  EXPECT_FLOAT_EQ(parachute->getTimeScale(),
                  0.5f * dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed());
  // The drop plays on its own track; a check of track 0 alone would find nothing running.
  EXPECT_NE(parachute->getCurrent(UnitTransporterAirplane::kParachuteTrack), nullptr);
  EXPECT_EQ(parachute->getCurrent(0), nullptr);
  EXPECT_FALSE(cargo->isVisible()) << "still in the plane";
  EXPECT_EQ(cargo->getCurrentTile(), map()->getTile(9, 6));
  EXPECT_EQ(journal.count("event 63 p c 1"), 1);

  // Waits for the event alone, at most 400 frames, so that the cargo's state can be checked before
  // the animation has ended.
  for (int i = 0; i < 400 && shownOnTile() == 0; ++i) frame();
  ASSERT_EQ(shownOnTile(), 1) << "the parachute's event";
  EXPECT_TRUE(cargo->isVisible());
  EXPECT_FALSE(cargo->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
  ASSERT_TRUE(runUntilFinished(20.0f)) << "the end of the parachute animation ends the unloading";
  EXPECT_FALSE(transporter->isParachutePlaying());
  EXPECT_EQ(parachute->getParent(), nullptr);
  // Still one: the end of the animation must not announce a cargo that the event has already
  // shown.
  EXPECT_EQ(shownOnTile(), 1);
  EXPECT_EQ(journal.count("p 106 0"), 1);
  EXPECT_EQ(journal.count("c 104 0"), 1);
  EXPECT_TRUE(plane->getTransportComp()->getLoadedUnits().empty());
}

TEST_F(AirplaneDropTest, ASkipLandsTheCargoAtOnce) {
  Unit* cargo = nullptr;
  Unit* plane = loadedPlane(true, 8, 6, &cargo);
  watchDrop(plane, cargo);
  transporterOf(plane)->startUnloadingCycle(plane, cargo, 9, 6);
  // One frame lets the parachute get under way, so the skip interrupts a running drop. Everything
  // after the skip is checked without another frame.
  frame();
  ASSERT_TRUE(transporterOf(plane)->isParachutePlaying());
  plane->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  EXPECT_FALSE(transporterOf(plane)->isParachutePlaying());
  EXPECT_EQ(transporterOf(plane)->getParachuteNode()->getParent(), nullptr);
  EXPECT_TRUE(cargo->isVisible());
  EXPECT_EQ(shownOnTile(), 1);
  EXPECT_EQ(finished(), 1);
}

// Both ends are out of sight: the plane is hidden by fog and the target tile is fogged for the
// watching player. No parachute plays, yet each start and finish entry must appear exactly once,
// as the game logic depends on them and not on the picture.
TEST_F(AirplaneDropTest, ADropNobodySeesFinishesAtOnceWithEveryTaskAndEvent) {
  Unit* cargo = nullptr;
  Unit* plane = loadedPlane(true, 8, 6, &cargo);
  plane->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
  HexTile* target = map()->getTile(9, 6);
  // Sight on a tile is counted, so one call may not be enough; the assertion below catches a tile
  // still in sight after eight.
  for (int i = 0; i < 8 && !target->getHasFogOfWar(player(0), nullptr); ++i)
    target->setHasFogOfWar(player(0), true, false);
  ASSERT_TRUE(target->getHasFogOfWar(player(0), nullptr));
  watchDrop(plane, cargo);
  transporterOf(plane)->startUnloadingCycle(plane, cargo, 9, 6);
  EXPECT_FALSE(transporterOf(plane)->isParachutePlaying());
  for (const char* entry : {"p 105 0", "c 103 0", "event 63 p c 1", "p 106 0", "c 104 0", "event 64 p c 1"}) {
    EXPECT_EQ(journal.count(entry), 1) << entry;
  }
  EXPECT_EQ(cargo->getCurrentTile(), target);
}

TEST_F(AirplaneDropTest, WithoutAParachuteTheCargoStillArrives) {
  Unit* cargo = nullptr;
  Unit* plane = loadedPlane(true, 8, 6, &cargo);
  // Removed after loading and before the cycle starts, so the drop finds no animation to wait for.
  // No frame is run here: arrival and finish must happen inside startUnloadingCycle.
  transporterOf(plane)->deleteParachuteAnimation();
  watchDrop(plane, cargo);
  transporterOf(plane)->startUnloadingCycle(plane, cargo, 9, 6);
  EXPECT_EQ(finished(), 1) << "the recorder waits for this event";
  EXPECT_EQ(shownOnTile(), 1);
  EXPECT_TRUE(cargo->isVisible());
  EXPECT_FALSE(cargo->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
}

TEST_F(AirplaneDropTest, AParachuteWithoutEventStillShowsTheCargoAtItsEnd) {
  // The shipped parachute without its landing event, under the name the plane asks for.
  const std::string dir = battlefield::MapFixture::resourceDir() + "/gfx/";
  std::ifstream in(dir + "ParachuteTrooper.json");
  nlohmann::json skeleton = nlohmann::json::parse(in);
  // Without its events the animation still plays to its end, but nothing tells the transporter on
  // the way when to show the cargo.
  skeleton["animations"]["ParachuteTrooper"].erase("events");
  const std::string path = ::testing::TempDir() + "ParachuteSilent.json";
  std::ofstream(path) << skeleton.dump();
  // The altered skeleton takes the shipped name and keeps the shipped atlas. It is loaded before
  // the plane is created, so the plane picks it up like the usual one.
  ASSERT_NE(velmora::ResourceManager::sharedInstance()->loadSpineSkeleton("ParachuteTrooper.json", path,
                                                                          dir + "ParachuteTrooper.txt"),
            nullptr);
  Unit* cargo = nullptr;
  Unit* plane = loadedPlane(true, 8, 6, &cargo);
  watchDrop(plane, cargo);
  transporterOf(plane)->startUnloadingCycle(plane, cargo, 9, 6);
  ASSERT_TRUE(transporterOf(plane)->isParachutePlaying());
  ASSERT_TRUE(runUntilFinished(20.0f));
  EXPECT_EQ(shownOnTile(), 1);
  // Order matters: the end of the animation first puts the cargo in view on its tile and then
  // reports the finish, so whoever reacts to the finish finds the unit already shown.
  EXPECT_LT(journal.indexOf("event 120 c"), journal.indexOf("event 64 p c 1"));
  EXPECT_TRUE(cargo->isVisible());
  EXPECT_FALSE(cargo->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
  std::remove(path.c_str());
}

// The infantry at (5, 3) is three tiles from the plane at (2, 3), so the load has to wait for a
// walk. When the walk ends, the waiting cycle must resume by itself and take the unit aboard.
TEST_F(AirplaneDropTest, ALoadInWhichThePlaneWalksFirstContinuesAfterTheWalk) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  Unit* infantry = spawn(kInfantry, 0, 5, 3);
  ASSERT_GE(plane->getCurrentActionPoints(), 3);
  plane->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, plane, infantry));
  UnitTransporterAirplane* transporter = transporterOf(plane);
  ASSERT_TRUE(transporter->isWaitingForMove()) << "the fixture needs a walk";
  // Runs until the cycle ends, at most 200 frames; a cycle stuck after the walk uses them up and
  // fails the checks that follow.
  for (int i = 0; i < 200 && transporter->isLoading(); ++i) frame();
  EXPECT_FALSE(transporter->isWaitingForMove());
  EXPECT_FALSE(transporter->isLoading()) << "the cycle did not stay half-started";
  EXPECT_EQ(infantry->getTransportingUnit(), plane);
  EXPECT_EQ(plane->getTransportComp()->getLoadedUnits(), (std::vector<Unit*>{infantry}));
  // Any block put on the interface for the walk or the loading must be released again; a count
  // left above 0 would show one that was not.
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

}  // namespace
}  // namespace airtest
