/*
 * Checks how a laid mine behaves: who sees it, what sets it off, and what is left of it and its
 * victim afterwards. The fixture lays a mine of player 0 in the middle of a row of three tiles, so
 * units can come from one side and leave on the other. Some tests drive a unit over it and step
 * frames; others place a unit on the tile and send the arrival message or call the trigger
 * themselves, which isolates a single cause. The journal then shows whether the trigger event
 * came, for whom and how often.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MineWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"

namespace minestest {
namespace {

// Its entries name the mine first and then the unit that set it off, as in "event 140 mine tank
// 0".
constexpr int kTrigger = 140;

class MineUnit : public MineWorld {
 protected:
  // The journal is attached after the creation events are drained, so it begins empty for each
  // test. The id is stored as well, because the mine pointer is no longer valid once the mine has
  // been cleaned up.
  void SetUp() override {
    MineWorld::SetUp();
    if (HasFatalFailure()) return;
    row = openRow();
    mine = spawn(kLandMine, 0, row[1]);
    ASSERT_NE(mine, nullptr);
    mineId = mine->getID();
    drainEvents();
    journal.watch(mine, "mine", {TASK_ATTACK, OBJECT_TASK_ATTACK_HAS_FINISHED});
    journal.listen({kTrigger});
  }

  // The steps leave out the tile the unit stands on. The path goes into the unit's context before
  // the start task is sent, since the task itself carries no target, just zeros.
  void drive(Unit* unit, const std::vector<Spot>& steps) {
    Path* path = Path::createEmptyPath(unit);
    for (const Spot& s : steps) path->addTile(s.x, s.y);
    unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
    unit->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  }

  static bool moving(Unit* unit) {
    auto* movement = dynamic_cast<UnitMovement*>(unit->getObjectComponent("move"));
    return movement && movement->isMoving();
  }

  UnitMine* behaviour() const { return mine->getMineComp(); }

  std::vector<Spot> row;
  Unit* mine = nullptr;
  int mineId = 0;
};

TEST_F(MineUnit, AnUndetectedMineHidesFromAllButItsOwnerAndADetectedOneShowsItsHighlightOffItsOwnersTurn) {
  ASSERT_NE(behaviour(), nullptr) << "the factory makes a mine of a template with mine data";
  EXPECT_EQ(mine->getLayer(), UnitMine::kLayer);
  EXPECT_EQ(tileAt(row[1])->getMine(), mine) << "the tile keeps the mine in its own slot";
  EXPECT_TRUE(mine->getIsAttackable()) << "as its data says";
  // Where the overlay could be built (its bar textures are not part of this world), it is off.
  if (ObjectComponent* hud = mine->getObjectComponent("hud")) {
    EXPECT_FALSE(hud->IsActivated()) << "a mine shows no unit overlay";
  }
  // Two views of the same rule: this flag follows the player who is watching, while
  // getIsHiddenByMechanic answers for the player passed in.
  EXPECT_FALSE(mine->getIsHiddenBy(HIDDEN_BY_MINE)) << "its owner watches";
  EXPECT_FALSE(mine->getIsHiddenByMechanic(false, player(0)));
  EXPECT_TRUE(mine->getIsHiddenByMechanic(false, player(1)));

  setWatchingPlayer(player(1));
  // The flag is stored on the unit, so it is refreshed here after the change of the watching
  // player.
  behaviour()->updateHiddenState();
  EXPECT_TRUE(mine->getIsHiddenBy(HIDDEN_BY_MINE));

  behaviour()->gotDetected();
  EXPECT_FALSE(mine->getIsHiddenBy(HIDDEN_BY_MINE));
  EXPECT_FALSE(mine->getIsHiddenByMechanic(false, player(1)));
  EXPECT_FALSE(mine->isHighlighted()) << "on its owner's turn";
  turnTo(1);
  // The highlight depends on whose turn it is and is brought up to date by the same call as the
  // hidden state.
  behaviour()->updateHiddenState();
  EXPECT_TRUE(mine->isHighlighted()) << "outside its owner's turn";
}

TEST_F(MineUnit, ASnapshotCarriesTheDetectedFlag) {
  behaviour()->gotDetected();
  SerializableUnit detected = mine->toSerializable();
  EXPECT_EQ(detected.mineDetected, 1);
  // The flag is cleared after the snapshot was taken, so a true value afterwards can come from
  // nothing but the restore.
  behaviour()->setDetected(false);
  ASSERT_TRUE(mine->fromSerializable(detected));
  EXPECT_TRUE(behaviour()->isDetected());
}

TEST_F(MineUnit, AnEnemyDrivingThroughStopsOnTheMineIsHitAndLeftWithoutPointsAndTheMineIsGone) {
  Unit* tank = spawn(kEnemyTank, 1, row[0]);
  ASSERT_NE(tank, nullptr);
  drainEvents();
  journal.watch(tank, "tank", {TASK_STOP_MOVEMENT});
  turnTo(1);
  const int health = tank->getCurrentHealth();
  // The path goes on to row[2], so a tank found on row[1] was stopped and did not simply arrive.
  drive(tank, {row[1], row[2]});
  ASSERT_TRUE(runUntil([&] { return !moving(tank); }));
  EXPECT_EQ(tank->getCurrentTile(), tileAt(row[1])) << "stopped on the mine";
  EXPECT_EQ(journal.count("tank 76 1"), 2) << "stopped for a mine on entering and again when set off";
  // From here on the mine pointer is stale; the checks below use the id, the tile and the journal.
  ASSERT_TRUE(runUntil([&] { return !alive(mineId); }));
  EXPECT_EQ(journal.count("event 140 mine tank 0"), 1);
  EXPECT_LT(tank->getCurrentHealth(), health) << "the mine's own weapon hit it";
  EXPECT_EQ(tank->getCurrentActionPoints(), 0);
  ASSERT_NE(tank->getAttackHandlerComp(), nullptr);
  EXPECT_EQ(tank->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
  EXPECT_EQ(tileAt(row[1])->getMine(), nullptr);
  EXPECT_EQ(plays(UnitMine::getAttackSound(kLandMine)), 1);
}

TEST_F(MineUnit, AFriendlyUnitDrivesOverItsOwnMine) {
  Unit* tank = spawn(kTank, 0, row[0]);
  ASSERT_NE(tank, nullptr);
  drainEvents();
  drive(tank, {row[1], row[2]});
  ASSERT_TRUE(runUntil([&] { return !moving(tank); }));
  // The same path as for the enemy, but this tank has to reach its end.
  EXPECT_EQ(tank->getCurrentTile(), tileAt(row[2]));
  EXPECT_TRUE(events(kTrigger).empty());
  EXPECT_FALSE(behaviour()->isTriggered());
}

TEST_F(MineUnit, EachWayOntoTheTileSetsItOffAsTheArrivalAllows) {
  // Unloading sets it off at once; a unit created there only once its creation is through.
  Unit* unloaded = makeUnit(kEnemyTank, 1, row[1].x, row[1].y);
  ASSERT_NE(unloaded, nullptr);
  journal.watch(unloaded, "unloaded", {});
  GameEventDispatcher::sharedInstance()->sendMessage(
      TargetedUnitInteractionMessage(EVENT_UNLOADING_FINISHED, nullptr, unloaded, row[1].x, row[1].y, 1));
  EXPECT_EQ(journal.count("event 140 mine unloaded 0"), 1) << "at once";
  EXPECT_TRUE(behaviour()->isTriggered());
}

TEST_F(MineUnit, AUnitCreatedOnTheMineSetsItOffThroughAQueuedMessage) {
  Unit* created = spawn(kEnemyTank, 1, row[1]);
  ASSERT_NE(created, nullptr);
  journal.watch(created, "created", {});
  EXPECT_TRUE(events(kTrigger).empty()) << "not inside the creation";
  // The trigger waits in the event queue, so it shows up after this drain and not before.
  drainEvents();
  EXPECT_EQ(journal.count("event 140 mine created 0"), 1);
}

TEST_F(MineUnit, AMineLaidUnderAnEnemyGoesOffAgainstItAtOnce) {
  Unit* tank = spawn(kEnemyTank, 1, row[2]);
  ASSERT_NE(tank, nullptr);
  drainEvents();
  journal.watch(tank, "tank", {TASK_STOP_MOVEMENT});
  // Nothing is drained between this creation and the checks, so the mine has to go off within the
  // spawn itself.
  Unit* second = spawn(kLandMine, 0, row[2]);
  ASSERT_NE(second, nullptr);
  // The new mine is named only after its creation, so the journal shows it unnamed.
  EXPECT_EQ(events(kTrigger), std::vector<std::string>{"event 140 ? tank 0"});
  EXPECT_EQ(journal.count("tank 76 1"), 1);
}

TEST_F(MineUnit, ATriggeredMineIgnoresEveryoneElse) {
  Unit* first = makeUnit(kEnemyTank, 1, row[1].x, row[1].y);
  Unit* second = makeUnit(kEnemyTank, 1, row[1].x, row[1].y);
  ASSERT_NE(second, nullptr);
  journal.watch(first, "first", {});
  journal.watch(second, "second", {});
  // The first unit takes the mine; the message after it brings a second enemy that would otherwise
  // qualify just as well.
  behaviour()->handleMineTrigger(first, true);
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_MOVEMENT_FINISHED, 0, 0, second));
  EXPECT_EQ(events(kTrigger), std::vector<std::string>{"event 140 mine first 0"});
}

TEST_F(MineUnit, OnlyAnEnemyOnTheMinesOwnTileSetsItOff) {
  struct Case {
    const char* what;
    int templateId;
    int playerIndex;
    int spot;
  };
  // Each case breaks one condition and keeps the other: the friend stands on the mine's tile (spot
  // 1), the enemy stands one tile further (spot 2).
  const Case cases[] = {{"friend on the tile", kTank, 0, 1}, {"enemy beside it", kEnemyTank, 1, 2}};
  for (const Case& c : cases) {
    Unit* unit = makeUnit(c.templateId, c.playerIndex, row[c.spot].x, row[c.spot].y);
    ASSERT_NE(unit, nullptr) << c.what;
    behaviour()->handleMineTrigger(unit, true);
    EXPECT_FALSE(behaviour()->isTriggered()) << c.what;
  }
  EXPECT_TRUE(events(kTrigger).empty());
}

TEST_F(MineUnit, ACamouflagedVictimIsUncamouflagedFirstAndADeadOneSetsNothingOff) {
  struct Case {
    const char* name;
    int spot;
    bool diesMeanwhile;
    bool computerOnTurn;
  };
  for (const Case& c :
       {Case{"hidden", 0, false, false}, Case{"dead", 2, true, false}, Case{"computer", 1, false, true}}) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    // A mine that went off is spent, so every round has its own: new ones on spots 0 and 2, and
    // the fixture's mine on spot 1.
    Unit* own = c.spot == 1 ? mine : spawn(kLandMine, 0, row[static_cast<size_t>(c.spot)]);
    ASSERT_NE(own, nullptr);
    drainEvents();
    Unit* victim = makeUnit(kEnemyTank, 1, own->getMapPositionX(), own->getMapPositionY());
    victim->setIsCamouflaged(true);
    // The skip is expected when the victim belongs to a computer player that is also on turn, so
    // both are set for that case.
    player(1)->setIsAI(c.computerOnTurn);
    if (c.computerOnTurn) turnTo(1);
    const std::string mineName = own == mine ? "mine" : name + "Mine";
    journal.watch(own, mineName, {});
    journal.watch(victim, name, {TASK_UNCAMOUFLAGE, OBJECT_TASK_SKIP});
    own->getMineComp()->handleMineTrigger(victim, true);
    EXPECT_EQ(journal.count(name + " 117 0"), 1);
    EXPECT_EQ(journal.count(name + " 107 0"), c.computerOnTurn ? 1 : 0) << "a computer's own turn skips the cycle";
    EXPECT_EQ(journal.count("event 140 " + mineName + " " + name + " 0"), 0) << "waits for the uncamouflage";
    // The victim dies between the trigger and the end of the uncamouflage, which is when the mine
    // must look again whether it still has a target.
    if (c.diesMeanwhile) victim->setCurrentHealth(0, false);
    // Stands in for the end of the uncamouflage cycle, so no frames have to be stepped.
    GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0, 0, victim));
    EXPECT_EQ(journal.count("event 140 " + mineName + " " + name + " 0"), c.diesMeanwhile ? 0 : 1);
    // Undone for the next round, since the player and the turn are shared by all three cases.
    player(1)->setIsAI(false);
    turnTo(0);
  }
}

TEST_F(MineUnit, InAReplayTheWatchersDoNothingAndTheAttackPlaysTheSound) {
  Unit* tank = makeUnit(kEnemyTank, 1, row[1].x, row[1].y);
  // Set after the unit is in place, so the arrival message is the first thing the mine gets under
  // replay.
  setReplaying(true);
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_MOVEMENT_FINISHED, 0, 0, tank));
  EXPECT_FALSE(behaviour()->isTriggered());
  EXPECT_EQ(plays(UnitMine::getAttackSound(kLandMine)), 0);
  // In a replay the attack reaches the mine as a task, without a trigger before it. The sound must
  // come from here, or it would not be heard at all.
  behaviour()->handleTask(CombatTaskData(TASK_ATTACK, mine, tank, false));
  EXPECT_EQ(plays(UnitMine::getAttackSound(kLandMine)), 1);
}

TEST_F(MineUnit, AfterItsAttackTheMineIsRemovedEvenWhenTheVictimSurvived) {
  struct Case {
    const char* what;
    bool mineAttacks;
  };
  for (const Case c : {Case{"the mine attacked", true}, Case{"the mine was attacked", false}}) {
    SCOPED_TRACE(c.what);
    // The fixture's mine occupies row[1], so the two rounds put theirs on row[0] and row[2].
    Unit* target = spawn(kLandMine, 0, row[c.mineAttacks ? 0 : 2]);
    ASSERT_NE(target, nullptr);
    drainEvents();
    const int id = target->getID();
    Unit* other = makeUnit(kEnemyTank, 1, target->getMapPositionX(), target->getMapPositionY());
    journal.watch(other, "other", {OBJECT_TASK_CHANGE_VALUES, OBJECT_TASK_MOVEMENT_FINISHED});
    const int health = other->getCurrentHealth();
    if (c.mineAttacks) {
      target->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, target, other, false));
    } else {
      // Attacker and target change places. The mine has to find itself on either side of the data
      // and be removed both times.
      target->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, other, target, false));
    }
    drainEvents();
    EXPECT_FALSE(alive(id));
    // Just the end of an attack is reported and no attack is run, so the health stays as it was
    // while points and attacks are still taken.
    EXPECT_EQ(other->getCurrentHealth(), health);
    EXPECT_EQ(other->getCurrentActionPoints(), 0);
    EXPECT_EQ(other->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
    // Task 75 is expected when the unit was the attacker, and not when the mine attacked it.
    EXPECT_EQ(journal.count("other 75 0"), c.mineAttacks ? 0 : 1);
    // Until its cleanup the spent mine still stands at its position: it must not go off again.
    Unit* late = makeUnit(kEnemyTank, 1, target->getMapPositionX(), target->getMapPositionY());
    GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_MOVEMENT_FINISHED, 0, 0, late));
    EXPECT_TRUE(events(kTrigger).empty());
    // The next round uses the name "other" again, so old entries would be counted twice.
    journal.entries.clear();
  }
}

TEST_F(MineUnit, ATileFoggedForTheOwnerIsUncoveredForTheAttackAndCoveredAgain) {
  HexTile* tile = tileAt(row[1]);
  // Just the owner's view is fogged; the checks below ask for the same player.
  tile->setHasFogOfWar(player(0), true, false);
  Unit* tank = makeUnit(kEnemyTank, 1, row[1].x, row[1].y);
  // The fog is lifted when the attack starts and comes back when its end is reported, so both
  // tasks must reach the same mine in this order.
  mine->scheduleTask(CombatTaskData(TASK_ATTACK, mine, tank, false));
  EXPECT_FALSE(tile->getHasFogOfWar(player(0), nullptr)) << "uncovered for the attack";
  mine->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, mine, tank, false));
  EXPECT_TRUE(tile->getHasFogOfWar(player(0), nullptr)) << "covered again";
}

TEST_F(MineUnit, TheDisarmMarkerPulsesWhileMarked) {
  cocos2d::Sprite* marker = behaviour()->getMarker();
  ASSERT_NE(marker, nullptr) << "the shipped land mine names its marker frame";
  EXPECT_FALSE(marker->isVisible());
  mine->scheduleTask(TaskData(TASK_MARK_DISARMABLE_MINE));
  EXPECT_TRUE(marker->isVisible());
  // Half a second lets the pulse get well above zero opacity; being visible alone would not show
  // that it runs.
  stepSeconds(0.5f);
  EXPECT_GT(marker->getOpacity(), 200);
  mine->scheduleTask(TaskData(TASK_UNMARK_DISARMABLE_MINE));
  // The marker may take a moment to go after the unmark task, so it is checked half a second
  // later.
  stepSeconds(0.5f);
  EXPECT_FALSE(marker->isVisible());
}

}  // namespace
}  // namespace minestest
