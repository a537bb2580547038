/*
 * Sends game events to the dispatcher and checks which trigger records run, in what order and with
 * what arguments. A test adds records whose callback is a short function name, sends a message and
 * compares the script lines that the log gained. A line such as "a U3 U16" is the function's name
 * followed by the arguments it was given, with units written by their id. Some tests schedule a
 * task or request the end of a turn instead and step the match, so that the game sends its own
 * events.
 */
#include <functional>
#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "TaskJournal.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"
#include "scripts/TriggerManager.h"
#include "scripts/TriggerType.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

using dunefront::LevelDataTrigger;

namespace {

// Units of level 90001.
constexpr int kInfantry = 3;       // side 0
constexpr int kRifles = 4;         // side 0
constexpr int kTransporter = 16;   // neutral, with a cargo hold
constexpr int kNeutral = 15;       // no owner
constexpr int kComputerUnit = 10;  // side 1

class TriggerDispatch : public ScriptMatch {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startMatch("triggers.lua"));
    ASSERT_TRUE(hostReady());
    // The level's own records are not part of these cases.
    TriggerManager::sharedInstance()->clearAllTriggers();
  }
  // The replaying flag sits in a shared recorder, so a test that fails while it is set would pass
  // it on to the next one.
  void TearDown() override {
    ActionRecorder::sharedInstance()->setReplaying(false);
    ScriptMatch::TearDown();
  }

  // A slot left out is filled with -1, which many kinds read as "any": {0} becomes 0, -1, -1, -1,
  // -1, -1. The record is handed to the manager and not deleted here; the returned pointer serves
  // to set its points.
  static LevelDataTrigger* add(int type, const std::string& function, std::vector<int> params = {},
                               const std::string& id = "", bool stop = false) {
    params.resize(6, -1);
    auto* record = new LevelDataTrigger(type, params[0], params[1], params[2], params[3], params[4], params[5],
                                        function, id, stop);
    TriggerManager::sharedInstance()->addScriptTrigger(record);
    return record;
  }

  // What the trigger functions said while `act` ran, without the "script: " prefix.
  std::vector<std::string> said(const std::function<void()>& act) {
    // Relies on the triggers running inside act, since nothing steps the match afterwards. logFrom
    // gives the script's lines, so warnings the game logs meanwhile do not show up.
    const size_t mark = logSize();
    act();
    std::vector<std::string> lines = logFrom(mark);
    for (std::string& line : lines) line.erase(0, 8);
    return lines;
  }

  // Taken by reference, so the message keeps its derived class, which decides whether the records
  // of its kind can run.
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  static Unit* unit(int id) { return Unit::getUnitByID(id); }
  static std::string u(int id) { return "U" + std::to_string(id); }
};

using Lines = std::vector<std::string>;

// params holds the owner, the template and the id, in that order; -1 leaves that test out.
struct RuleCase {
  const char* name;
  std::vector<int> params;
  int unitId;
  bool fires;
};

// The unit rule, on the selection event as the selection component sends it.
TEST_F(TriggerDispatch, TheUnitRuleTestsOwnerTemplateAndId) {
  const int infantryTemplate = unit(kInfantry)->getTemplateID();
  const RuleCase cases[] = {
      {"all any", {-1, -1, -1}, kInfantry, true},
      {"its owner", {0, -1, -1}, kInfantry, true},
      {"another owner", {1, -1, -1}, kInfantry, false},
      {"owner-less unit, p1 set", {0, -1, -1}, kNeutral, false},
      {"owner-less unit, p1 any", {-1, -1, -1}, kNeutral, true},
      {"its template", {-1, infantryTemplate, -1}, kInfantry, true},
      {"another template", {-1, infantryTemplate + 1000, -1}, kInfantry, false},
      {"its id", {-1, -1, kInfantry}, kInfantry, true},
      {"another id", {-1, -1, kRifles}, kInfantry, false},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerManager::sharedInstance()->clearAllTriggers();
    add(TRIGGER_UNIT_SELECTED, "a", c.params);
    const Lines lines = said([&] { send(UnitMessage(EVENT_UNIT_SELECTED, 0, 0, unit(c.unitId))); });
    EXPECT_EQ(lines, c.fires ? Lines{"a " + u(c.unitId)} : Lines{});
  }
}

