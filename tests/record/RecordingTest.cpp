/*
 * Feeds game events to the recorder through the dispatcher and checks what it keeps of them. An
 * event that is accepted appends a record and may name an awaited event; until that one arrives,
 * most other events are taken as consequences of the running action and leave no record. The tests
 * therefore look at the list of records and at getAwaitedEvent() together, and send the finishing
 * events themselves, since they send bare messages and do not carry out the actions. A plain turn
 * start empties the list and ends any wait, which the table tests use to separate their rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "RecorderWorld.h"
#include "TestPlayer.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/BuildMessage.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/SandstormMessage.h"
#include "gameevents/SuppressMessage.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/TransformMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/units/Unit.h"

namespace {

class RecordingTest : public RecorderWorld {
 protected:
  void SetUp() override {
    RecorderWorld::SetUp();
    // A fatal failure in the base SetUp() only returns from that function, so it has to be asked
    // for here before the world is used.
    if (HasFatalFailure()) return;
    tank_ = makeUnit(kTank, 0, 3, 3);
    enemy_ = makeUnit(kEnemyTank, 1, 4, 3);
    ASSERT_NE(tank_, nullptr);
    ASSERT_NE(enemy_, nullptr);
    // In plain sight: the fog of a fresh map hides both.
    tank_->setHiddenState(0);
    enemy_->setHiddenState(0);
    // Comes last, because the turn start takes the snapshot and both tanks have to be in it.
    startTurn();
  }

  // The list must not be empty, so check that something was recorded before calling this.
  const RecordActionData& last() const { return recorder()->getActions().back(); }
  // Comparing the whole sequence shows a missing record, an extra one and a wrong order alike.
  std::vector<int> codes() const {
    std::vector<int> out;
    for (const RecordActionData& r : recorder()->getActions()) out.push_back(r.getActionType());
    return out;
  }

  Unit* tank_ = nullptr;
  Unit* enemy_ = nullptr;
};

TEST_F(RecordingTest, EachEventGivesItsRecordFlagAndAwaitedEvent) {
  struct Case {
    const char* name;
    // A function and not a finished message, so the message is built only after the row's own turn
    // start and from the units of the fixture.
    std::function<std::unique_ptr<Message>(Unit* own, Unit* enemy)> message;
    int code;
    int unitId;  // 0: own unit, 1: enemy, -1: none
    int targetUnitId;
    bool visible;
    // -1 means that the recorder waits for nothing and takes the next event at once.
    int awaited;
  };
  // Most rows name the acting unit first. Loading passes the transporter first and the cargo
  // second, and the record turns them round: the own tank, given second, is expected as the unit
  // and the enemy as the target.
  const Case cases[] = {
      {"attack",
       [](Unit* a, Unit* d) { return std::make_unique<UnitInteractionMessage>(EVENT_ATTACK_STARTED, a, d, 1); },
       RECORDED_ATTACK, 0, 1, true, EVENT_COMBAT_FINISHED},
      {"supply of a visible unit",
       [](Unit* a, Unit* d) { return std::make_unique<UnitInteractionMessage>(EVENT_SUPPLY_STARTED, a, d, 1); },
       RECORDED_SUPPLY, 0, 1, true, EVENT_SUPPLY_FINISHED},
      {"capture",
       [](Unit* a, Unit* d) { return std::make_unique<UnitInteractionMessage>(EVENT_CAPTURE_STARTED, a, d, 1); },
       RECORDED_CAPTURE, 0, 1, true, EVENT_CAPTURE_FINISHED},
      {"loading names the cargo as the unit",
       [](Unit* a, Unit* d) { return std::make_unique<UnitInteractionMessage>(EVENT_LOADING_STARTED, d, a, 1); },
       RECORDED_LOAD, 0, 1, true, EVENT_LOADING_FINISHED},
      {"fortify", [](Unit* a, Unit*) { return std::make_unique<UnitMessage>(EVENT_FORTIFY_STARTED, 0, 0, a); },
       RECORDED_FORTIFY, 0, -1, true, EVENT_FORTIFY_FINISHED},
      {"camouflage", [](Unit* a, Unit*) { return std::make_unique<UnitMessage>(EVENT_CAMOUFLAGE_ENABLED, 0, 0, a); },
       RECORDED_CAMOUFLAGE, 0, -1, true, EVENT_CAMOUFLAGE_CYCLE_FINISHED},
      {"silent run", [](Unit* a, Unit*) { return std::make_unique<UnitMessage>(EVENT_SILENT_RUN_ENABLED, 0, 0, a); },
       RECORDED_SILENT_RUN_ON, 0, -1, true, -1},
      {"death", [](Unit* a, Unit*) { return std::make_unique<UnitMessage>(EVENT_UNIT_DYING, 0, 0, a); }, RECORDED_DEATH,
       0, -1, true, EVENT_UNIT_DEATH_FINISHED},
      {"instant fill", [](Unit* a, Unit*) { return std::make_unique<UnitMessage>(EVENT_INSTANT_SUPPLY, 1, 0, a); },
       RECORDED_INSTANT_SUPPLY_FILL, 0, -1, true, -1},
      {"mine detected is never visible",
       [](Unit* a, Unit*) { return std::make_unique<UnitMessage>(EVENT_MINE_DETECTED, 0, 0, a); },
       RECORDED_MINE_DETECTED, 0, -1, false, -1},
      {"switch",
       [](Unit* a, Unit*) {
         // Only one unit takes part in a switch, and its id is expected both as the unit and as
         // the target.
         return std::make_unique<TransformMessage>(EVENT_SWITCH_STARTED, kTank, kEnemyTank, 2, 3, 3, -1, a);
       },
       RECORDED_SWITCH, 0, 0, true, EVENT_UNIT_TRANSFORMED},
      {"sandstorm", [](Unit*, Unit*) { return std::make_unique<SandstormMessage>(EVENT_SANDSTORM_STARTED, 4, 5, 6); },
       RECORDED_SANDSTORM, -1, 4, true, EVENT_SANDSTORM_FINISHED},
  };
  for (const Case& c : cases) {
    // Needed for each row: the attack row leaves the recorder waiting for EVENT_COMBAT_FINISHED,
    // and without a new turn the supply row after it would be swallowed.
    startTurn();
    // Set after the turn start, which recomputes what the players see; the visible column counts
    // on both units being in sight.
    tank_->setHiddenState(0);
    enemy_->setHiddenState(0);
    send(*c.message(tank_, enemy_));
    ASSERT_EQ(recorder()->getActions().size(), 1u) << c.name;
    const RecordActionData& r = last();
    // Turns the table's 0 and 1 into the real ids, which are not known when the rows are written,
    // and passes other numbers through.
    auto idOf = [this](int which) { return which == 0 ? tank_->getID() : which == 1 ? enemy_->getID() : which; };
    EXPECT_EQ(r.getActionType(), c.code) << c.name;
    EXPECT_EQ(r.getUnitID(), c.unitId < 0 ? -1 : idOf(c.unitId)) << c.name;
    // A sandstorm has no target unit. Its record keeps the first number of the message, 4 out of
    // 4, 5 and 6, in this field.
    EXPECT_EQ(r.getTargetUnitID(), c.code == RECORDED_SANDSTORM ? 4
                                   : c.targetUnitId < 0         ? -1
                                                                : idOf(c.targetUnitId))
        << c.name;
    EXPECT_EQ(r.getIsVisible(), c.visible) << c.name;
    EXPECT_EQ(recorder()->getAwaitedEvent(), c.awaited) << c.name;
  }
}

TEST_F(RecordingTest, ActionsOfAHiddenUnitAreRecordedAsNotVisible) {
  enemy_->setHiddenState(1);
  // The supplier is in plain sight and only the supplied unit is hidden, so the state of the
  // target is enough to make the record not visible.
  send(UnitInteractionMessage(EVENT_SUPPLY_STARTED, tank_, enemy_, 1));
  // Ends the wait for the supply; otherwise the fortify event below would be dropped. The same
  // holds for the next finishing message.
  send(Message(EVENT_SUPPLY_FINISHED, 0, 0));
  send(UnitMessage(EVENT_FORTIFY_STARTED, 0, 0, enemy_));
  send(Message(EVENT_FORTIFY_FINISHED, 0, 0));
  send(UnitMessage(EVENT_CAMOUFLAGE_ENABLED, 0, 0, enemy_));
  ASSERT_EQ(codes(), (std::vector<int>{RECORDED_SUPPLY, RECORDED_FORTIFY, RECORDED_CAMOUFLAGE}));
  EXPECT_FALSE(recorder()->getActions()[0].getIsVisible());
  EXPECT_FALSE(recorder()->getActions()[1].getIsVisible());
  EXPECT_TRUE(recorder()->getActions()[2].getIsVisible()) << "camouflaging shows whatever the unit's state";
}

TEST_F(RecordingTest, AnAttackWithItsConsequencesIsOneRecordUntilCombatFinishes) {
  send(UnitInteractionMessage(EVENT_ATTACK_STARTED, tank_, enemy_, 1));
  // The counter-attack arrives as the same kind of event as the attack, and only the pending wait
  // keeps it from becoming a second record.
  send(UnitInteractionMessage(EVENT_ATTACK_STARTED, enemy_, tank_, 0));
  send(UnitMessage(EVENT_UNIT_DYING, 0, 0, enemy_));
  send(UnitMessage(EVENT_UNIT_DEATH_FINISHED, 0, 0, enemy_));
  // The same message is sent again after the combat has finished. It is dropped here and recorded
  // there, so the wait alone makes the difference.
  send(UnitMessage(EVENT_UNIT_ENTERED_TILE, 2, 3, tank_));
  EXPECT_EQ(codes(), std::vector<int>{RECORDED_ATTACK});
  EXPECT_EQ(last().getTargetPlayerID(), 1);
  // The single argument is the last number of the attack message, 1 for the attack and 0 for the
  // counter-attack, so this also shows that the counter-attack did not overwrite the record.
  EXPECT_EQ(last().getArgList(), std::vector<int>{1});
  send(Message(EVENT_COMBAT_FINISHED, 0, 0));
  send(UnitMessage(EVENT_UNIT_ENTERED_TILE, 2, 3, tank_));
  EXPECT_EQ(codes(), (std::vector<int>{RECORDED_ATTACK, RECORDED_MOVE_STEP}));
}

TEST_F(RecordingTest, BuildAndMineLayingSpanTwoEvents) {
  Unit* built = makeUnit(kTank, 0, 5, 5);
  send(BuildMessage(EVENT_BUILDING_CREATED, tank_, built, false, 100));
  EXPECT_TRUE(recorder()->getActions().empty()) << "a building with no build started is not recorded";
  // The start of a build makes no record of its own. It only opens the wait for
  // EVENT_BUILDING_CREATED, which brings the built unit and the price.
  send(UnitMessage(EVENT_BUILD_STARTED, 0, 0, tank_));
  EXPECT_EQ(recorder()->getAwaitedEvent(), EVENT_BUILDING_CREATED);
  // This event ends one wait and begins the next: it is the awaited one, it yields the record, and
  // the recorder then waits for EVENT_BUILD_FINISHED.
  send(BuildMessage(EVENT_BUILDING_CREATED, tank_, built, true, 100));
  ASSERT_EQ(codes(), std::vector<int>{RECORDED_BUILD});
  EXPECT_EQ(last().getPrice(), 100);
  EXPECT_TRUE(last().getBuildWithAmmo());
  EXPECT_EQ(last().getAiState(), -1);
  EXPECT_EQ(recorder()->getAwaitedEvent(), EVENT_BUILD_FINISHED);
  // Without this the start of the mine laying would fall into the wait for the build.
  send(Message(EVENT_BUILD_FINISHED, 0, 0));

  Unit* mine = makeUnit(kLandMine, 0, 6, 6);
  send(UnitMessage(EVENT_MINE_LAYING_STARTED, 0, 0, tank_));
  // The message says false for the ammunition, yet the record is expected to say true: a laid mine
  // is always recorded as built with it.
  send(BuildMessage(EVENT_MINE_LAID, tank_, mine, false, 30));
  EXPECT_EQ(codes(), (std::vector<int>{RECORDED_BUILD, RECORDED_MINE_LAID}));
  EXPECT_TRUE(last().getBuildWithAmmo());
  EXPECT_FALSE(last().getIsVisible());
  // Unlike a build, a laid mine has no finishing event to wait for.
  EXPECT_EQ(recorder()->getAwaitedEvent(), -1);
  // One for the building and one for the mine; the creation turned away at the start must not
  // count.
  EXPECT_EQ(recorder()->getCreatedUnitsCount(), 2);
}

TEST_F(RecordingTest, CreationRecordsFollowTheirOwnGates) {
  // Cargo created inside a transporter is recorded while the transporter's action is pending.
  send(UnitInteractionMessage(EVENT_LOADING_STARTED, enemy_, tank_, 1));
  // Placed off the map at (-1, -1), as it stands for cargo inside a transporter.
  Unit* cargo = makeUnit(kTank, 0, -1, -1);
  // The message names the new unit first and the transporter second, and the record keeps that
  // order as unit and target.
  send(UnitInteractionMessage(EVENT_UNIT_CREATED_BY_UNIT, cargo, enemy_, 0));
  EXPECT_EQ(codes(), (std::vector<int>{RECORDED_LOAD, RECORDED_UNIT_CREATED_IN_TRANSPORTER}));
  EXPECT_EQ(last().getTargetUnitID(), enemy_->getID());
  // The creation record also ends the wait that the loading began, although EVENT_LOADING_FINISHED
  // was never sent.
  EXPECT_EQ(recorder()->getAwaitedEvent(), -1);

  // A plain creation waits for the gate like every record.
  send(UnitInteractionMessage(EVENT_LOADING_STARTED, enemy_, tank_, 1));
  send(UnitMessage(EVENT_UNIT_CREATED, 3, 3, cargo));
  // The load, the cargo's creation and the second load; the plain creation sent during the second
  // load is missing.
  EXPECT_EQ(recorder()->getActions().size(), 3u);
  send(Message(EVENT_LOADING_FINISHED, 0, 0));
  send(UnitMessage(EVENT_UNIT_CREATED, 3, 3, cargo));
  EXPECT_EQ(last().getActionType(), RECORDED_UNIT_CREATED);

  send(UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, enemy_, {cargo, tank_}));
  // The list is flat, an id followed by its template for each unit, so two units give four
  // numbers.
  EXPECT_EQ(last().getArgList(), (std::vector<int>{cargo->getID(), kTank, tank_->getID(), kTank}));
  // Adds up the recorded creations: one for the cargo, one for the plain creation, and three for
  // the last message, although its list holds two units.
  EXPECT_EQ(recorder()->getCreatedUnitsCount(), 1 + 1 + 3);
}

TEST_F(RecordingTest, CreationsBeforeTheFirstTurnStartAreNotRecorded) {
  // The fixture has already started a turn, so only a new recorder is in the state before the
  // first one. recorder() still returns the pointer taken in SetUp(), which is why this test uses
  // fresh throughout.
  ActionRecorder::purgeInstance();
  ActionRecorder* fresh = ActionRecorder::sharedInstance();
  send(UnitMessage(EVENT_UNIT_CREATED, 3, 3, tank_));
  EXPECT_FALSE(fresh->hasActions());
  // An event that is not recorded must not raise the count either.
  EXPECT_EQ(fresh->getCreatedUnitsCount(), 0);
  send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
  send(UnitMessage(EVENT_UNIT_CREATED, 3, 3, tank_));
  EXPECT_TRUE(fresh->hasActions());
  EXPECT_EQ(fresh->getCreatedUnitsCount(), 1);
}

TEST_F(RecordingTest, AResumedTurnKeepsTheLoadedRecording) {
  send(UnitMessage(EVENT_FORTIFY_STARTED, 0, 0, tank_));
  const size_t snapshotSize = recorder()->getSnapshot().size();
  // A snapshot taken from now on would be one record larger, which shows below whether the turn
  // start took a new one.
  makeUnit(kTank, 0, 7, 7);
  // The argument 1 marks a resumed turn: records and snapshot stay, but the wait for
  // EVENT_FORTIFY_FINISHED is given up, since getAwaitedEvent() is back at -1.
  startTurn(1);
  EXPECT_EQ(codes(), std::vector<int>{RECORDED_FORTIFY});
  EXPECT_EQ(recorder()->getSnapshot().size(), snapshotSize);
  EXPECT_EQ(recorder()->getAwaitedEvent(), -1);
  // With -1 the turn counts as new again: the list is emptied, and the new snapshot includes the
  // unit made above.
  startTurn(-1);
  EXPECT_FALSE(recorder()->hasActions());
  EXPECT_EQ(recorder()->getSnapshot().size(), snapshotSize + 1);
}

TEST_F(RecordingTest, RemoveRepeatingActionsKeepsTheLastOfARunOfOneUnit) {
  auto reserved = [](int unit) {
    RecordActionData r(RECORDED_RESERVED_1);
    r.setUnitID(unit);
    r.setSquadID(unit * 10);
    return r;
  };
  startTurn();
  for (int unit : {1, 1, 1, 2, 1}) {
    RecordActionData r = reserved(unit);
    // Each record carries its position in the list, 0 to 4, so that otherwise equal records can be
    // told apart after the removal.
    r.addArg(static_cast<int>(recorder()->getActions().size()));
    recorder()->recordAction(r);
  }
  RecordActionData move(RECORDED_MOVE_STEP);
  move.setUnitID(1);
  recorder()->recordAction(move);
  // Two equal move steps in a row must both survive, because steps are not a repetition to be
  // folded.
  recorder()->recordAction(move);
  recorder()->removeRepeatingActions();
  std::vector<std::pair<int, int>> kept;
  for (const RecordActionData& r : recorder()->getActions()) kept.emplace_back(r.getActionType(), r.getUnitID());
  // Units 1, 1, 1, 2, 1 shrink to 1, 2, 1: only neighbours are merged, so the last record of unit
  // 1 stays although an earlier one exists.
  EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 1}, {0, 1}, {0, 1}}));
  EXPECT_EQ(recorder()->getActions().front().getArgAt(0), 2) << "the last of the run stays";
}

TEST_F(RecordingTest, TheSnapshotKeepsTheRandomSequenceAndMarksDestroyedIds) {
  dunefront::Utility::setRandomSeed(987654321);
  // One draw moves the generator on, so the state to be kept is one from the middle of the
  // sequence and not the seed just set.
  dunefront::Utility::getRandom()->nextNumber();
  const uint64_t state = dunefront::Utility::getRandomSeed();
  qzutil::Rand reference;
  // getRandomSeed() returns the current state, so a second generator seeded with it must go on
  // with the same numbers.
  reference.seed(static_cast<unsigned long>(state));
  // Leaves the id in the registry without a unit, the case that the snapshot has to mark as
  // destroyed.
  Unit::nullUnitInUnitList(enemy_->getID());
  recorder()->saveCurrentState();
  EXPECT_EQ(recorder()->getTurnStartRandomState(), state);
  // Fails if taking the snapshot draws even one number, which would make the rest of the turn
  // differ from its replay.
  EXPECT_EQ(dunefront::Utility::getRandom()->nextNumber(), reference.nextNumber());
  // One record for each registry entry, the emptied one included.
  ASSERT_EQ(recorder()->getSnapshot().size(), Unit::getUnitList().size());
  for (const SerializableUnit& record : recorder()->getSnapshot()) {
    EXPECT_EQ(record.isDestroyedId(), record.unitId == enemy_->getID()) << record.unitId;
  }
}

// The rows whose records carry more than a unit and a target: every field they set, and the
// events their condition column turns away.
TEST_F(RecordingTest, RowsWithTilesPlayersAndParametersFillEveryField) {
  Unit* mine = makeUnit(kLandMine, 1, 6, 6);
  // The player index -1 gives a unit that belongs to no player, for the suppression mark that has
  // to be refused.
  Unit* neutral = makeUnit(kTank, -1, 7, 7);
  ASSERT_TRUE(mine && neutral);
  const int own = tank_->getID();
  const int foe = enemy_->getID();
  constexpr int kAbility = 1390634067;
  struct Expected {
    int code;
    int unit;
    int templateId;
    int target;
    int targetPlayer;
    int x;
    int y;
    int aiState;
    bool visible;
    int awaited;
  };
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Message>()> message;
    bool recorded;
    // Left empty in rows that record nothing; the loop moves on before it reads it.
    Expected e;
  };
  const Case cases[] = {
      {"unload onto the message's tile",
       [&] {
         // The tile (5, 4) is neither unit's position, so a record filled from a unit instead of
         // the message would fail.
         return std::make_unique<TargetedUnitInteractionMessage>(EVENT_UNLOADING_STARTED, tank_, enemy_, 5, 4, 1);
       },
       true,
       {RECORDED_UNLOAD, own, -1, foe, -1, 5, 4, 0, true, EVENT_UNLOADING_FINISHED}},
      {"area attack of a weapon without a target tile is shown",
       [&] {
         // No target tile and no counter unit: target and tile stay -1, the target player is still
         // 1, and the record counts as visible.
         return std::make_unique<AoeCombatMessage>(EVENT_AOE_ATTACK_STARTED, tank_, std::vector<Unit*>{}, nullptr);
       },
       true,
       {RECORDED_AREA_ATTACK, own, kTank, -1, 1, -1, -1, 0, true, EVENT_AOE_COMBAT_FINISHED}},
      {"area attack names its counter unit",
       [&] {
         // The last argument is the counter unit, and its id becomes the target of the record.
         return std::make_unique<AoeCombatMessage>(EVENT_AOE_ATTACK_STARTED, tank_, std::vector<Unit*>{enemy_}, enemy_);
       },
       true,
       {RECORDED_AREA_ATTACK, own, kTank, foe, 1, -1, -1, 0, true, EVENT_AOE_COMBAT_FINISHED}},
      {"ability on a tile the opponent sees",
       [&] {
         // An ability record uses the unit fields for other things: kAbility goes into the unit
         // id, and the parameters 3 and 2 go into the template and the target id.
         return std::make_unique<GlobalAbilityMessage>(EVENT_GLOBAL_ABILITY_TARGETED, kAbility, 3, 2, 0, 0, 5, 5,
                                                       nullptr);
       },
       true,
       {RECORDED_GLOBAL_ABILITY, kAbility, 3, 2, 0, 5, 5, -1, true, EVENT_GLOBAL_ABILITY_FINISHED}},
      {"ability on a tile the opponent does not see",
       [&] {
         // Player 1 is shown only (5, 5), so the same ability on (8, 8) is recorded as not
         // visible. Its first parameter is -1, so it places no unit.
         return std::make_unique<GlobalAbilityMessage>(EVENT_GLOBAL_ABILITY_TARGETED, kAbility, -1, 2, 0, 0, 8, 8,
                                                       nullptr);
       },
       true,
       {RECORDED_GLOBAL_ABILITY, kAbility, -1, 2, 0, 8, 8, -1, false, EVENT_GLOBAL_ABILITY_FINISHED}},
      {"ability off the map is not recorded",
       [&] {
         // Only the column is off the map; the row 5 and both parameters are valid, so the tile is
         // what turns the event away.
         return std::make_unique<GlobalAbilityMessage>(EVENT_GLOBAL_ABILITY_TARGETED, kAbility, 1, 1, 0, 0, -1, 5,
                                                       nullptr);
       },
       false,
       {}},
      {"surrender names only its player",
       [&] { return std::make_unique<PlayerMessage>(EVENT_SURRENDER, 0, 0, player(0)); },
       true,
       {RECORDED_SURRENDER, -1, -1, -1, 0, -1, -1, -1, true, -1}},
      {"surrender of nobody is not recorded",
       [&] { return std::make_unique<PlayerMessage>(EVENT_SURRENDER, 0, 0, nullptr); },
       false,
       {}},
      {"removal of an own tank is not shown",
       [&] { return std::make_unique<UnitMessage>(EVENT_UNIT_REMOVED, 0, 0, tank_); },
       true,
       {RECORDED_UNIT_REMOVED, own, kTank, -1, 0, 3, 3, 0, false, -1}},
      {"removal of the opponent's mine is shown",
       [&] { return std::make_unique<UnitMessage>(EVENT_UNIT_REMOVED, 0, 0, mine); },
       true,
       {RECORDED_UNIT_REMOVED, mine->getID(), kLandMine, -1, 1, 6, 6, 0, true, -1}},
      {"disarming an undetected mine",
       [&] { return std::make_unique<UnitInteractionMessage>(EVENT_MINE_DISARMED, tank_, mine, 1); },
       true,
       {RECORDED_MINE_DISARMED, own, kLandMine, mine->getID(), 1, -1, -1, 0, false, EVENT_MINE_DISARM_FINISHED}},
      {"suppression mark",
       [&] { return std::make_unique<UnitInteractionMessage>(EVENT_SUPPRESSION_MARKED, tank_, enemy_, 1); },
       true,
       {RECORDED_SUPPRESSION_MARK, own, kTank, foe, 1, 4, 3, 0, true, EVENT_SUPPRESSION_MARK_FINISHED}},
      {"suppression mark of a unit without player is not recorded",
       [&] { return std::make_unique<UnitInteractionMessage>(EVENT_SUPPRESSION_MARKED, tank_, neutral, 1); },
       false,
       {}},
      {"suppression attack",
       [&] {
         // The task given here has to come back as the record's task identifier, which the loop
         // checks for this row alone.
         return std::make_unique<SuppressMessage>(EVENT_SUPPRESSION_ATTACK, tank_, enemy_, TASK_START_MOVEMENT, 4, 3,
                                                  1);
       },
       true,
       {RECORDED_SUPPRESSION_ATTACK, own, kTank, foe, 1, 4, 3, 0, true, EVENT_SUPPRESSION_ATTACK_FINISHED}},
  };
  for (const Case& c : cases) {
    startTurn();
    // A turn start recomputes what the players see.
    player(1)->seeTile(map()->getTile(5, 5));
    // Compared as a difference, so a row does not depend on what the rows before it have counted.
    const int createdBefore = recorder()->getCreatedUnitsCount();
    send(*c.message());
    if (!c.recorded) {
      EXPECT_FALSE(recorder()->hasActions()) << c.name;
      // An event that is turned away must not open a wait either, or the recorder would ignore the
      // real actions that follow.
      EXPECT_EQ(recorder()->getAwaitedEvent(), -1) << c.name;
      continue;
    }
    ASSERT_EQ(recorder()->getActions().size(), 1u) << c.name;
    const RecordActionData& r = last();
    const Expected& e = c.e;
    EXPECT_EQ(r.getActionType(), e.code) << c.name;
    EXPECT_EQ(r.getUnitID(), e.unit) << c.name;
    EXPECT_EQ(r.getTemplateID(), e.templateId) << c.name;
    EXPECT_EQ(r.getTargetUnitID(), e.target) << c.name;
    EXPECT_EQ(r.getTargetPlayerID(), e.targetPlayer) << c.name;
    EXPECT_EQ(r.getTargetTileX(), e.x) << c.name;
    EXPECT_EQ(r.getTargetTileY(), e.y) << c.name;
    EXPECT_EQ(r.getAiState(), e.aiState) << c.name;
    EXPECT_EQ(r.getIsVisible(), e.visible) << c.name;
    EXPECT_EQ(recorder()->getAwaitedEvent(), e.awaited) << c.name;
    if (e.code == RECORDED_SUPPRESSION_ATTACK) {
      EXPECT_EQ(r.getTaskIdentifier(), TASK_START_MOVEMENT);
    }
    if (e.code == RECORDED_SURRENDER) {
      EXPECT_EQ(r.getSquadID(), -1) << "a surrender has no squad";
    }
    // Only an ability that places a unit (both parameters set) counts a creation.
    const bool places = e.code == RECORDED_GLOBAL_ABILITY && e.templateId >= 0 && e.target >= 0;
    // The parameters 3 and 2 count one creation, -1 and 2 count none.
    EXPECT_EQ(recorder()->getCreatedUnitsCount() - createdBefore, places ? 1 : 0) << c.name;
  }
  // The row above expects the disarming of this same mine as not visible, so its detection is the
  // only thing that changes.
  mine->getMineComp()->gotDetected();
  // The last row leaves the recorder waiting for EVENT_SUPPRESSION_ATTACK_FINISHED, and the
  // disarming would be dropped without a new turn.
  startTurn();
  send(UnitInteractionMessage(EVENT_MINE_DISARMED, tank_, mine, 1));
  ASSERT_TRUE(recorder()->hasActions());
  EXPECT_TRUE(last().getIsVisible()) << "a detected mine's disarming is shown";
}

}  // namespace
