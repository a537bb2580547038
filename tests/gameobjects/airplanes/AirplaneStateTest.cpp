/*
 * Exercises the component that keeps a plane's landed flag and turns left, together with what
 * depends on them: the layer, the warnings, the mark for self-destruction, the search for a
 * landing tile and the saved state. Planes are driven by tasks sent to them and by messages for
 * turns, captures and losses, which are drained before results are read. The turn counter links
 * most of this: 0 is the last turn, and a plane with a positive maximum is marked when it falls
 * below 0. The journal must be watching a plane before the step whose answer a test wants to
 * count.
 */
#include <algorithm>

#include "AirWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/visual/AirplaneAnimation.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"

namespace airtest {
namespace {

class AirplaneStateTest : public AirWorld {
 protected:
  // A map tile whose distance to the nearer landing tile of the airfield at (1, 3) is d.
  std::pair<int, int> fromLandingTiles(int d) const {
    for (int x = 0; x < map()->getMapWidth(); ++x) {
      for (int y = 0; y < map()->getMapHeight(); ++y) {
        if (std::min(PathFinder::getDistance(x, y, 1, 3), PathFinder::getDistance(x, y, 2, 3)) == d) return {x, y};
      }
    }
    // No tile has that distance. The caller has to test for the negative coordinates before it
    // places a unit.
    return {-1, -1};
  }
  // The numbers of the warning tasks and of the landing task all begin with 12, so a search for
  // "plane 12" finds the answer of a warning check whether it switches the warning on or off.
  void watchWarnings(Unit* unit) {
    journal.watch(unit, "plane", {TASK_AIRPLANE_WARNING_ON, TASK_AIRPLANE_WARNING_OFF, TASK_AIRPLANE_LAND});
  }
};

TEST_F(AirplaneStateTest, LayersFollowLandingAndTakeOff) {
  spawn(kAirfield, 0, 1, 3);
  Unit* landed = spawn(kFighter, 0, 2, 3);
  Unit* flying = spawn(kFighter, 0, 6, 6);
  EXPECT_TRUE(landed->getAirplaneComp()->isLanded()) << "placed on an airfield tile";
  EXPECT_EQ(landed->getLayer(), AirplaneComponent::kLandedLayer);
  EXPECT_FALSE(flying->getAirplaneComp()->isLanded());
  EXPECT_EQ(flying->getLayer(), AirplaneComponent::kFlyingLayer);
  landed->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF, 0, 0));
  // The plain numbers pin the values behind the constants used above, 12 in the air and 10 on the
  // ground, so a change to either constant shows up here.
  EXPECT_EQ(landed->getLayer(), 12);
  landed->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
  EXPECT_EQ(landed->getLayer(), 10);
  EXPECT_TRUE(landed->getAirplaneComp()->isLanded());
  EXPECT_EQ(landed->getAirplaneComp()->getMaxTurns(), 12) << "the movement record's fuel capacity";
  EXPECT_EQ(landed->getAirplaneComp()->getTurnsLeft(), 12);
}

TEST_F(AirplaneStateTest, TurnStartCountsOnlyFreeFlightsOfHumanPlayers) {
  spawn(kAirfield, 0, 1, 3);
  Unit* flying = flyingFighter(0, 8, 6);
  Unit* landed = spawn(kFighter, 0, 2, 3);
  Unit* carried = flyingFighter(0, 9, 6);
  Unit* carrier = spawn(kTank, 0, 10, 6);
  Unit* enemy = flyingFighter(1, 12, 6);
  // Starting all of them at 5 keeps the outcomes apart: 4 means counted, 5 means left alone and 12
  // means refilled.
  for (Unit* u : {flying, landed, carried, enemy}) u->getAirplaneComp()->setTurnsLeft(5);
  // The carrier is set directly and the plane stays where it is in the air, so being carried is
  // the one thing that exempts it from the count.
  carried->setTransportingUnit(carrier);
  startTurn(0);
  EXPECT_EQ(flying->getAirplaneComp()->getTurnsLeft(), 4);
  EXPECT_EQ(landed->getAirplaneComp()->getTurnsLeft(), 5);
  EXPECT_EQ(carried->getAirplaneComp()->getTurnsLeft(), 5);
  EXPECT_EQ(enemy->getAirplaneComp()->getTurnsLeft(), 5) << "another player's turn";
  carried->setTransportingUnit(nullptr);

  // The same plane kept its 5 turns during the other player's turn start. Its own turn start would
  // take it to 4, but for a computer player it fills the counter up to the maximum.
  player(1)->setIsAI(true);
  startTurn(1);
  EXPECT_EQ(enemy->getAirplaneComp()->getTurnsLeft(), 12) << "a computer player's plane is refilled";
}

