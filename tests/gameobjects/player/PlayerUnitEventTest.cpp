// The player's reactions to the unit, combat and movement events, one group of rows at a time,
// on real units of level 90001 that see through their sight component.
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PlayerWorld.h"
#include "ShippedTemplates.h"
#include "TaskProbe.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace {

using namespace shipped;

// Places units on a map, sends the message that follows a game action, and checks what the players
// keep: their own active units, the enemy units they have listed, and the tiles they see. Reports
// of a sighting are a separate result, recorded as events that are sent at once or queued until
// drainEvents. Because the messages are sent by hand, a test must first put the units into the
// state the action would leave behind, such as a new owner, a new tile or zero health. Replay mode
// is switched on the shared recorder, so tests that turn it on also turn it off.
class PlayerUnitEventTest : public playertest::PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 2; ++i) player(i)->setCurrentMap(map());
    // State 1 is a running game. In state 0 a created enemy is still listed but no sighting is
    // reported, so tests that count sightings depend on this value.
    context()->setInt("game.state", 1);
    listen({EVENT_UNIT_SIGHTED, EVENT_CUTSCENE_STOPPED});
  }

  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  static void unitEvent(GameEvent event, Unit* unit, int arg1 = 0) { send(UnitMessage(event, arg1, 0, unit)); }
  // For captures and loadings, meta 1 stands for a finished action and 0 for one that did not
  // complete.
  static void interaction(GameEvent event, Unit* active, Unit* passive, int meta) {
    send(UnitInteractionMessage(event, active, passive, meta));
  }
  static void replaying(bool on) { ActionRecorder::sharedInstance()->setReplaying(on); }
  static bool holds(Player* p, Unit* u) {
    // Held in a local so that begin and end come from the same vector.
    const std::vector<Unit*> units = p->getActiveUnits();
    return std::find(units.begin(), units.end(), u) != units.end();
  }
  size_t sightings() const { return seen(EVENT_UNIT_SIGHTED).size(); }
  // The sightings reported by the units of one side (the other side may report its own).
  std::vector<playertest::SeenEvent> sightingsOf(Player* side) const {
    std::vector<playertest::SeenEvent> found;
    for (const playertest::SeenEvent& e : seen(EVENT_UNIT_SIGHTED)) {
      // A recorded event may carry no active unit, so the pointer is tested before its owner is
      // read.
      if (e.active && e.active->getPlayer() == side) found.push_back(e);
    }
    return found;
  }
};

TEST_F(PlayerUnitEventTest, CreatedOwnUnitIsAttachedAndReportsWhatItSees) {
  Unit* enemy = makeUnit(kTank, 1, 8, 6);
  Unit* scout = makeNewUnit(kSpotter, 0, 6, 6);
  TaskProbe probe(scout, {TASK_ENEMY_MET});
  // The message does the joining: it adds the scout to its owner's units, hangs its context below
  // the owner's, and refreshes what that side sees.
  send(UnitMessage(EVENT_UNIT_CREATED, 6, 6, scout));
  EXPECT_TRUE(holds(player(0), scout));
  EXPECT_EQ(scout->getContext()->getParentContext(), player(0)->getContext());
  EXPECT_TRUE(player(0)->canSeeTile(map()->getTile(7, 6)));
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));
  EXPECT_EQ(probe.count(TASK_ENEMY_MET), 1);
  ASSERT_EQ(sightings(), 1u) << "sent at once";
  // In a sighting the active unit is the one that sees and the passive unit the one seen.
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].active, scout);
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].passive, enemy);
  EXPECT_FALSE(holds(player(1), scout));
}