// params holds the column, the row and the active player; area lists further tiles on which the
// record also fires.
struct TileCase {
  const char* name;
  std::vector<int> params;
  std::vector<dunefront::TriggerPoint> area;
  int x, y;
  bool fires;
};

TEST_F(TriggerDispatch, TheTileRuleTakesTheCoordinatesAndTheArea) {
  // The area widens a record and does not narrow it: with 4, 5 set, tile 7, 3 fires if listed, and
  // with -1, -1 the tile 7, 3 fires although the list holds only 1, 1. Area tiles are compared
  // with the low 8 bits of the event's coordinates: 257 gives 1 and 258 gives 2, which hits 1, 2.
  const TileCase cases[] = {
      {"any tile, with an area: every tile", {-1, -1, -1}, {{1, 1}}, 7, 3, true},
      {"its tile", {4, 5, -1}, {}, 4, 5, true},
      {"another tile", {4, 5, -1}, {}, 4, 6, false},
      {"any row of its column", {4, -1, -1}, {}, 4, 9, true},
      {"a tile of its area", {4, 5, -1}, {{7, 3}}, 7, 3, true},
      {"the area on the low 8 bits", {4, 5, -1}, {{1, 2}}, 257, 258, true},
      {"a player that is not active", {4, 5, 1}, {}, 4, 5, false},
      {"the active player", {4, 5, 0}, {}, 4, 5, true},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerManager::sharedInstance()->clearAllTriggers();
    add(TRIGGER_TILE_SELECTED, "a", c.params)->points = c.area;
    add(TRIGGER_TILE_DESELECTED, "b", c.params)->points = c.area;
    const Lines selected = said([&] { send(Message(EVENT_TILE_SELECTED, c.x, c.y)); });
    const Lines deselected = said([&] { send(Message(EVENT_TILE_DESELECTED, c.x, c.y)); });
    // The function gets the full coordinates, 257 258 and not 1 2, and then the active player, 0
    // here.
    const std::string args = " " + std::to_string(c.x) + " " + std::to_string(c.y) + " 0";
    EXPECT_EQ(selected, c.fires ? Lines{"a" + args} : Lines{});
    EXPECT_EQ(deselected, c.fires ? Lines{"b" + args} : Lines{});
  }
}

TEST_F(TriggerDispatch, EnterTileAndMovedToTileRunInRecordOrder) {
  Unit* infantry = unit(kInfantry);
  const int x = infantry->getMapPositionX();
  const int y = infantry->getMapPositionY();
  // In the enter-tile kind, index 0 to 2 hold column, row and owner, index 4 the unit's id and
  // index 5 whether smoke is required.
  add(TRIGGER_ENTER_TILE, "a", {x, y, 0, -1, -1, 0});
  add(TRIGGER_MOVED_TO_TILE, "b", {x, y, 0, -1});
  add(TRIGGER_ENTER_TILE, "c", {-1, -1, -1, -1, kInfantry, 1});  // smoke only
  add(TRIGGER_ENTER_TILE, "d", {-1, -1, -1, -1, kInfantry, 0});
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  const std::string who = " 0 " + std::to_string(infantry->getTemplateID()) + " " + std::to_string(kInfantry);
  const std::string squad = " " + std::to_string(infantry->getSquadId()) + " " + std::to_string(kInfantry);
  // Records of the two kinds take turns in the order they were added, not kind by kind. c stays
  // silent because the tile has no smoke.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_ENTERED_TILE, x, y, infantry)); }),
            (Lines{"a " + at + who + " 0", "b " + at + squad, "d " + at + who + " 0"}));

  HexTile* tile = HexMap::currentMap->getTile(x, y);
  tile->setSmokeTurnCount(2);
  ASSERT_TRUE(tile->hasSmoke());
  // Unloading onto a tile counts as entering it. The last argument of the enter-tile functions is
  // now 1, and c runs in its place between b and d.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_UNLOADED_ONTO_TILE, x, y, infantry)); }),
            (Lines{"a " + at + who + " 1", "b " + at + squad, "c " + at + who + " 1", "d " + at + who + " 1"}));
  tile->setSmokeTurnCount(0);
}

