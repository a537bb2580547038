// The unit tasks on units and components of level 90001: what each sends, when it ends and what
// it leaves behind.
#include <string>
#include <utility>
#include <vector>

#include "ScriptTaskMatch.h"
#include "TaskJournal.h"
#include "BackgroundMap/HexMap.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/PathFinder.h"
#include "scripts/ScriptManager.h"

namespace {

using namespace level90001;
using Lines = std::vector<std::string>;

constexpr int kEnemyInfantry = 34;
constexpr int kMineSweeper = 8;
constexpr int kSwitchingUnit = 23;
// Placed units are numbered upwards from here, clear of the level's own ids such as 3 to 16.
constexpr int kFirstNewId = 500;

class ScriptTaskUnits : public ScriptTaskMatch {
 protected:
  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  // Each call uses up one id, so the first unit a test places is 500 and the next 501. A
  // transporter id puts the new unit into that transporter, while the default of -1 leaves it on
  // the map.
  Unit* place(int templateId, int player, int x, int y, int transporterId = -1) {
    return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(nextId_++, templateId, player, x, y, 0,
                                                                          transporterId, -1);
  }
  // Looks at the whole log of the match. A line that was never said fails just as one said twice
  // does.
  bool saidOnce(const std::string& line) const {
    int count = 0;
    for (const std::string& l : saidSince(0)) count += l == line ? 1 : 0;
    return count == 1;
  }