TEST_F(PlayerUnitEventTest, CreatedEnemyIsListedAndSightedOnlyInAGameOutsideAReplay) {
  Unit* viewer = makeSeeingUnit(kSpotter, 0, 6, 6);
  // Listing the enemy does not depend on state or replay; reporting it needs state 1 and no
  // replay.
  const struct {
    const char* name;
    int state;
    bool replay;
    size_t sightings;
  } cases[] = {{"running game", 1, false, 1}, {"before the start", 0, false, 0}, {"replay", 1, true, 0}};
  int x = 7;
  for (const auto& c : cases) {
    events_.clear();
    context()->setInt("game.state", c.state);
    replaying(c.replay);
    // Enemies from earlier passes stay on the map, so each pass takes the next column: 7, 8, then
    // 9.
    Unit* enemy = makeNewUnit(kTank, 1, x++, 6);
    send(UnitMessage(EVENT_UNIT_CREATED, enemy->getMapPositionX(), 6, enemy));
    EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy)) << c.name;
    // Filtered by side because the new tank may itself see the spotter and report it for player 1.
    EXPECT_EQ(sightingsOf(player(0)).size(), c.sightings) << c.name;
    if (c.sightings) {
      EXPECT_EQ(sightingsOf(player(0))[0].active, viewer) << c.name;
      EXPECT_EQ(sightingsOf(player(0))[0].passive, enemy) << c.name;
    }
  }
  replaying(false);
  // Judged for the side on turn: on its own turn the enemy's tile is clear for it.
  setActivePlayer(player(1));
  Unit* distant = makeNewUnit(kTank, 1, 15, 11);
  send(UnitMessage(EVENT_UNIT_CREATED, 15, 11, distant));
  EXPECT_FALSE(player(0)->canSeeTile(distant->getCurrentTile()));
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(distant)) << "listed even on a tile this side does not see";
}

TEST_F(PlayerUnitEventTest, TransporterCreatedWithCargo) {
  Unit* viewer = makeSeeingUnit(kSpotter, 0, 6, 6);
  Unit* own = makeNewUnit(kTransporter, 0, 4, 4);
  // Cargo stands on no tile, hence the position -1, -1.
  Unit* cargo = makeNewUnit(kInfantry, 0, -1, -1);
  // One message carries the transporter and its cargo, and both must join their owner.
  send(UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, own, {cargo}, 4, 4));
  EXPECT_TRUE(holds(player(0), own));
  EXPECT_TRUE(holds(player(0), cargo));
  EXPECT_EQ(cargo->getContext()->getParentContext(), player(0)->getContext());

  // Another side's transporter with its cargo is seen like a single created unit.
  Unit* enemy = makeNewUnit(kTransporter, 1, 7, 7);
  Unit* enemyCargo = makeNewUnit(kInfantry, 1, -1, -1);
  send(UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, enemy, {enemyCargo}, 7, 7));
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));
  // One sighting for the whole message, naming the transporter; the cargo inside gets no report of
  // its own.
  ASSERT_EQ(sightingsOf(player(0)).size(), 1u);
  EXPECT_EQ(sightingsOf(player(0))[0].active, viewer);
  EXPECT_EQ(sightingsOf(player(0))[0].passive, enemy);
  EXPECT_FALSE(holds(player(0), enemyCargo));
  EXPECT_TRUE(holds(player(1), enemy));
  EXPECT_TRUE(holds(player(1), enemyCargo));
}

TEST_F(PlayerUnitEventTest, UnitCreatedByAnOccupiedBunkerJoinsWithTheBunker) {
  Unit* enemy = makeUnit(kTank, 1, 10, 4);
  // Starts without an owner, with its context below the map's, as an empty bunker does.
  Unit* bunker = makeUnit(kMgNest, -1, 9, 4);
  bunker->getContext()->setParentContext(map()->getContext());
  Unit* infantry = makeNewUnit(kInfantry, 0, -1, -1);
  // The owner is set before the message because the handler finds the bunker already belonging to
  // its occupant's side.
  bunker->setPlayer(player(0));
  giveSight(bunker);
  // The new infantry is the active unit and the bunker the passive one. The infantry has no tile,
  // so the sight of the tank next to the bunker comes from the bunker.
  interaction(EVENT_UNIT_CREATED_BY_UNIT, infantry, bunker, 1);
  EXPECT_TRUE(holds(player(0), infantry));
  EXPECT_TRUE(holds(player(0), bunker));
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));
}