// A real move of two tiles: the trigger on the first tile stops the unit there.
TEST_F(TriggerDispatch, AStoppingEnterTileTriggerHaltsTheMoverOnTheTileItEntered) {
  Unit* mover = unit(kInfantry);
  const int x = mover->getMapPositionX();
  const int y = mover->getMapPositionY();
  Path* path = nullptr;
  int tx = -1;
  // Tries two columns to one side and then to the other, since either may lack a path of exactly
  // two tiles. Action points are set anew for each try.
  for (int dx : {2, -2}) {
    mover->setCurrentActionPoints(20);
    path = Path::createPathToTargetTile(mover, x + dx, y, true, false, true, 0, false);
    if (path != nullptr && path->getHasPath() && path->getPathSize() == 2) {
      tx = x + dx;
      break;
    }
    // A path of another length must not survive the loop, or the check below would let it through.
    path = nullptr;
  }
  ASSERT_NE(path, nullptr) << "no two-tile path beside the infantry";
  // Half way along the row: from column 10, target 12 gives 11 and target 8 gives 9, since -2 / 2
  // is -1.
  const int firstX = x + (tx - x) / 2;
  add(TRIGGER_ENTER_TILE, "a", {firstX, y, -1, -1, kInfantry, 0}, "", true);
  const size_t mark = logSize();
  // The movement task is given no path of its own, so the path has to be in the context before the
  // task is scheduled.
  mover->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  mover->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  step(240);
  EXPECT_EQ(logFrom(mark).size(), 1u);
  EXPECT_EQ(mover->getMapPositionX(), firstX);
  EXPECT_EQ(mover->getMapPositionY(), y);
}

TEST_F(TriggerDispatch, InteractionEventsFireOnlyForWhatHappened) {
  Unit* infantry = unit(kInfantry);
  Unit* transporter = unit(kTransporter);
  // These five records stay in place for each case, so an expected line also shows that the other
  // four kinds kept quiet. Record c tests the owner of the supplied unit, not of the supplier.
  add(TRIGGER_UNIT_CAPTURED, "a");
  add(TRIGGER_UNIT_OCCUPIED, "b");
  add(TRIGGER_UNIT_SUPPLIED, "c", {0});
  add(TRIGGER_UNIT_UNLOADED, "d");
  add(TRIGGER_BUNKER_CLEARED, "e");
  struct Case {
    const char* name;
    GameEvent event;
    Unit* active;
    Unit* passive;
    int meta;
    Lines expected;
  };
  // The number before the expected lines is the message's meta. For a capture or a load, 0 means
  // that it did not come about and holds the record back; supply and bunker events run with 0 as
  // well. The lines name the active unit first and the passive one second.
  const Case cases[] = {
      {"a cancelled capture", EVENT_CAPTURE_FINISHED, infantry, transporter, 0, {}},
      {"a capture", EVENT_CAPTURE_FINISHED, infantry, transporter, 1, {"a U3 U16"}},
      {"a refused or cancelled load", EVENT_LOADING_FINISHED, transporter, infantry, 0, {}},
      {"a load", EVENT_LOADING_FINISHED, transporter, infantry, 1, {"b U16 U3"}},
      {"supply of the player's unit", EVENT_SUPPLY_FINISHED, transporter, infantry, 0, {"c U16 U3"}},
      {"supply of an owner-less unit", EVENT_SUPPLY_FINISHED, infantry, transporter, 0, {}},
      {"an unload", EVENT_UNLOADING_FINISHED, transporter, infantry, 1, {"d U16 U3"}},
      {"a cleared bunker", EVENT_BUNKER_CLEARED, infantry, transporter, 0, {"e U3 U16"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(said([&] { send(UnitInteractionMessage(c.event, c.active, c.passive, c.meta)); }), c.expected);
  }
}

// The transport itself refuses a load between two units neither of which transports: it ends the
// cycle with meta 0, and nothing was taken in.
TEST_F(TriggerDispatch, ALoadTheTransportRefusesFiresNoOccupiedTrigger) {
  Unit* infantry = unit(kInfantry);
  Unit* rifles = unit(kRifles);
  add(TRIGGER_UNIT_OCCUPIED, "a");
  const size_t mark = logSize();
  infantry->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, infantry, rifles));
  step(5);
  EXPECT_TRUE(logFrom(mark).empty());
  // Shows that the load task ran and was refused; without this the empty log could also mean that
  // nothing had happened.
  EXPECT_TRUE(logHas("neither of which transports"));
}