  int nextId_ = kFirstNewId;
};

// Which end signal reports the attack: the combat's end comes first, then the death events.
struct AttackCase {
  const char* name;
  // A side that is not animated has its death animation component set to null for the case.
  bool attackerAnimated, targetAnimated;
  bool attackerDies, targetDies;
  // 0: at the combat's end; 1, 2: at the first or second death event.
  int reportsAt;
};

TEST_F(ScriptTaskUnits, AnAttackEndsWhenTheFightIsOverForBothSides) {
  const AttackCase cases[] = {
      {"both survive", true, true, false, false, 0},
      {"the target dies with a death animation", true, true, false, true, 1},
      {"the target dies without one", true, false, false, true, 0},
      {"both die with death animations", true, true, true, true, 2},
      {"the attacker dies without one, the target survives", false, true, true, false, 0},
      {"the attacker dies with one, the target survives", true, true, true, false, 1},
  };
  Unit* attacker = unit(kInfantry);
  Unit* target = unit(kRifles);
  // The components are kept here because the cases replace them with null. Both are put back after
  // the loop.
  DeathAnimation* attackerDeath = attacker->getDeatAnimationComp();
  DeathAnimation* targetDeath = target->getDeatAnimationComp();
  ASSERT_NE(attackerDeath, nullptr);
  ASSERT_NE(targetDeath, nullptr);
  for (const AttackCase& c : cases) {
    SCOPED_TRACE(c.name);
    attacker->setDeathAnimationComp(c.attackerAnimated ? attackerDeath : nullptr);
    target->setDeathAnimationComp(c.targetAnimated ? targetDeath : nullptr);
    const size_t mark = logSize();
    host()->attackUnit(kInfantry, kRifles, "attacked", 0, nullptr, false);
    ASSERT_EQ(taskIds(), Lines{"attackUnit_3_4"});
    // Health drops to 0 before the combat's end is sent, so the task can already tell at that
    // signal which side is dead and whether a death event is still to be awaited.
    if (c.attackerDies) attacker->setCurrentHealth(0, false);
    if (c.targetDies) target->setCurrentHealth(0, false);
    // The position in this list is the number that reportsAt refers to. When both die it holds the
    // combat's end at 0, the attacker's death at 1 and the target's at 2, so the report is due at
    // 2.
    std::vector<std::pair<GameEvent, Unit*>> signals = {{EVENT_COMBAT_FINISHED, nullptr}};
    if (c.attackerDies) signals.push_back({EVENT_UNIT_DESTROYED, attacker});
    // The attacker's death is sent as destroyed and the target's as removed, so the cases cover
    // both events that can report a death.
    if (c.targetDies) signals.push_back({EVENT_UNIT_REMOVED, target});
    int reportedAt = -1;
    for (size_t i = 0; i < signals.size(); ++i) {
      if (signals[i].first == EVENT_COMBAT_FINISHED) {
        send(UnitInteractionMessage(EVENT_COMBAT_FINISHED, attacker, target, 0));
      } else {
        send(UnitMessage(signals[i].first, 0, 0, signals[i].second));
      }
      // Keeps the first signal after which the script spoke, and stays -1 if it never did. The
      // remaining signals are still sent, so a second report would show up in the comparison below
      // the loop.
      if (reportedAt < 0 && !saidSince(mark).empty()) reportedAt = static_cast<int>(i);
    }
    EXPECT_EQ(reportedAt, c.reportsAt);
    EXPECT_EQ(saidSince(mark), Lines{"done attacked"});
    EXPECT_TRUE(taskIds().empty());
    // Both units are healed because the next case fights with the same two and must start with
    // them alive.
    attacker->setCurrentHealth(attacker->getMaxHealth(), false);
    target->setCurrentHealth(target->getMaxHealth(), false);
  }
  attacker->setDeathAnimationComp(attackerDeath);
  target->setDeathAnimationComp(targetDeath);
}

TEST_F(ScriptTaskUnits, AfterAScriptedAttackOrMoveTheUnitMayActAgain) {
  setAnimationSpeed(1);
  Unit* tank = unit(kTank);
  // The enemy stands right beside the tank, which is at (4, 6), so the attack is not refused for
  // its range.
  Unit* enemy = place(kEnemyInfantry, 1, tank->getMapPositionX() + 1, tank->getMapPositionY());
  ASSERT_NE(enemy, nullptr);
  AttackHandlerComponent* weapons = tank->getAttackHandlerComp();
  ASSERT_NE(weapons, nullptr);
  lua("ScriptManager:attackUnit(5, " + std::to_string(enemy->getID()) + ", 'attacked')");
  ASSERT_TRUE(stepUntilSaid("done attacked", 1200));
  // Shows that shots were really fired. Without this, the full action points and attacks below
  // would also hold for a tank that had done nothing.
  EXPECT_LT(enemy->getCurrentHealth(), enemy->getMaxHealth());
  EXPECT_EQ(tank->getCurrentActionPoints(), tank->getMaxActionPoints());
  EXPECT_EQ(weapons->getCurrentNumAttacks(), weapons->getMaxNumAttacks());

  Unit* infantry = unit(kInfantry);
  lua("ScriptManager:moveUnit(3, " + std::to_string(infantry->getMapPositionX() + 1) + ", " +
      std::to_string(infantry->getMapPositionY()) + ", 'moved')");
  ASSERT_TRUE(stepUntilSaid("done moved", 1200));
  EXPECT_EQ(infantry->getCurrentActionPoints(), infantry->getMaxActionPoints());
}

TEST_F(ScriptTaskUnits, AMoveToATakenTileEndsWithinFiveRingsAndOneWithNoneMakesNoTask) {
  setAnimationSpeed(1);
  Unit* infantry = unit(kInfantry);
  Unit* rifles = unit(kRifles);
  const int takenX = rifles->getMapPositionX();
  const int takenY = rifles->getMapPositionY();
  // The target is the tile the rifles stand on. The task keeps its usual id, and the infantry ends
  // on another tile at a distance of at most 5.
  lua("ScriptManager:moveUnit(3, " + std::to_string(takenX) + ", " + std::to_string(takenY) + ", 'moved')");
  ASSERT_EQ(taskIds(), Lines{"moveUnit_3"});
  ASSERT_TRUE(stepUntilSaid("done moved", 1200));
  EXPECT_FALSE(infantry->getMapPositionX() == takenX && infantry->getMapPositionY() == takenY);
  EXPECT_LE(PathFinder::getDistance(infantry->getMapPositionX(), infantry->getMapPositionY(), takenX, takenY), 5);

  const int x = infantry->getMapPositionX();
  const int y = infantry->getMapPositionY();
  lua("ScriptManager:moveUnit(3, 200, 200, 'second')");
  EXPECT_TRUE(taskIds().empty());
  // Half a second of frames gives a move that was wrongly started the time to show itself in the
  // unit's position.
  step(30);
  EXPECT_EQ(infantry->getMapPositionX(), x);
  EXPECT_EQ(infantry->getMapPositionY(), y);
  EXPECT_TRUE(saidOnce("done moved"));
  EXPECT_TRUE(logHas("moveUnit 3 to 200,200 not started"));
}

TEST_F(ScriptTaskUnits, ARemovalEndsAfterItsFixedDelayWhateverTheAnimationSpeed) {
  // At 60 frames a second the 0.3 s run out in the 19th frame.
  for (const float speed : {0.0f, 1.0f, 4.0f}) {
    SCOPED_TRACE(speed);
    setAnimationSpeed(speed);
    Unit* gone = place(kEnemyInfantry, 1, 7, 2);
    ASSERT_NE(gone, nullptr);
    // The id is copied while the unit exists. After the removal the unit is looked up by id, and
    // the old pointer is not followed again.
    const int id = gone->getID();
    const int blocks = dunefront::Utility::getUIBlockCount();
    const size_t mark = logSize();
    lua("ScriptManager:removeUnit(" + std::to_string(id) + ", 'removed')");
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks + 1);
    // 16 frames stay short of the 19th, so the unit must still be registered and the input block
    // held. The 4 after them pass it, at 20. The counts are the same at each speed, which shows
    // that the delay is not scaled.
    step(16);
    EXPECT_TRUE(saidSince(mark).empty());
    EXPECT_EQ(Unit::getUnitByID(id), gone);
    step(4);
    EXPECT_EQ(saidSince(mark), Lines{"done removed"});
    EXPECT_EQ(Unit::getUnitByID(id), nullptr);
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);
  }
}