TEST_F(PlayerUnitEventTest, KillsAreCountedOnceByEveryOtherSideAndNeverInAReplay) {
  // A third side shows that a loss counts as a kill for more than the direct opponent. It has to
  // be added to the player list by hand.
  battlefield::TestPlayer* third = battlefield::TestPlayer::create(2, 2);
  third->getContext()->setParentContext(context());
  dynamic_cast<CCPlayerList*>(context()->get("player.list"))->addPlayer(third);
  makeSeeingUnit(kSpotter, 1, 9, 6);
  // A replay suppresses both counters. Watching, set on the victim's owner, suppresses just the
  // owner's loss count, and the other sides still get their kill.
  const struct {
    const char* name;
    bool replay;
    bool watching;
    int kills;
    int died;
  } cases[] = {{"played", false, false, 1, 1}, {"replayed", true, false, 0, 0}, {"watched", false, true, 1, 0}};
  int y = 5;
  for (const auto& c : cases) {
    Unit* victim = makeSeeingUnit(kTank, 0, 8, y++);
    player(1)->updateVisibleTilesAndEnemyUnits();
    // The third side owns no units here, so the victim is put on its list explicitly, to show
    // below whether the destruction takes it off.
    third->addEnemyUnitIfVisible(victim);
    ASSERT_TRUE(player(1)->canSeeEnemyUnit(victim)) << c.name;
    // The counters run on from one case to the next, so the checks compare differences.
    const int kills1 = player(1)->getKills();
    const int kills2 = third->getKills();
    const int died = player(0)->getDiedUnitsCount();
    replaying(c.replay);
    player(0)->setWatching(c.watching);
    unitEvent(EVENT_UNIT_DESTROYED, victim);
    replaying(false);
    player(0)->setWatching(false);
    // The owner drops the unit even in a replay, whereas the other sides keep it listed then, as
    // the checks further down show.
    EXPECT_FALSE(holds(player(0), victim)) << c.name;
    EXPECT_EQ(player(1)->getKills() - kills1, c.kills) << c.name;
    EXPECT_EQ(third->getKills() - kills2, c.kills) << c.name;
    EXPECT_EQ(player(1)->canSeeEnemyUnit(victim), c.replay) << c.name;
    EXPECT_EQ(third->canSeeEnemyUnit(victim), c.replay) << c.name;
    EXPECT_EQ(player(0)->getDiedUnitsCount() - died, c.died) << c.name;
    EXPECT_EQ(player(0)->getKills(), 0) << "an own loss is no kill";
  }
  const int kills = player(1)->getKills();
  unitEvent(EVENT_UNIT_DESTROYED, makeUnit(kCapturable, -1, 9, 5));
  EXPECT_EQ(player(1)->getKills(), kills) << "a neutral building is nobody's loss";
}

TEST_F(PlayerUnitEventTest, RemovedUnitLeavesItsSideAndTheOthersList) {
  makeSeeingUnit(kSpotter, 1, 9, 6);
  Unit* unit = makeSeeingUnit(kTank, 0, 8, 6);
  player(1)->updateVisibleTilesAndEnemyUnits();
  ASSERT_TRUE(player(1)->canSeeEnemyUnit(unit));
  // Removal clears the same lists as destruction and takes the unit off its parent node, but
  // counts neither a kill nor a loss.
  unitEvent(EVENT_UNIT_REMOVED, unit);
  EXPECT_FALSE(holds(player(0), unit));
  EXPECT_EQ(unit->getParent(), nullptr);
  EXPECT_FALSE(player(1)->canSeeEnemyUnit(unit));
  EXPECT_EQ(player(1)->getKills(), 0);
  EXPECT_EQ(player(0)->getDiedUnitsCount(), 0);
}