TEST_F(TriggerDispatch, DestroyedFiresNeitherInsideATransporterNorForAMadeWayUnit) {
  Unit* infantry = unit(kInfantry);
  add(TRIGGER_UNIT_DESTROYED, "a", {0});
  // The message's first number is 1 for a unit that only made way, which does not count as
  // destroyed for the script.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_DESTROYED, 1, 0, infantry)); }), Lines{});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, infantry)); }), Lines{"a U3"});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_DESTROYED_ALT, 0, 0, infantry)); }), Lines{"a U3"});
  infantry->setTransportingUnit(unit(kTransporter));
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, infantry)); }), Lines{});
  infantry->setTransportingUnit(nullptr);
}

TEST_F(TriggerDispatch, MineRecordsNameTheOwnerOrAnyForAnOwnerlessMine) {
  Unit* mine = unit(kNeutral);
  Unit* victim = unit(kInfantry);
  // The slots differ by kind: the detected kind has the mine's owner and then its id, while the
  // triggered kind has the template at index 2.
  add(TRIGGER_MINE_DETECTED, "a", {0});
  add(TRIGGER_MINE_DETECTED, "b", {-1, kNeutral});
  add(TRIGGER_MINE_TRIGGERED, "c", {-1, -1, mine->getTemplateID()});
  add(TRIGGER_MINE_DISARMED, "d", {0});
  add(TRIGGER_MINE_DISARMED, "e", {-1});
  const std::string at = std::to_string(mine->getMapPositionX()) + " " + std::to_string(mine->getMapPositionY());
  const std::string victimAt =
      std::to_string(victim->getMapPositionX()) + " " + std::to_string(victim->getMapPositionY());
  // An owner of 0 does not match a mine without an owner, so a stays silent; -1 does match it.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_MINE_DETECTED, 0, 0, mine)); }), Lines{"b " + at + " 15"});
  // The mine is the active unit when it goes off and the passive one when it is disarmed. The
  // function gets the victim's tile in the first case and the mine's tile in the second.
  EXPECT_EQ(said([&] { send(UnitInteractionMessage(EVENT_MINE_TRIGGERED, mine, victim, 0)); }),
            Lines{"c " + victimAt + " 3 15"});
  EXPECT_EQ(said([&] { send(UnitInteractionMessage(EVENT_MINE_DISARMED, victim, mine, 0)); }), Lines{"e " + at + " 3"});
  // The player's own unit standing in for a mine of player 0.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_MINE_DETECTED, 0, 0, victim)); }), Lines{"a " + victimAt + " 3"});
}

TEST_F(TriggerDispatch, TheComputerPhaseMatchesExactly) {
  OrderMessageData* order = OrderMessageData::create();
  order->setOrderId(12);
  // Here -1 is not a wildcard: c runs in neither phase. 1 matches the start of the orders and 0
  // the event that they are calculated.
  add(TRIGGER_AI_CALCULATION, "a", {1});
  add(TRIGGER_AI_CALCULATION, "b", {0});
  add(TRIGGER_AI_CALCULATION, "c", {-1});
  EXPECT_EQ(said([&] {
              send(AiCallbackMessage(EVENT_AI_ORDERS_START, 7, order, {order, order}));
            }),
            Lines{"a 7 obj A2"});
  EXPECT_EQ(said([&] { send(AiCallbackMessage(EVENT_AI_ORDERS_CALCULATED, 7, nullptr, {})); }), Lines{"b 7 nil A0"});
  // A main order without an id (not yet given) runs nothing.
  order->setOrderId(-1);
  EXPECT_EQ(said([&] { send(AiCallbackMessage(EVENT_AI_ORDERS_START, 7, order, {order})); }), Lines{});
}