// Records which units leave the registry, in order.
class Departures : public IGameEventReceiver {
 public:
  Departures() {
    for (GameEvent event : {EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED})
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
  }
  // The receiver is a local of the test, so it has to leave the dispatcher before it goes out of
  // scope, or later events would reach a dead object.
  ~Departures() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    // Messages that are not unit messages give null here and are passed over. The id is written
    // down at once, since the unit may be gone by the time the test compares the lines.
    const auto* gone = dynamic_cast<const UnitMessage*>(&message);
    if (gone != nullptr && gone->getUnit() != nullptr)
      lines.push_back((message.getEventID() == EVENT_UNIT_DESTROYED ? "destroyed " : "removed ") +
                      std::to_string(gone->getUnit()->getID()));
  }
  std::vector<std::string> lines;
};

TEST_F(ScriptTaskUnits, RemovingALoadedTransporterDestroysItsCargoFirst) {
  Unit* transporter = unit(kTransporter);
  // The cargo has no owner, like its transporter, and is created on the transporter's tile and
  // inside its hold. The check on getTransportingUnit below makes sure the removal really starts
  // with a loaded transporter.
  Unit* cargo = place(4, -1, transporter->getMapPositionX(), transporter->getMapPositionY(), kTransporter);
  ASSERT_NE(cargo, nullptr);
  ASSERT_EQ(cargo->getTransportingUnit(), transporter);
  const std::string cargoId = std::to_string(cargo->getID());
  // Kept to read its health once the match has let it go.
  cargo->retain();
  Departures departures;
  lua("ScriptManager:removeUnit(16, '', true)");
  // 20 frames pass the fixed removal delay, which runs out in the 19th.
  step(20);
  EXPECT_EQ(departures.lines, (Lines{"destroyed " + cargoId, "removed 16"}));
  EXPECT_EQ(cargo->getCurrentHealth(), 0);
  EXPECT_EQ(Unit::getUnitByID(kTransporter), nullptr);
  cargo->release();
}

TEST_F(ScriptTaskUnits, AFailedCaptureStillEndsItsTask) {
  setAnimationSpeed(1);
  // The enemy's headquarters lies far beyond the infantry's reach.
  Unit* headquarters = unit(8);
  // The owner is remembered before the attempt. An unchanged owner shows that the capture failed,
  // and the line "done captured" that its task ended all the same.
  Player* owner = headquarters->getPlayer();
  lua("ScriptManager:captureUnit(3, 8, 'captured')");
  ASSERT_TRUE(stepUntilSaid("done captured", 600));
  EXPECT_EQ(headquarters->getPlayer(), owner);
  EXPECT_TRUE(taskIds().empty());
}