TEST_F(AirplaneStateTest, ResumedGamesAndRoundZeroKeepTheTurns) {
  Unit* flying = flyingFighter(0, 8, 6);
  flying->getAirplaneComp()->setTurnsLeft(5);
  // Each pair meets one condition alone: a resumed game in round 1, then a fresh turn start in
  // round 0. The message is built by hand because startTurn takes nothing but a player index.
  for (const auto& [resumed, round] : {std::pair<int, int>{1, 1}, {0, 0}}) {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, resumed, round, player(0)));
    drainEvents();
    EXPECT_EQ(flying->getAirplaneComp()->getTurnsLeft(), 5) << resumed << " " << round;
  }
}

TEST_F(AirplaneStateTest, LastTurnWarnsAndRunningDryMarksForSelfDestruction) {
  spawn(kAirfield, 0, 1, 3);
  Unit* near = flyingFighter(0, 3, 3);
  watchWarnings(near);
  // Called directly: the turn start also refreshes the unit's values, which runs a warning check
  // of its own before the count.
  near->getAirplaneComp()->setTurnsLeft(1);
  near->getAirplaneComp()->reduceTurnsLeft(1);
  EXPECT_EQ(near->getAirplaneComp()->getTurnsLeft(), 0);
  EXPECT_EQ(journal.count("plane 121 0"), 1) << "turns 0 warns even next to an airfield";
  EXPECT_FALSE(player(0)->checkForAtleastOneSelfDestroy());

  // The warning of the first step is cleared so that the count below covers the second step alone.
  journal.entries.clear();
  // A maximum of 3 differs from the fighter's usual 12, so the refill at the end shows that it
  // fills to the component's current maximum.
  near->getAirplaneComp()->setMaxTurns(3);
  near->getAirplaneComp()->reduceTurnsLeft(1);
  // The step from 0 to -1 is the one that marks the plane with its player, and the mark takes the
  // place of a further warning.
  EXPECT_EQ(near->getAirplaneComp()->getTurnsLeft(), -1);
  EXPECT_TRUE(player(0)->checkForAtleastOneSelfDestroy());
  EXPECT_EQ(journal.count("plane 121 0"), 0) << "a marked plane gets no warning";

  near->getAirplaneComp()->fillTurnsLeft();
  EXPECT_FALSE(player(0)->checkForAtleastOneSelfDestroy()) << "a refill lifts the mark";
  EXPECT_EQ(near->getAirplaneComp()->getTurnsLeft(), 3);
}

// With a maximum of 0 the turn start counts from 0 to -1, which would mark an ordinary plane but
// not this one. With a maximum of -1 the turn start sets the counter to that maximum instead of
// counting on to -2.
TEST_F(AirplaneStateTest, MaximumZeroIsNeverMarkedAndNegativeIsUnlimited) {
  Unit* plane = flyingFighter(0, 8, 6);
  AirplaneComponent* state = plane->getAirplaneComp();
  state->setMaxTurns(0);
  state->setTurnsLeft(0);
  startTurn(0);
  EXPECT_EQ(state->getTurnsLeft(), -1);
  EXPECT_FALSE(player(0)->checkForAtleastOneSelfDestroy());
  state->setMaxTurns(-1);
  startTurn(0);
  EXPECT_EQ(state->getTurnsLeft(), -1) << "unlimited planes are refilled to their maximum";
  EXPECT_FALSE(player(0)->checkForAtleastOneSelfDestroy());
}