TEST_F(TriggerDispatch, AttacksMatchTheAttackerOrWhatItHit) {
  Unit* attacker = unit(kInfantry);
  Unit* target = unit(kComputerUnit);
  // The owner is tested on the attacker and the id, here 10, on what was hit. So b, for owner 1,
  // stays silent although the target belongs to side 1.
  add(TRIGGER_UNIT_HAS_ATTACKED, "a", {0, -1, kComputerUnit});
  add(TRIGGER_UNIT_HAS_ATTACKED, "b", {1});
  EXPECT_EQ(said([&] { send(UnitInteractionMessage(EVENT_COMBAT_FINISHED, attacker, target, 1)); }),
            Lines{"a U3 0 U10 A0 0"});
  // An area attack names no single target: the function gets nil, then the list of 2 units and its
  // length. One hit unit with id 10 is enough for a; with only unit 15 hit, nothing runs.
  EXPECT_EQ(said([&] {
              send(AoeCombatMessage(EVENT_AOE_COMBAT_FINISHED, attacker, {target, unit(kNeutral)}, nullptr));
            }),
            Lines{"a U3 1 nil A2 2"});
  EXPECT_EQ(said([&] { send(AoeCombatMessage(EVENT_AOE_COMBAT_FINISHED, attacker, {unit(kNeutral)}, nullptr)); }),
            Lines{});
}

TEST_F(TriggerDispatch, OrderCallsOfAnOrderThatIsGoneHandOnMinusOne) {
  add(TRIGGER_ORDER_DEFEND_HELP, "a");
  add(TRIGGER_ORDER_CANT_CAPTURE, "b");
  // No order has the id 987654. The functions still run, with the first number as sent and -1 for
  // the four values taken from the order.
  EXPECT_EQ(said([&] { send(Message(EVENT_ORDER_DEFEND_HELP, 4, 987654)); }), Lines{"a 4 -1 -1 -1 -1"});
  EXPECT_EQ(said([&] { send(Message(EVENT_ORDER_CANT_CAPTURE, 5, 987654)); }), Lines{"b 5 -1 -1 -1 -1"});
}

TEST_F(TriggerDispatch, SquadsAndOtherKindsMatchTheirParameter) {
  add(TRIGGER_SQUAD_DESTROYED, "a", {3});
  add(TRIGGER_PLAYER_SQUAD_DESTROYED, "b", {-1});
  add(TRIGGER_UNIT_PURCHASED, "c", {1});
  add(TRIGGER_TRANSFORMED, "d", {0, -1, 9});
  add(TRIGGER_UNIT_ROTATED, "e");
  EXPECT_EQ(said([&] { send(Message(EVENT_SQUAD_DESTROYED, 3, 0)); }), Lines{"a 3"});
  EXPECT_EQ(said([&] { send(Message(EVENT_SQUAD_DESTROYED, 4, 0)); }), Lines{});
  EXPECT_EQ(said([&] { send(Message(EVENT_PLAYER_SQUAD_DESTROYED, 4, 0)); }), Lines{"b 4"});
  // Unit 3 belongs to side 0 and fails the test for owner 1. Without a unit the owner is not
  // tested, and the function gets nil.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_PURCHASED, 100, 0, unit(kInfantry))); }), Lines{});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_PURCHASED, 100, 0, nullptr)); }), Lines{"c nil"});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_TRANSFORMED, 0, 9, unit(kInfantry))); }), Lines{"d U3"});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_TRANSFORMED, 0, 8, unit(kInfantry))); }), Lines{});
}