TEST_F(ScriptTaskUnits, TwoDetectionsEndOnTheFirstDetectionsEnd) {
  Unit* first = place(kMineSweeper, 0, 6, 2);
  Unit* second = place(kMineSweeper, 0, 6, 9);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  host()->detectMines(first->getID(), "first", 0, nullptr, true);
  host()->detectMines(second->getID(), "second", 0, nullptr, true);
  // The message names the second unit, yet the first unit's task ends as well: these tasks react
  // to the end of a detection without comparing the unit. Their callbacks run in the order the
  // tasks were started.
  const Lines lines = said([&] { send(UnitMessage(EVENT_MINE_DETECTION_FINISHED, 0, 0, second)); });
  EXPECT_EQ(lines, (Lines{"done first", "done second"}));
  EXPECT_TRUE(taskIds().empty());
}

TEST_F(ScriptTaskUnits, ASwitchIndexOutsideTheUnitsSwitchesMakesNoTask) {
  Unit* switching = place(kSwitchingUnit, 0, 7, 2);
  ASSERT_NE(switching, nullptr);
  const int count = switching->getSwitchCompCount();
  ASSERT_GT(count, 0);
  const std::string id = std::to_string(switching->getID());
  // These are the two nearest values outside the valid range of 0 to count - 1. For a unit with 2
  // switches, -1 and 2 are tried.
  for (const int index : {-1, count}) {
    SCOPED_TRACE(index);
    const int answer = lua("return ScriptManager:switchUnit(" + id + ", " + std::to_string(index) + ", false)");
    // The script call still returns a value when the index is refused, so the refusal shows in the
    // empty task table and the log, not in a missing answer.
    EXPECT_GT(answer, 0);
    EXPECT_TRUE(taskIds().empty());
  }
  EXPECT_TRUE(logHas("switchUnit " + id + " " + std::to_string(count) + " not started"));
}