TEST_F(AirplaneStateTest, ShouldWarnComparesTheFreeLandingDistanceWithTheLastTurnsReach) {
  // Fixes the reach of one turn at 4, so the numbers in the cases do not depend on the fighter's
  // own data.
  dunefront::sUnitData[kFighter].maxActionPoints = 4;
  spawn(kAirfield, 0, 1, 3);
  struct Case {
    int distance;
    int turns;
    bool warn;
  };
  // D is the distance + 1: 6 - 2 >= 1 x 4 warns, 5 - 2 does not; two turns never warn.
  for (const Case& c : {Case{5, 1, true}, Case{4, 1, false}, Case{5, 2, false}, Case{5, -1, false}}) {
    const auto [x, y] = fromLandingTiles(c.distance);
    ASSERT_GE(x, 0);
    Unit* plane = flyingFighter(0, x, y);
    // For the last case the comparison of distances alone would be met, as 6 - 2 >= -1 x 4. A
    // negative count therefore has to be ruled out separately.
    plane->getAirplaneComp()->setTurnsLeft(c.turns);
    EXPECT_EQ(plane->getAirplaneComp()->calculateNearestFriendlyAirfieldDistance(nullptr), c.distance + 1);
    EXPECT_EQ(plane->getAirplaneComp()->shouldWarn(), c.warn) << c.distance << " " << c.turns;
    // Distance 5 comes up three times and yields the same tile each time, so the plane must leave
    // it before the next one is placed there.
    lift(plane);
  }
}

TEST_F(AirplaneStateTest, WithoutAirfieldNothingWarnsAndTheDistanceIs501) {
  Unit* plane = flyingFighter(0, 8, 6);
  AirplaneComponent* state = plane->getAirplaneComp();
  // At 0 turns a plane warns even beside an airfield, yet without any base it does not: the
  // missing base takes precedence over the count and over the distance of 501. isPointOfNoReturn
  // still answers true, so the two methods cannot stand in for each other.
  state->setTurnsLeft(0);
  EXPECT_EQ(state->calculateNearestFriendlyAirfield(nullptr, false), nullptr);
  EXPECT_FALSE(state->shouldWarn());
  EXPECT_EQ(state->calculateNearestFriendlyAirfieldDistance(nullptr), 501);
  EXPECT_TRUE(state->isPointOfNoReturn());
}

TEST_F(AirplaneStateTest, OccupiedLandingTilesAndThePlanesOwnTile) {
  Unit* airfield = spawn(kAirfield, 0, 1, 3);  // stands on the west landing tile itself
  HexTile* west = map()->getTile(1, 3);
  HexTile* east = map()->getTile(2, 3);
  ASSERT_TRUE(west->hasUnit(airfield));
  Unit* plane = flyingFighter(0, 2, 3);
  AirplaneComponent* state = plane->getAirplaneComp();
  ASSERT_TRUE(east->hasUnit(plane));
  // The two searches treat the plane's own tile differently. The distance counts it as occupied
  // and, with the airfield on the other tile, finds nothing; the free-only search makes an
  // exception for the plane itself and returns east.
  EXPECT_EQ(state->calculateNearestFriendlyAirfieldDistance(nullptr), 501)
      << "both landing tiles have a living unit, the plane's own included";
  EXPECT_EQ(state->calculateNearestFriendlyAirfield(nullptr, true), east) << "the free-only search keeps its own tile";
  // The first argument replaces the plane's position as the starting point. Seen from (0, 3) the
  // west tile is nearer, but the airfield stands on it, so the free-only search moves on to east,
  // while the search that ignores occupants returns west.
  EXPECT_EQ(state->calculateNearestFriendlyAirfield(map()->getTile(0, 3), true), east) << "west is taken";
  EXPECT_EQ(state->calculateNearestFriendlyAirfield(map()->getTile(0, 3), false), west);

  // Moving the plane by hand takes all three steps: off the old tile, the new position, onto the
  // new tile. Otherwise its coordinates and the units listed on the tiles would disagree.
  lift(plane);
  plane->setMapPosition(5, 3);
  map()->getTile(5, 3)->addUnit(plane);
  // East is free now that the plane has left it. The plane is three tiles away, which gives 4.
  EXPECT_EQ(state->calculateNearestFriendlyAirfieldDistance(nullptr), PathFinder::getDistance(5, 3, 2, 3) + 1);
  Unit* blocker = spawn(kInfantry, 0, 2, 3);
  ASSERT_TRUE(east->hasUnit(blocker));
  EXPECT_EQ(state->calculateNearestFriendlyAirfield(nullptr, true), nullptr);
  EXPECT_EQ(state->calculateNearestFriendlyAirfield(nullptr, false), east);
}