TEST_F(PlayerUnitEventTest, AttackerFromOutOfSightIsListedAndReported) {
  Unit* target = makeSeeingUnit(kInfantry, 0, 3, 6);
  Unit* attacker = makeSeeingUnit(kTank, 1, 8, 6);
  // During its own attack the attacker's tile is clear for the side on turn.
  setActivePlayer(player(1));
  // Guards the setup: if the attacker's tile were already seen, the combat would not show how an
  // unseen attacker gets listed.
  ASSERT_FALSE(player(0)->canSeeTile(attacker->getCurrentTile()));
  TaskProbe targetProbe(target, {TASK_ENEMY_MET});

  // The target gets its task immediately, while the sighting event waits in the queue.
  interaction(EVENT_COMBAT_FINISHED, attacker, target, 0);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(attacker));
  EXPECT_EQ(targetProbe.count(TASK_ENEMY_MET), 1);
  EXPECT_EQ(sightings(), 0u) << "queued";
  drainEvents();
  ASSERT_EQ(sightings(), 1u);
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].active, target);
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].passive, attacker);
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].meta, 1);
  interaction(EVENT_COMBAT_FINISHED, attacker, target, 0);
  drainEvents();
  EXPECT_EQ(sightings(), 1u) << "an attacker already listed is not reported again";

  // A destroyed target cannot report; the first own unit seeing the attacker's tile does.
  events_.clear();
  // Taken off the list so that the next combat is a first contact again; a listed attacker would
  // produce no report.
  player(0)->removeFromVisibleEnemyUnits(attacker);
  target->setCurrentHealth(0, false);
  // The attacker is still listed although nobody can report it. The report through another unit is
  // sent at once, so no drain is needed before counting.
  interaction(EVENT_COMBAT_FINISHED, attacker, target, 0);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(attacker));
  EXPECT_EQ(sightings(), 0u) << "no own unit sees the attacker";
  player(0)->removeFromVisibleEnemyUnits(attacker);
  // Two columns from the attacker's tile at 8, 6, close enough to have it in sight and report in
  // the target's place.
  Unit* watcher = makeSeeingUnit(kSpotter, 0, 6, 6);
  interaction(EVENT_COMBAT_FINISHED, attacker, target, 0);
  ASSERT_EQ(sightings(), 1u);
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].active, watcher);

  // A dead attacker is not listed.
  player(0)->removeFromVisibleEnemyUnits(attacker);
  attacker->setCurrentHealth(0, false);
  interaction(EVENT_COMBAT_FINISHED, attacker, target, 0);
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(attacker));
}

TEST_F(PlayerUnitEventTest, AreaAttackerIsReportedToEveryImpactedUnit) {
  Unit* hit = makeSeeingUnit(kInfantry, 0, 3, 6);
  Unit* killed = makeSeeingUnit(kInfantry, 0, 3, 7);
  Unit* watcher = makeSeeingUnit(kSpotter, 0, 5, 6);
  // Zero health sends this unit down the path of a dead target, where another unit that sees the
  // attacker reports for it.
  killed->setCurrentHealth(0, false);
  Unit* attacker = makeSeeingUnit(kTank, 1, 9, 6);
  setActivePlayer(player(1));
  TaskProbe probe(hit, {TASK_ENEMY_MET});
  send(AoeCombatMessage(EVENT_AOE_COMBAT_FINISHED, attacker, {hit, killed}, nullptr));
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(attacker));
  EXPECT_EQ(probe.count(TASK_ENEMY_MET), 1);
  // The order follows from the two paths: the watcher's report is sent immediately and comes
  // first, although the surviving unit precedes the dead one in the list. That unit's report is
  // queued and arrives with the drain.
  ASSERT_EQ(sightings(), 1u) << "the dead unit's report goes at once";
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].active, watcher);
  drainEvents();
  ASSERT_EQ(sightings(), 2u);
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[1].active, hit);
  // Meta is 0 for an area attack, where the single combat above carries 1.
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[1].meta, 0);
  // With no impacted units there is nobody to report for, and the count stays at 2.
  send(AoeCombatMessage(EVENT_AOE_COMBAT_FINISHED, attacker, {}, nullptr));
  EXPECT_EQ(sightings(), 2u);
}

TEST_F(PlayerUnitEventTest, MovingEnemiesEnterAndLeaveTheList) {
  Unit* viewer = makeSeeingUnit(kSpotter, 0, 6, 6);
  // Fills the visible tiles first, since the movement messages are judged against them.
  player(0)->updateVisibleTilesAndEnemyUnits();
  Unit* enemy = makeSeeingUnit(kTank, 1, 15, 6);
  // From nine columns away to three, which is within the spotter's sight. The message after the
  // move is what updates the list.
  moveTo(enemy, 9, 6);
  unitEvent(EVENT_UNIT_ENTERED_TILE, enemy);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));
  ASSERT_EQ(sightingsOf(player(0)).size(), 1u);
  EXPECT_EQ(sightingsOf(player(0))[0].active, viewer);
  moveTo(enemy, 15, 6);
  // The way out: the enemy's tile is no longer seen, so it is dropped.
  unitEvent(EVENT_UNIT_POSITION_CHANGED, enemy);
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(enemy));

  replaying(true);
  moveTo(enemy, 9, 6);
  unitEvent(EVENT_UNIT_ENTERED_TILE, enemy);
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(enemy)) << "nothing during a replay";
  replaying(false);

  // An own unit that moves looks around and refreshes.
  moveTo(enemy, 14, 9);
  // Forgets the sighting from the first approach, so the count at the end belongs to the viewer's
  // own move.
  events_.clear();
  // Brings the viewer to within three columns of the enemy at 14, 9, and ten columns away from the
  // tile at 1, 6.
  moveTo(viewer, 11, 8);
  unitEvent(EVENT_UNIT_ENTERED_TILE, viewer);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));
  EXPECT_TRUE(player(0)->canSeeTile(map()->getTile(12, 8)));
  EXPECT_FALSE(player(0)->canSeeTile(map()->getTile(1, 6))) << "the refresh drops what it no longer sees";
  EXPECT_EQ(sightingsOf(player(0)).size(), 1u);
}