TEST_F(ScriptTaskUnits, ALoadTakesEitherUnitAsTheTransporter) {
  const struct {
    const char* call;
    bool accepted;
  } cases[] = {
      {"ScriptManager:loadUnitIntoTransporter(3, 16, 'loaded')", true},
      {"ScriptManager:loadUnitIntoTransporter(16, 3, 'loaded')", true},
      {"ScriptManager:loadUnitIntoTransporter(3, 4, 'loaded')", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // No frame is stepped here, so an accepted load has to report inside the call itself. In the
    // first two rows the same pair is given in either order, and unit 16 is the one with the hold.
    const Lines lines = said([&] { lua(c.call); });
    EXPECT_EQ(lines, c.accepted ? Lines{"done loaded"} : Lines{});
  }
  EXPECT_TRUE(logHas("loadUnitIntoTransporter 3 4 not started: neither unit can carry the other"));
}

TEST_F(ScriptTaskUnits, AnUnloadedUnitMayActAgainAtOnce) {
  setAnimationSpeed(1);
  Unit* cargo = place(4, 0, 9, 4, kTransporter);
  ASSERT_NE(cargo, nullptr);
  // The cargo starts with no action points and one transport used up. Both values must change for
  // the checks at the end to pass, so they cannot hold by accident.
  cargo->setCurrentActionPoints(0);
  cargo->setCurrentNumTransports(1);
  lua("ScriptManager:unloadUnitFromTransporter(16, " + std::to_string(cargo->getID()) + ", 8, 4, 'unloaded')");
  ASSERT_TRUE(stepUntilSaid("done unloaded", 1200));
  EXPECT_EQ(cargo->getTransportingUnit(), nullptr);
  EXPECT_EQ(cargo->getMapPositionX(), 8);
  EXPECT_EQ(cargo->getCurrentActionPoints(), cargo->getMaxActionPoints());
  EXPECT_EQ(cargo->getCurrentNumTransports(), 0);
}

// A component that refuses a start by doing nothing would park a blocking script until the next
// computer turn; the task ends at the next frame instead, with a warning.
TEST_F(ScriptTaskUnits, AnActionTheComponentRefusesEndsAtTheNextFrame) {
  setAnimationSpeed(1);
  const struct {
    const char* name;
    const char* call;
    const char* warning;
  } cases[] = {
      {"an attack out of range", "ScriptManager:attackUnitEx(3, 10, true)", "attackUnit 3 10: the unit did not"},
      {"an unload onto a tile off the map", "ScriptManager:unloadUnitFromTransporterEx(16, CARGO, 200, 4, true)",
       "unloadUnitFromTransporter 16 CARGO to 200,4: the unit did not"},
  };
  Unit* cargo = place(4, 0, 9, 4, kTransporter);
  ASSERT_NE(cargo, nullptr);
  const std::string cargoId = std::to_string(cargo->getID());
  // Puts the cargo's id into a call or a warning: with id 500, "16 CARGO to 200,4" becomes "16 500
  // to 200,4". The loop ends because an id has only digits and can never bring the word back.
  auto named = [&](std::string text) {
    for (size_t at = text.find("CARGO"); at != std::string::npos; at = text.find("CARGO")) text.replace(at, 5, cargoId);
    return text;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t mark = logSize();
    // The script speaks only after the inner call has returned. Silence right after the start
    // therefore means the script is waiting on its task, and "call 0 none" a few frames later
    // means it was let go.
    ASSERT_TRUE(start("tell('call', " + named(c.call) + ")"));
    EXPECT_EQ(taskIds().size(), 1u);
    EXPECT_TRUE(saidSince(mark).empty());
    step(3);
    EXPECT_EQ(saidSince(mark), Lines{"call 0 none"});
    EXPECT_TRUE(taskIds().empty());
    EXPECT_TRUE(logHas(named(c.warning)));
  }
}

// On a computer turn each task ends inside its start: the acting unit gets the task a player's
// order sends, then every unit taking part is told to skip, in the task's order.
TEST_F(ScriptTaskUnits, EachKindSendsItsOrderAndThenSkipsItsUnitsInOrder) {
  // Only these tasks are recorded, so other messages to the two units do not clutter the journal.
  // An entry begins with the unit's label and the task's number, and 107 is the skip.
  const std::vector<int> watched = {TASK_ATTACK,     TASK_START_MOVEMENT, TASK_CAPTURE_START, OBJECT_TASK_SUPPLY_START,
                                    OBJECT_TASK_SKIP, TASK_FORTIFY,       TASK_CAMOUFLAGE};
  const struct {
    const char* call;
    int a, b;
    Lines inOrder;
  } cases[] = {
      {"ScriptManager:attackUnit(3, 4, '')", kInfantry, kRifles, {"A 63 0", "A 107 0", "B 107 0"}},
      {"ScriptManager:moveUnit(3, 4, 5, '')", kInfantry, kRifles, {"A 72 0", "A 107 0"}},
      {"ScriptManager:captureUnit(4, 8, '')", kRifles, 8, {"A 95 0", "A 107 0", "B 107 0"}},
      {"ScriptManager:supplyUnit(6, 3, '')", kSupplyTruck, kInfantry, {"A 86 0", "A 107 0", "B 107 0"}},
      {"ScriptManager:fortifyUnit(3, false)", kInfantry, kRifles, {"A 108 0", "A 107 0"}},
      {"ScriptManager:camouflageUnit(3)", kInfantry, kRifles, {"A 115 1"}},
      {"ScriptManager:attackUnitAOE(5, 7, '6')", kTank, kRifles, {"A 63 7"}},
  };
  // The acting units belong to side 0, but the tasks go by the active player, so making the
  // computer side active is enough to have them end inside their start.
  setComputerTurn(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    battlefield::TaskJournal journal;
    journal.watch(unit(c.a), "A", watched);
    journal.watch(unit(c.b), "B", watched);
    lua(c.call);
    int at = -1;
    for (const std::string& entry : c.inOrder) {
      // Each search begins after the previous match, so the order is checked while other entries
      // may lie between. Matches at 0, 2 and 5 pass. An entry that is missing or comes too early
      // fails the comparison, which then prints the whole journal.
      const int next = journal.indexOf(entry, at + 1);
      EXPECT_GT(next, at) << entry << " in " << testing::PrintToString(journal.entries);
      at = next;
    }
    // The direct orders start no task, so nothing is skipped.
    if (c.inOrder.size() == 1) {
      EXPECT_EQ(journal.count("A 107 0"), 0);
    }
    EXPECT_TRUE(taskIds().empty());
    // The next case may watch the same units again, as most of them use unit 3, so this journal
    // lets go of them first.
    journal.detach();
  }
  setComputerTurn(false);
}

}  // namespace