TEST_F(TriggerDispatch, SmokeHandsOnTheUnitsInTheCloud) {
  Unit* infantry = unit(kInfantry);
  const int x = infantry->getMapPositionX();
  const int y = infantry->getMapPositionY();
  add(TRIGGER_SMOKE, "a", {0, -1, -1, x, y});
  add(TRIGGER_SMOKE, "b", {0, -1, -1, x + 1, y});
  // Without a mortar the cloud has no radius: no units.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_SMOKE_FINISHED, x, y, infantry)); }),
            Lines{"a U3 " + std::to_string(x) + " " + std::to_string(y) + " A0 0"});
}

TEST_F(TriggerDispatch, AMessageOfAnotherClassRunsNothingAndIsLoggedOnce) {
  add(TRIGGER_UNIT_DESELECTED, "a");
  add(TRIGGER_UNIT_CREATED, "b");
  const size_t mark = logSize();
  // These events need a UnitMessage. Three sends of two event kinds leave two warnings, one for
  // each kind.
  EXPECT_EQ(said([&] { send(Message(EVENT_UNIT_DESELECTED, 0, 0)); }), Lines{});
  EXPECT_EQ(said([&] { send(Message(EVENT_UNIT_DESELECTED, 0, 0)); }), Lines{});
  EXPECT_EQ(said([&] { send(Message(EVENT_UNIT_CREATED, 0, 0)); }), Lines{});
  int logged = 0;
  const auto& lines = run_->logLines();
  for (size_t i = mark; i < lines.size(); ++i) logged += lines[i].find("its triggers do not run") != std::string::npos;
  EXPECT_EQ(logged, 2);
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_DESELECTED, 0, 0, unit(kInfantry))); }), Lines{"a U3"});
}

TEST_F(TriggerDispatch, ARecordAddedInAPassWaitsAndOneRemovedStopsAtOnce) {
  add(TRIGGER_UNIT_SELECTED, "addsOne");
  add(TRIGGER_UNIT_SELECTED, "removesItself", {}, "self");
  // Shares the id "self" with the record before it, so it is removed along with it before its own
  // turn comes.
  add(TRIGGER_UNIT_SELECTED, "a", {}, "self");
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_SELECTED, 0, 0, unit(kInfantry))); }),
            (Lines{"addsOne", "removesItself"}));
  // Afterwards: the removed pair is gone, the added record fires.
  EXPECT_EQ(TriggerManager::sharedInstance()->getTriggerById("self"), nullptr);
  // The line of a comes from the record that addsOne added in the first pass; what is added during
  // this pass has to wait again.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_SELECTED, 0, 0, unit(kInfantry))); }), (Lines{"addsOne", "a U3"}));
}

TEST_F(TriggerDispatch, RemoveAllInAPassTakesTheLevelRecordsAtItsEnd) {
  add(TRIGGER_UNIT_SELECTED, "removesAll");
  add(TRIGGER_UNIT_SELECTED, "a");
  // The removal holds at once for a, which is later in the same pass, and the list itself is empty
  // when send has returned.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_UNIT_SELECTED, 0, 0, unit(kInfantry))); }), Lines{"removesAll"});
  EXPECT_TRUE(TriggerManager::sharedInstance()->getAllTriggers().empty());
}