TEST_F(PlayerUnitEventTest, CapturedBuildingChangesSides) {
  Unit* building = makeSeeingUnit(kCapturable, 0, 9, 5);
  Unit* captor = makeSeeingUnit(kInfantry, 1, 10, 5);
  // The handler needs both owners: the previous one to know which list to take the building from,
  // the new one to know where to add it. Both are set before the message, as after a real capture.
  building->setPlayer(player(1));
  building->setPreviousPlayer(player(0));
  // Meta 0 must leave the lists alone even though the building already names its new owner.
  interaction(EVENT_CAPTURE_FINISHED, captor, building, 0);
  EXPECT_TRUE(holds(player(0), building)) << "only a finished capture counts";
  interaction(EVENT_CAPTURE_FINISHED, captor, building, 1);
  EXPECT_FALSE(holds(player(0), building));
  EXPECT_TRUE(holds(player(1), building));
  EXPECT_EQ(building->getContext()->getParentContext(), player(1)->getContext());
}

TEST_F(PlayerUnitEventTest, ClearedBunkerLeavesItsPreviousSide) {
  Unit* bunker = makeSeeingUnit(kMgNest, 0, 9, 4);
  // With the owner gone, the previous player is the one link left to the list the bunker has to
  // leave.
  bunker->setPlayer(nullptr);
  bunker->setPreviousPlayer(player(0));
  interaction(EVENT_BUNKER_CLEARED, nullptr, bunker, 0);
  EXPECT_FALSE(holds(player(0), bunker));
  // Unlike a removed unit, which loses its parent node, the bunker just stops belonging to a side.
  EXPECT_EQ(bunker->getParent(), map()) << "the bunker stays on the map";
}

TEST_F(PlayerUnitEventTest, UnloadedEnemyIsListedOnlyOnASeenTile) {
  makeSeeingUnit(kSpotter, 0, 6, 6);
  player(0)->updateVisibleTilesAndEnemyUnits();
  // On the unloading side's turn, where both drop tiles are clear for it: only this side's own
  // sight decides.
  setActivePlayer(player(1));
  Unit* carrier = makeSeeingUnit(kTransporter, 1, 8, 6);
  // Stands near the far drop tile so that player 1 sees it while player 0 does not.
  makeSeeingUnit(kSpotter, 1, 15, 9);
  Unit* seenDrop = makeUnit(kInfantry, 1, 8, 7);
  Unit* unseenDrop = makeUnit(kInfantry, 1, 15, 10);
  // The first drop at 8, 7 is two columns from player 0's spotter, the second at 15, 10 is nine
  // away. Judging by the side on turn would list both.
  interaction(EVENT_UNLOADING_FINISHED, carrier, seenDrop, 1);
  interaction(EVENT_UNLOADING_FINISHED, carrier, unseenDrop, 1);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(seenDrop));
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(unseenDrop));
}

TEST_F(PlayerUnitEventTest, InfantryLeavingABunkerTakesTheSightWithIt) {
  Unit* enemy = makeUnit(kTank, 1, 11, 4);
  Unit* bunker = makeSeeingUnit(kMgNest, 0, 9, 4);
  Unit* infantry = makeSeeingUnit(kInfantry, 0, 10, 4);
  // The bunker is the active unit, the one that unloads, and the infantry the passive one. The
  // bunker leaves the side and its context returns below the map's, while the infantry next to the
  // tank keeps it in sight.
  interaction(EVENT_UNLOADING_FINISHED, bunker, infantry, 1);
  EXPECT_FALSE(holds(player(0), bunker));
  EXPECT_EQ(bunker->getContext()->getParentContext(), map()->getContext());
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));

  // Loading is the reverse step and puts the bunker back on the occupant's side.
  interaction(EVENT_LOADING_FINISHED, bunker, infantry, 1);
  EXPECT_TRUE(holds(player(0), bunker)) << "an occupied bunker joins its occupant's side";
}