TEST_F(AirplaneStateTest, AMoveEndingAloneOnAFriendlyAirfieldLands) {
  spawn(kAirfield, 0, 1, 3);
  Unit* alone = flyingFighter(0, 2, 3);
  watchWarnings(alone);
  alone->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_FINISHED, 0, 0));
  EXPECT_EQ(journal.count("plane 123 0"), 1);
  EXPECT_TRUE(alone->getAirplaneComp()->isLanded());
  EXPECT_EQ(alone->getLayer(), 10);

  // The next plane is watched under the same name, so the old watch and its entries must go first
  // or the landing of the first plane would be counted again.
  journal.detach();
  journal.entries.clear();
  Unit* shared = flyingFighter(0, 1, 3);
  spawn(kInfantry, 0, 1, 3);
  watchWarnings(shared);
  shared->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_FINISHED, 0, 0));
  EXPECT_EQ(journal.count("plane 123 0"), 0);
  EXPECT_FALSE(shared->getAirplaneComp()->isLanded());
  // Landing and the warning check are alternatives at the end of a move, so exactly one entry is
  // expected here, and it is not the landing.
  EXPECT_EQ(journal.startingWith("plane 12").size(), 1u) << "the warning check ran instead";

  journal.entries.clear();
  // This variable holds the other player's plane, on a tile that is no airfield, so the end of its
  // move must not land it.
  Unit* enemyField = flyingFighter(1, 6, 6);
  watchWarnings(enemyField);
  enemyField->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_FINISHED, 0, 0));
  EXPECT_FALSE(enemyField->getAirplaneComp()->isLanded()) << "no airfield tile";
}

TEST_F(AirplaneStateTest, MovementStartOnAnAirfieldTakesOff) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  ASSERT_TRUE(plane->getAirplaneComp()->isLanded());
  // Only the start task is sent and no path is set, so the take-off is tied to the task and not to
  // an actual change of tile.
  plane->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_STARTED, 0, 0));
  EXPECT_FALSE(plane->getAirplaneComp()->isLanded());
  EXPECT_EQ(plane->getLayer(), 12);
}