TEST_F(TriggerDispatch, DuringAReplayOnlyTheResumePassAndDelayedFunctionsRun) {
  Player* player = unit(kInfantry)->getPlayer();
  add(TRIGGER_UNIT_SELECTED, "a");
  add(TRIGGER_TURN_START, "b");
  add(TRIGGER_GAME_RESUME, "c");
  ActionRecorder::sharedInstance()->setReplaying(true);
  player->addDelayedScriptFunc("d");
  // The selection and the turn start leave a and b silent while replaying. The delayed function d
  // runs and is taken off the player's list, and of the two game-started messages one runs the
  // resume record.
  EXPECT_EQ(said([&] {
              send(UnitMessage(EVENT_UNIT_SELECTED, 0, 0, unit(kInfantry)));
              send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player));
              send(Message(EVENT_GAME_STARTED, 1, 0));
              send(Message(EVENT_GAME_STARTED, 0, 0));
            }),
            (Lines{"d", "c"}));
  EXPECT_TRUE(player->getDelayedScriptFuncList().empty());
  ActionRecorder::sharedInstance()->setReplaying(false);
  TurnHandler* turns = run_->match()->getTurnHandler();
  const std::string expected = "b 0 " + std::to_string(turns->getTurnCount()) + " " + std::to_string(turns->getRound());
  // With replaying switched off, the same message runs b with player, turn and round. d is not
  // repeated, as its entry was used up.
  EXPECT_EQ(said([&] { send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player)); }), Lines{expected});
}

TEST_F(TriggerDispatch, AStoppingSightedTriggerStopsTheSpotter) {
  Unit* spotter = unit(kInfantry);
  Unit* sighted = unit(kComputerUnit);
  battlefield::TaskJournal journal;
  journal.watch(spotter, "S", {TASK_STOP_MOVEMENT});
  journal.watch(sighted, "T", {TASK_STOP_MOVEMENT});
  // Both records test the owner of the sighted unit, and only a carries the stop flag. The stop
  // must reach the spotter, labelled S, and not the unit it saw, labelled T.
  add(TRIGGER_UNIT_SIGHTED, "a", {1}, "", true);
  add(TRIGGER_UNIT_SIGHTED, "b", {0});
  EXPECT_EQ(said([&] { send(UnitInteractionMessage(EVENT_UNIT_SIGHTED, spotter, sighted, 1)); }), Lines{"a U3 U10 1"});
  EXPECT_EQ(journal.count("S 76 2"), 1);
  EXPECT_EQ(journal.count("T 76 2"), 0);
  EXPECT_EQ(said([&] { send(UnitInteractionMessage(EVENT_UNIT_SIGHTED, sighted, spotter, 0)); }), Lines{"b U10 U3 0"});
  // Record b has no stop flag, so the computer's unit, now the spotter, is not halted.
  EXPECT_EQ(journal.count("T 76 2"), 0);
  journal.detach();
}

// As the ability buttons send them: without a unit.
TEST_F(TriggerDispatch, ButtonRecordsTestTheUnitWhenThereIsOne) {
  // The button is at index 3. The owner at index 0 is tested only when the message has a unit, so
  // b, for owner 0, runs for a message without one.
  add(TRIGGER_INTERACTION_BUTTON_SELECTED, "a", {-1, -1, -1, 4});
  add(TRIGGER_INTERACTION_BUTTON_DESELECTED, "b", {0, -1, -1, 4});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_INTERACTION_BUTTON_SELECTED, 4, 0, nullptr)); }), Lines{"a 4 nil"});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_INTERACTION_BUTTON_SELECTED, 5, 0, nullptr)); }), Lines{});
  // The deselected kind without a unit does not look at the button.
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_INTERACTION_BUTTON_DESELECTED, 5, 0, nullptr)); }), Lines{"b 5 nil"});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_INTERACTION_BUTTON_DESELECTED, 5, 0, unit(kInfantry))); }), Lines{});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_INTERACTION_BUTTON_DESELECTED, 4, 0, unit(kInfantry))); }),
            Lines{"b 4 U3"});
  EXPECT_EQ(said([&] { send(UnitMessage(EVENT_INTERACTION_BUTTON_DESELECTED, 4, 0, unit(kComputerUnit))); }), Lines{});
}