TEST_F(PlayerUnitEventTest, LoadedEnemyLeavesTheList) {
  makeSeeingUnit(kSpotter, 0, 6, 6);
  Unit* enemy = makeUnit(kInfantry, 1, 7, 6);
  Unit* carrier = makeUnit(kTransporter, 1, 8, 6);
  // Listed by hand, and asserted, because the test is about leaving the list.
  ASSERT_TRUE(player(0)->addEnemyUnitIfVisible(enemy));
  interaction(EVENT_LOADING_FINISHED, carrier, enemy, 0);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy)) << "only a finished loading counts";
  // Once inside the carrier the infantry can no longer be seen on its own, although its tile is
  // still in sight.
  interaction(EVENT_LOADING_FINISHED, carrier, enemy, 1);
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(enemy));
}

TEST_F(PlayerUnitEventTest, CamouflageHidesAndUncamouflageReveals) {
  Unit* viewer = makeSeeingUnit(kSpotter, 0, 6, 6);
  player(0)->updateVisibleTilesAndEnemyUnits();
  Unit* enemy = makeUnit(kInfantry, 1, 7, 6);
  ASSERT_TRUE(player(0)->addEnemyUnitIfVisible(enemy));
  // The enemy has not moved and its tile is still seen; the camouflage alone takes it off the
  // list.
  unitEvent(EVENT_CAMOUFLAGE_CYCLE_FINISHED, enemy);
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(enemy));
  // Listed again and reported at once, without a drain, by the unit that sees it.
  unitEvent(EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, enemy);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));
  ASSERT_EQ(sightings(), 1u);
  EXPECT_EQ(seen(EVENT_UNIT_SIGHTED)[0].active, viewer);
  unitEvent(EVENT_CAMOUFLAGE_CYCLE_FINISHED, viewer);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy)) << "an own unit's camouflage changes nothing";
}

TEST_F(PlayerUnitEventTest, DeathFinishedEndsTheSelfDestructionOrForgetsTheEnemy) {
  Unit* own = makeSeeingUnit(kTank, 0, 6, 6);
  Unit* enemy = makeUnit(kInfantry, 1, 7, 6);
  ASSERT_TRUE(player(0)->addEnemyUnitIfVisible(enemy));
  // During a replay neither death has an effect: the enemy stays listed and no cutscene is closed.
  replaying(true);
  unitEvent(EVENT_UNIT_DEATH_FINISHED, enemy);
  unitEvent(EVENT_UNIT_DEATH_FINISHED, own);
  replaying(false);
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy));
  EXPECT_TRUE(seen(EVENT_CUTSCENE_STOPPED).empty());
  // Two players react to one message. Player 0 forgets the enemy, and player 1, its owner, has no
  // marked unit left and closes the cutscene.
  unitEvent(EVENT_UNIT_DEATH_FINISHED, enemy);
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(enemy));
  EXPECT_EQ(seen(EVENT_CUTSCENE_STOPPED).size(), 1u) << "closed by the enemy's side, whose list is empty";
  // Now player 0 is the owner with an empty list, which gives the second stop event. It also
  // refreshes its view, and the enemy, forgotten above but never taken off the map, is found and
  // listed again.
  unitEvent(EVENT_UNIT_DEATH_FINISHED, own);
  EXPECT_EQ(seen(EVENT_CUTSCENE_STOPPED).size(), 2u) << "the last self-destruction closes the cutscene";
  EXPECT_TRUE(player(0)->canSeeEnemyUnit(enemy)) << "refreshed";
}

TEST_F(PlayerUnitEventTest, SmokeFinishedRefreshes) {
  makeSeeingUnit(kSpotter, 0, 6, 6);
  // Placing a unit with sight does not fill the list of visible tiles; that takes a refresh, which
  // the smoke message triggers here.
  EXPECT_TRUE(player(0)->getVisibleTiles().empty());
  send(Message(EVENT_SMOKE_FINISHED, 0, 0));
  EXPECT_FALSE(player(0)->getVisibleTiles().empty());
}

}  // namespace