TEST_F(AirplaneStateTest, CapturedLostAndDestroyedAirfieldsUpdateEveryList) {
  Unit* field = spawn(kEnemyAirfield, 1, 1, 3);
  ASSERT_FALSE(field->getSupplyComp()->getLandingTiles().empty());
  Unit* planeA = flyingFighter(0, 6, 6);
  Unit* planeB = flyingFighter(0, 7, 6);
  const auto listOf = [](Unit* plane) { return plane->getAirplaneComp()->getAvailableAirfields(); };
  // Acts out a finished capture. The message names no capturing unit, so the new owner has to be
  // set on the field before it is sent.
  const auto captured = [this, field](int playerIndex) {
    field->setPlayer(player(playerIndex));
    GameEventDispatcher::sharedInstance()->sendMessage(
        UnitInteractionMessage(EVENT_CAPTURE_FINISHED, nullptr, field, 0));
    drainEvents();
  };
  for (Unit* plane : {planeA, planeB}) EXPECT_TRUE(listOf(plane).empty());
  captured(0);
  for (Unit* plane : {planeA, planeB}) EXPECT_EQ(listOf(plane), (std::vector<Unit*>{field}));
  // A capture repeated for the same owner must not add the field a second time.
  captured(0);
  EXPECT_EQ(listOf(planeA).size(), 1u) << "listed once";
  captured(1);
  for (Unit* plane : {planeA, planeB}) EXPECT_TRUE(listOf(plane).empty());

  // A base destroyed in combat must not stay behind in the lists, where it would be read freed.
  captured(0);
  // Only the message reports the loss; the test does not take the field off the map itself. The
  // lists must therefore be cleaned because of the message, and the search that follows must not
  // rely on the field having vanished.
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, field));
  drainEvents();
  for (Unit* plane : {planeA, planeB}) EXPECT_TRUE(listOf(plane).empty());
  EXPECT_EQ(planeA->getAirplaneComp()->calculateNearestFriendlyAirfield(nullptr, false), nullptr)
      << "nor does a later search bring it back";
}

TEST_F(AirplaneStateTest, SnapshotCarriesTurnsAndLandedStateBack) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  AirplaneComponent* state = plane->getAirplaneComp();
  state->setTurnsLeft(7);
  SerializableUnit snapshot;
  plane->scheduleTask(UnitSorageTaskData(TASK_SAVE_UNIT_STATE, &snapshot));
  EXPECT_EQ(snapshot.airplaneTurnsLeft, 7);
  EXPECT_EQ(snapshot.airplaneLanded, 1);

  // Both values differ from the plane's present state of 7 turns and landed, so a load that does
  // nothing cannot pass.
  snapshot.airplaneTurnsLeft = 2;
  snapshot.airplaneLanded = 0;
  plane->scheduleTask(UnitSorageTaskData(TASK_LOAD_UNIT_STATE, &snapshot));
  EXPECT_EQ(state->getTurnsLeft(), 2);
  EXPECT_FALSE(state->isLanded());
  EXPECT_EQ(plane->getLayer(), 12);
  auto* animation = dynamic_cast<AirplaneAnimation*>(plane->getObjectComponent("airplane_animation"));
  ASSERT_NE(animation, nullptr);
  const cocos2d::Node* drawable = plane->getPrimaryDrawable()->getDrawable();
  // No frame has passed since the load, so the flying height, half the content height plus 16,
  // must be set at once and not reached through a take-off.
  EXPECT_FLOAT_EQ(drawable->getPositionY(), drawable->getContentSize().height / 2 + 16) << "flying, without animation";
}

TEST_F(AirplaneStateTest, ReplayedMovesRunNoWarningCheck) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = flyingFighter(0, 8, 6);
  watchWarnings(plane);
  // The recorder is shared by the whole program, so the flag has to be reset further down or later
  // tests would run as replays.
  ActionRecorder::sharedInstance()->setReplaying(true);
  for (TaskIdentifier task : {TASK_ENTERED_TILE, OBJECT_TASK_MOVEMENT_FINISHED, OBJECT_TASK_CHANGE_VALUES}) {
    plane->scheduleTask(TaskData(task, 0, 0));
  }
  EXPECT_TRUE(journal.startingWith("plane").empty());
  ActionRecorder::sharedInstance()->setReplaying(false);
  // The same task does bring an entry once the replay is over. This shows that the silence before
  // came from the flag and not from a journal that was not listening.
  plane->scheduleTask(TaskData(TASK_ENTERED_TILE, 0, 0));
  EXPECT_EQ(journal.startingWith("plane 12").size(), 1u);
}

}  // namespace
}  // namespace airtest