// The turn cycle's own events: the human ends the turn, the computer's starts.
TEST_F(TriggerDispatch, TheTurnCycleEndsAndStartsTurnsWithTurnAndRound) {
  Player* human = unit(kInfantry)->getPlayer();
  add(TRIGGER_TURN_START, "a", {1});
  add(TRIGGER_TURN_END, "b", {0});
  add(TRIGGER_TURN_END, "c", {1});
  const size_t mark = logSize();
  // Only the request is sent by hand; the turn-end and turn-start events then come from the match
  // itself as it is stepped.
  send(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, human));
  step(30);
  const Lines lines = logFrom(mark);
  ASSERT_GE(lines.size(), 2u);
  // rfind with position 0 tests how the line begins, so the turn and round numbers are left open.
  // Only two lines are compared, since further ones may follow within the steps.
  EXPECT_EQ(lines[0].rfind("script: b 0 ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("script: a 1 ", 0), 0u) << lines[1];
}

// The four ability kinds told apart by the class of the ability the match's manager holds,
// with the arguments in the layout each ability sends.
TEST_F(TriggerDispatch, AbilityRecordsFireForTheirAbilityClass) {
  int ids[4] = {-1, -1, -1, -1};
  // Keeps the first ability found of each type from 0 to 3; the enum values below index the same
  // array.
  for (const dunefront::AbilityData& record : dunefront::sAbilityData) {
    if (record.type >= 0 && record.type < 4 && ids[record.type] == -1) ids[record.type] = record.id;
  }
  for (int id : ids) ASSERT_NE(id, -1) << "the shipped ability table lacks a kind";
  const int drop = ids[dunefront::ABILITY_UNIT_DROP];
  const int airstrike = ids[dunefront::ABILITY_AIRSTRIKE];
  const int radar = ids[dunefront::ABILITY_RADAR];
  const int spawn = ids[dunefront::ABILITY_UNIT_SPAWN];
  // The match's own HUD, with the ability menu its issue will give it.
  GlobalHud* hud = GameScene::getGlobalHud();
  ASSERT_NE(hud, nullptr);
  hud->setGlobalAbilityMenu(GlobalAbilitiesMenu::create());

  Unit* landed = unit(kInfantry);
  // The slots are ability id, player, for a drop the template, then column and row. Record e wants
  // an airstrike of player 1, which no case sends, so it must stay silent throughout.
  add(TRIGGER_AIRSTRIKE, "a", {-1, 0, -1, 6, 7});
  add(TRIGGER_DROP_UNIT, "b", {drop, 0, 55, -1, -1});
  add(TRIGGER_SPAWN_UNIT, "c", {-1, 1});
  add(TRIGGER_RADAR, "d", {radar, -1, -1, 6, 7});
  add(TRIGGER_AIRSTRIKE, "e", {-1, 1});
  const std::string landedAt =
      std::to_string(landed->getMapPositionX()) + " " + std::to_string(landed->getMapPositionY());
  struct Case {
    const char* name;
    int ability, a1, a2, a3, a4, x, y;
    Unit* unit;
    Lines expected;
  };
  // The kinds place the player differently among their four numbers: the drop has it last, after
  // the template 55 and the place 3, 4, while the spawn has it third. The radar's first number, 4,
  // is handed on to the function. The last case has the tile 6, 7 that record a wants, but no
  // ability has its id, so nothing runs.
  const Case cases[] = {
      {"airstrike of player 0", airstrike, 0, 0, 0, 2, 6, 7, nullptr, {"a 6 7 0"}},
      {"airstrike elsewhere", airstrike, 0, 0, 0, 2, 6, 8, nullptr, {}},
      {"drop of template 55", drop, 55, 3, 4, 0, 5, 5, landed, {"b 3 4 5 5 U3"}},
      {"drop of another template", drop, 56, 3, 4, 0, 5, 5, landed, {}},
      {"spawn of player 1", spawn, 0, 0, 1, 0, 2, 2, landed, {"c 2 2 " + landedAt + " U3"}},
      {"radar", radar, 4, -1, 0, 0, 6, 7, nullptr, {"d 6 7 4"}},
      {"no such ability", 987654, 0, 0, 0, 0, 6, 7, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(said([&] {
                send(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_FINISHED, c.ability, c.a1, c.a2, c.a3, c.a4, c.x, c.y,
                                          c.unit));
              }),
              c.expected);
  }
  hud->setGlobalAbilityMenu(nullptr);
}

}  // namespace
