/*
 * Drives the turn recorder through whole replays: records are queued by hand, player 1 is made the
 * viewer of player 0's turn, and simulated time is stepped while the tests look at the queue, the
 * awaited event, the tasks sent and the argument the replay ends with. Queue first, then start the
 * replay, then step time; fog may be lifted for the viewer only after the start, because the start
 * restores the turn's beginning and recomputes it. The step lengths sit just before or just after
 * an expected moment, so changing a delay in the recorder means working these sums out again. Two
 * tests skip time stepping altogether and check the recorder's delay and zoom calculations
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexMap.h"
#include "LogCapture.h"
#include "RecorderWorld.h"
#include "TaskJournal.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/units/Unit.h"
#include "gamedata/AbilityData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "pathfinder/Path.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

namespace {

// Player 1 watches the replay of player 0's turn.
class ReplayTest : public RecorderWorld {
 protected:
  // The base set-up may stop at a fatal assertion, which only leaves that function, so the failure
  // is checked before the world is used. The tank exists before the turn starts and so belongs to
  // the state a replay restores.
  void SetUp() override {
    RecorderWorld::SetUp();
    if (HasFatalFailure()) return;
    scene()->addChild(recorder());
    tank_ = makeUnit(kTank, 0, 3, 3);
    ASSERT_NE(tank_, nullptr);
    startTurn();
  }
  // GoogleTest calls this even after a failed SetUp. The static HUD pointer is cleared before the
  // release, since the release may free the HUD it points to.
  void TearDown() override {
    if (hud_) {
      GameScene::globalHud_ = nullptr;
      hud_->release();
      dunefront::sAbilityData = savedAbilities_;
      dunefront::Utility::resetBlockCount();
    }
    recorder()->removeFromParent();
    RecorderWorld::TearDown();
  }

  // The match's HUD with this one ability, reached as the replay reaches it.
  AbstractGlobalAbility* useAbility(int id, dunefront::AbilityType type, const char* buttonFrame,
                                    const std::vector<int>& dropUnits = {}) {
    // Call this at most once in a test: a second call would save the already replaced table as the
    // original and lose the only pointer to the first retained HUD.
    savedAbilities_ = dunefront::sAbilityData;
    dunefront::AbilityData record;
    record.id = id;
    record.type = type;
    record.costGrowRate = 1.0f;
    record.enabled = true;
    record.buttonFrame = buttonFrame;
    record.dropUnitData.text1 = "DropFlyOver.json";
    record.dropUnitData.dropUnits = dropUnits;
    // The global table is replaced before the HUD and its menu are made, so whatever they read
    // from it is this single record.
    dunefront::sAbilityData = {record};
    hud_ = GlobalHud::createWithScene(context(), nullptr);
    // By cocos2d convention a created object is autoreleased and would go once frames are stepped;
    // this reference keeps it until TearDown gives it back.
    hud_->retain();
    GameScene::globalHud_ = hud_;
    hud_->setGlobalAbilityMenu(GlobalAbilitiesMenu::create());
    return hud_->getGlobalAbilityMenu()->getGlobalAbilityManager()->getAbilityById(id);
  }

  // The message names the viewer first and the player whose turn is shown second. The replay is
  // already on when this returns, but its first action still needs time to pass or a skip.
  void startReplay() {
    setActivePlayer(player(1));
    send(TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, player(1), player(0)));
  }
  // Hidden by default, so a record made this way runs without the camera's second unless the test
  // asks for it.
  RecordActionData of(int code, bool visible = false) const {
    RecordActionData r(code);
    r.setUnitID(tank_->getID());
    r.setIsVisible(visible);
    return r;
  }
  // Lifts the fog from the tank for the viewer once the restore has recomputed it.
  void showTank() {
    map()->getTile(3, 3)->setHasFogOfWar(player(1), false, false);
    tank_->setHiddenState(0);
  }
  RecordActionData step(int x, int y, bool visible) {
    RecordActionData r(RECORDED_MOVE_STEP);
    r.setUnitID(tank_->getID());
    r.setTargetTileXY(x, y);
    r.setIsVisible(visible);
    return r;
  }

  Unit* tank_ = nullptr;
  // Collects the argument of each replay end: 0 after something was shown, 1 after nothing was
  // visible or the replay was skipped. It keeps growing while a test loops over replays, so
  // looping tests read only back().
  ReplayEnds finished_;
  // Stays null unless useAbility() ran, which is how TearDown knows whether there is a HUD and an
  // ability table to put back.
  GlobalHud* hud_ = nullptr;
  std::vector<dunefront::AbilityData> savedAbilities_;
};

// The tank stands on (3, 3) and the records name x = 4, 5, 6, 7 and 8, so the joined path holds 5
// tiles, without the starting one, and ends at x = 8. The sixth record carries another unit's id
// and must not be joined to it.
TEST_F(ReplayTest, ConsecutiveMoveStepsOfOneUnitBecomeOneMovement) {
  for (int x = 4; x <= 8; ++x) recorder()->recordAction(step(x, 3, false));
  RecordActionData other = step(2, 2, false);
  other.setUnitID(tank_->getID() + 1);
  recorder()->recordAction(other);
  startReplay();
  stepSeconds(0.95f);
  auto* path = dynamic_cast<Path*>(tank_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->getPathSize(), 5);
  EXPECT_EQ(path->getTargetTile()->getMapPositionX(), 8);
}

TEST_F(ReplayTest, AnActionTheViewerCannotSeeRunsWithoutCameraOrWait) {
  RecordActionData fortify(RECORDED_FORTIFY);
  fortify.setUnitID(tank_->getID());
  fortify.setIsVisible(false);
  recorder()->recordAction(fortify);
  // Replaying is true at once, although no action has run: the first step comes only after a delay
  // that ends within the 0.95 seconds below.
  startReplay();
  EXPECT_TRUE(recorder()->isReplaying());
  stepSeconds(0.95f);
  EXPECT_FALSE(recorder()->isReplaying());
  EXPECT_EQ(finished_.arguments, std::vector<int>{1}) << "nothing was visible";
  EXPECT_FALSE(recorder()->hasActions());
}

TEST_F(ReplayTest, AVisibleActionFirstMovesTheCameraForOneSecond) {
  // Visibility is not set here, so the test relies on a new record counting as visible.
  RecordActionData fortify(RECORDED_FORTIFY);
  fortify.setUnitID(tank_->getID());
  recorder()->recordAction(fortify);
  startReplay();
  // The restore has recomputed the fog; the viewer is given sight of the tank after it.
  map()->getTile(3, 3)->setHasFogOfWar(player(1), false, false);
  tank_->setHiddenState(0);
  stepSeconds(0.95f);
  EXPECT_EQ(recorder()->getActions().size(), 1u) << "the camera moves first";
  // That makes 1.85 seconds since the start, still inside the camera's second, so the record must
  // remain queued. The next 0.2 seconds bring it to 2.05, past that second, and the action runs.
  stepSeconds(0.9f);
  EXPECT_EQ(recorder()->getActions().size(), 1u);
  stepSeconds(0.2f);
  EXPECT_FALSE(recorder()->hasActions());
  EXPECT_TRUE(recorder()->isCurrentActionVisible());
  EXPECT_EQ(recorder()->getAwaitedEvent(), EVENT_FORTIFY_FINISHED);
  // The test plays the part of the fortifying unit and reports the completion itself. The pause
  // after this event is 0.1 seconds, so the replay is still on right after the message and over
  // 0.15 seconds later.
  send(Message(EVENT_FORTIFY_FINISHED, 0, 0));
  EXPECT_TRUE(recorder()->isReplaying()) << "the end waits for the pause after the completion";
  stepSeconds(0.15f);
  EXPECT_EQ(finished_.arguments, std::vector<int>{0});
}

// Each record fails in its own way: a missing target, a missing acting unit, a code with no
// replay, and a surrender by a player whose turn it is not. All four must be gone within the first
// 0.95 seconds, so a dropped record may not cost a camera move or a wait.
TEST_F(ReplayTest, RecordsNamingMissingUnitsOrUnknownCodesAreDroppedAndTheReplayEnds) {
  dftest::LogCapture log;
  RecordActionData attack(RECORDED_ATTACK);
  attack.setUnitID(tank_->getID());
  attack.setTargetUnitID(4711);
  RecordActionData gone(RECORDED_FORTIFY);
  gone.setUnitID(4712);
  RecordActionData reserved(RECORDED_RESERVED_37);
  reserved.setUnitID(tank_->getID());
  RecordActionData foreignSurrender(RECORDED_SURRENDER);
  foreignSurrender.setTargetPlayerID(1);
  for (const RecordActionData& r : {attack, gone, reserved, foreignSurrender}) recorder()->recordAction(r);
  startReplay();
  stepSeconds(0.95f);
  // Only the number of ends is checked: four dropped records still make one end.
  EXPECT_EQ(finished_.arguments.size(), 1u);
  EXPECT_FALSE(recorder()->isReplaying());
  EXPECT_FALSE(player(1)->hasSurrendered()) << "a turn of player 0 cannot make player 1 lose";
  EXPECT_TRUE(log.contains("the other unit is gone"));
  EXPECT_TRUE(log.contains("no replay for this code"));
}

TEST_F(ReplayTest, SkippingRunsTheRestWithinTheCall) {
  for (int i = 0; i < 3; ++i) {
    RecordActionData fortify(RECORDED_FORTIFY);
    fortify.setUnitID(tank_->getID());
    recorder()->recordAction(fortify);
  }
  startReplay();
  ASSERT_TRUE(recorder()->isReplaying());
  // No time is stepped between start and skip, so the three records can leave the queue only
  // inside this call. The end argument is 1 although the records count as visible.
  recorder()->skip();
  EXPECT_FALSE(recorder()->isReplaying());
  EXPECT_FALSE(recorder()->hasActions());
  EXPECT_EQ(finished_.arguments, std::vector<int>{1});
  // After a skip the speed setting must follow the player's profile again, stored as its
  // complement: a profile speed of 0.3 is expected as 0.7.
  EXPECT_EQ(dunefront::Utility::getApplicationContext()->getFloat("animation.speed"),
            1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed());
}

TEST_F(ReplayTest, CompletionDelaysFollowTheirCases) {
  Unit* enemy = makeUnit(kEnemyTank, 1, 6, 6);
  Unit* dead = makeUnit(kEnemyTank, 1, 7, 7);
  // At zero health the unit counts as dead, while its object stays available for the messages
  // below to point to.
  dead->setCurrentHealth(0, false);
  struct Case {
    const char* name;
    // A reference keeps the message's derived type, which the delay depends on; a copy into a
    // plain Message would cut it off. The messages must therefore outlive the table.
    const Message& message;
    float seconds;
  };
  const UnitInteractionMessage plain(EVENT_COMBAT_FINISHED, tank_, enemy, 0);
  const UnitInteractionMessage targetDied(EVENT_COMBAT_FINISHED, tank_, dead, 0);
  const UnitInteractionMessage initiatorDied(EVENT_COMBAT_FINISHED, dead, tank_, 0);
  const Message bareArea(EVENT_AOE_COMBAT_FINISHED, 0, 0);
  const AoeCombatMessage areaNoDeath(EVENT_AOE_COMBAT_FINISHED, tank_, {enemy}, nullptr);
  const AoeCombatMessage areaWithDeath(EVENT_AOE_COMBAT_FINISHED, tank_, {enemy, dead}, nullptr);
  const AoeCombatMessage areaAttackerDied(EVENT_AOE_COMBAT_FINISHED, dead, {enemy}, nullptr);
  const Message other(EVENT_FORTIFY_FINISHED, 0, 0);
  // The test units have no death animation, so only the fixed parts remain.
  const Case cases[] = {
      {"combat without deaths", plain, 0.85f},           {"combat, target died", targetDied, 0.6f},
      {"combat, initiator died", initiatorDied, 0.6f},   {"area, not an area message", bareArea, 0.225f},
      {"area without deaths", areaNoDeath, 0.225f},      {"area with a death", areaWithDeath, 0.6f},
      {"area, attacker died", areaAttackerDied, 0.725f}, {"any other completion", other, 0.1f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ActionRecorder::delayAfterCompletion(c.message), c.seconds) << c.name;
}

TEST_F(ReplayTest, TargetScaleZoomsOutOnlyForFarPairs) {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const float w = window.width;
  const float h = window.height;
  cocos2d::Node* node = cocos2d::Node::create();
  struct Case {
    const char* name;
    cocos2d::Vec2 offset;
    float expected;
  };
  const float diagonal = std::sqrt(w * w + h * h);
  // The far cases expect 0.7 times a length that fits the window, divided by the distance. Along a
  // row that length is the diagonal: 0.7 / 2 = 0.35. At slope 0.5 it is the line crossing the full
  // width, a third of the distance, giving about 0.233. At slope 4 it is the line crossing the
  // full height, a quarter of the distance, giving 0.175.
  const Case cases[] = {
      {"near: scale unchanged", {10, 0}, 1.5f},
      {"far along the row: the diagonal bounds it", {2 * diagonal, 0}, 0.7f * diagonal / (2 * diagonal)},
      {"far, shallow slope", {3 * w, 1.5f * w}, 0.7f * std::sqrt(w * w + 0.25f * w * w) / std::sqrt(11.25f * w * w)},
      {"far, steep slope", {h, 4 * h}, 0.7f * std::sqrt(h * h / 16 + h * h) / std::sqrt(17 * h * h)},
  };
  for (const Case& c : cases) {
    // Subtracting the offset from the tank's position makes the vector from node to tank exactly
    // the case's offset.
    node->setPosition(tank_->getPosition() - c.offset);
    EXPECT_NEAR(ActionRecorder::calculateTargetScale(tank_, node, 1.5f), c.expected, 1e-4) << c.name;
  }
  // With either end missing there is no distance to fit, so the scale passed in comes back
  // unchanged.
  EXPECT_EQ(ActionRecorder::calculateTargetScale(nullptr, node, 1.5f), 1.5f);
  EXPECT_EQ(ActionRecorder::calculateTargetScale(tank_, nullptr, 1.5f), 1.5f);
}

// The actions the viewer cannot see go out as their tasks and the replay runs on without
// waiting; records it could never act on are dropped with a line, and the replay still ends.
TEST_F(ReplayTest, HiddenActionsGoOutAsTheirTasksAndNeverHoldTheReplay) {
  Unit* enemy = makeUnit(kEnemyTank, 1, 6, 6);
  ASSERT_NE(enemy, nullptr);
  // Real unit ids are known only at run time, so the table uses markers that idOf() swaps for
  // them. They start at -2 because -1 already means no unit.
  constexpr int kTheTank = -2;
  constexpr int kTheEnemy = -3;
  struct Case {
    const char* name;
    int code;
    int unit;  // kTheTank, kTheEnemy or an id
    int target;
    int x, y;
    std::vector<int> args;
    // An entry is the watched name, the task's number and one value. For the area attack on (5,
    // 4), "tank 63 5" ends in the tile's x; for the switch, "tank 149 2" ends in the recorded
    // parameter.
    std::vector<std::string> tasks;  // the last the journal wrote, in order
    const char* dropped;             // the log's reason, or null
  };
  const Case cases[] = {
      {"area attack on a tile", RECORDED_AREA_ATTACK, kTheTank, -1, 5, 4, {}, {"tank 63 5", "tank 107 0"}, nullptr},
      {"area attack with neither target nor tile",
       RECORDED_AREA_ATTACK,
       kTheTank,
       -1,
       -1,
       -1,
       {},
       {"tank 107 0"},
       "neither a target nor a tile"},
      {"switch", RECORDED_SWITCH, kTheTank, -1, -1, -1, {2}, {"tank 149 2", "tank 107 0"}, nullptr},
      {"switch without its parameter", RECORDED_SWITCH, kTheTank, -1, -1, -1, {}, {"tank 107 0"}, "no parameter"},
      {"smoke", RECORDED_SMOKE, kTheTank, -1, 5, 4, {}, {"tank 151 5", "tank 107 0"}, nullptr},
      {"smoke off the map", RECORDED_SMOKE, kTheTank, -1, 200, 4, {}, {"tank 107 0"}, "not on the map"},
      {"auxiliary action", RECORDED_AUX_ACTION, kTheTank, -1, -1, -1, {}, {"tank 143 0", "tank 107 0"}, nullptr},
      {"bridge repair", RECORDED_BRIDGE_REPAIR, kTheTank, kTheEnemy, -1, -1, {}, {"tank 88 0", "tank 107 0"}, nullptr},
      {"bridge detonation without its bridge",
       RECORDED_BRIDGE_DETONATION,
       kTheTank,
       -1,
       -1,
       -1,
       {},
       {"tank 107 0"},
       "the other unit is gone"},
      {"full resupply", RECORDED_FULL_RESUPPLY, kTheTank, -1, -1, -1, {}, {"tank 94 0"}, nullptr},
      {"instant supply",
       RECORDED_INSTANT_SUPPLY_SINGLE,
       kTheTank,
       -1,
       -1,
       -1,
       {},
       {"tank 94 0", "tank 24 0", "tank 107 0"},
       nullptr},
      {"sandstorm the match does not have", RECORDED_SANDSTORM, -1, 77, 5, 4, {}, {}, "no such sandstorm"},
      {"ability the match does not have", RECORDED_GLOBAL_ABILITY, 12345, -1, 5, 4, {}, {}, "no such ability"},
      {"build by a unit without builder", RECORDED_BUILD, kTheTank, -1, -1, -1, {}, {"tank 107 0"}, "no builder"},
      {"suppression attack with nothing suppressed",
       RECORDED_SUPPRESSION_ATTACK,
       kTheTank,
       -1,
       -1,
       -1,
       {},
       {"tank 107 0"},
       "nothing is suppressed"},
      {"cargo list not in pairs",
       RECORDED_UNITS_CREATED_IN_TRANSPORTER,
       4711,
       -1,
       3,
       5,
       {4712},
       {},
       "not made of (id, template) pairs"},
  };
  auto idOf = [&](int which) {
    return which == kTheTank ? tank_->getID() : which == kTheEnemy ? enemy->getID() : which;
  };
  for (const Case& c : cases) {
    // Short of fuel at the turn start, so that the restore keeps it short.
    tank_->reduceFuel(5);
    // The fuel is taken before the turn starts: taken afterwards, it would be given back by the
    // restore, and the resupply case would find a full tank whether or not its action ran.
    startTurn();
    RecordActionData r(c.code);
    r.setUnitID(idOf(c.unit));
    r.setTargetUnitID(idOf(c.target));
    r.setTargetTileXY(c.x, c.y);
    for (int arg : c.args) r.addArg(arg);
    r.setIsVisible(false);
    recorder()->recordAction(r);
    // Both captures begin after the record is queued and before the replay starts, and are made
    // anew for each case, so one case's log line cannot satisfy the next.
    dftest::LogCapture log;
    battlefield::TaskJournal journal;
    // The list also holds numbers that no case expects, such as 91; if one were sent among the
    // last tasks, it would show in the tail and fail the comparison.
    journal.watch(tank_, "tank", {63, 149, 151, 143, 88, 91, 94, 24, 107});
    startReplay();
    stepSeconds(0.95f);
    journal.detach();
    EXPECT_FALSE(recorder()->isReplaying()) << c.name;
    ASSERT_FALSE(finished_.arguments.empty()) << c.name;
    EXPECT_EQ(finished_.arguments.back(), 1) << c.name;
    // The restore's own tasks come first; what the action sent is the tail.
    const size_t n = std::min(journal.entries.size(), c.tasks.size());
    const std::vector<std::string> tail(journal.entries.end() - static_cast<long>(n), journal.entries.end());
    EXPECT_EQ(tail, c.tasks) << c.name;
    if (c.dropped) {
      EXPECT_TRUE(log.contains(c.dropped)) << c.name;
    }
    if (c.code == RECORDED_FULL_RESUPPLY) {
      EXPECT_EQ(tank_->getCurrentFuel(), tank_->getMaxFuel());
    }
    // startReplay() left the viewer active, and the next pass begins with a turn of player 0.
    setActivePlayer(player(0));
  }
  // The handler is a shared instance that the sandstorm case may have brought to life; it must not
  // carry over into later tests.
  SandstormHandler::purgeInstance();
}

// A visible action that goes on by itself holds the replay for its own pause: after the camera's
// second, the action runs, and the end comes only once the pause is over.
TEST_F(ReplayTest, VisibleTimedActionsPauseForTheirOwnTime) {
  struct Case {
    int code;
    float seconds;
  };
  for (const Case& c : {Case{RECORDED_UNCAMOUFLAGE, 1.0f}, Case{RECORDED_FULL_RESUPPLY, 1.5f},
                        Case{RECORDED_INSTANT_SUPPLY_FILL, 1.5f}}) {
    startTurn();
    recorder()->recordAction(of(c.code, true));
    startReplay();
    showTank();
    // Each delay ends a frame after its time.
    stepSeconds(0.95f + 1.1f);
    ASSERT_FALSE(recorder()->hasActions()) << c.code << ": the action ran after the camera's second";
    // The check falls 0.15 seconds before the pause has fully passed since the last look, and the
    // next step ends 0.1 seconds after it. For a pause of 1.0 that means still replaying at 0.85
    // and finished by 1.1.
    stepSeconds(c.seconds - 0.15f);
    EXPECT_TRUE(recorder()->isReplaying()) << c.code;
    stepSeconds(0.25f);
    EXPECT_FALSE(recorder()->isReplaying()) << c.code;
    ASSERT_FALSE(finished_.arguments.empty()) << c.code;
    EXPECT_EQ(finished_.arguments.back(), 0) << c.code;
    setActivePlayer(player(0));
  }
}

// Nothing in the game takes the auxiliary and bridge tasks or raises their completion events, so
// even a visible one goes on at once instead of holding the replay until the viewer skips.
TEST_F(ReplayTest, VisibleActionsThatNothingAnswersDoNotHoldTheReplay) {
  // An enemy tank serves as the bridge, since the records only need a target id that leads to an
  // existing unit.
  Unit* bridge = makeUnit(kEnemyTank, 1, 4, 4);
  ASSERT_NE(bridge, nullptr);
  for (int code : {RECORDED_AUX_ACTION, RECORDED_BRIDGE_REPAIR, RECORDED_BRIDGE_DETONATION}) {
    startTurn();
    RecordActionData r = of(code, true);
    r.setTargetUnitID(bridge->getID());
    recorder()->recordAction(r);
    startReplay();
    showTank();
    // The first step and the camera's second, each a frame late.
    stepSeconds(0.95f + 1.1f);
    EXPECT_FALSE(recorder()->isReplaying()) << code;
    ASSERT_FALSE(finished_.arguments.empty()) << code;
    EXPECT_EQ(finished_.arguments.back(), 0) << code << ": the action was shown";
    setActivePlayer(player(0));
  }
}

// A replayed mine detection marks the mine without any pause; a removal takes its unit away.
TEST_F(ReplayTest, MineDetectionAndRemovalActOnTheirUnits) {
  Unit* mine = makeUnit(kLandMine, 1, 5, 5);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(mine->getMineComp(), nullptr);
  startTurn();
  RecordActionData detected(RECORDED_MINE_DETECTED);
  // The record names the mine itself as its unit, not the unit that found it.
  detected.setUnitID(mine->getID());
  detected.setIsVisible(false);
  recorder()->recordAction(detected);
  recorder()->recordAction(of(RECORDED_UNIT_REMOVED));
  // The id is read while the tank surely exists; the replay removes the unit, so afterwards it may
  // be looked up only by id and not through tank_.
  const int tankId = tank_->getID();
  startReplay();
  stepSeconds(0.95f);
  EXPECT_FALSE(recorder()->isReplaying());
  EXPECT_TRUE(Unit::getUnitByID(mine->getID())->getMineComp()->isDetected());
  EXPECT_EQ(Unit::getUnitByID(tankId), nullptr);
}

// A recorded ability is found through the match's HUD, aimed as recorded, started, and awaited
// until it finishes; a skip ends the running ability with the rest of the replay.
TEST_F(ReplayTest, AGlobalAbilityIsStartedAsRecordedAndAwaitedUntilItFinishes) {
  constexpr int kRadar = 1390634067;
  AbstractGlobalAbility* ability = useAbility(kRadar, dunefront::ABILITY_RADAR, "iconRadarInactive");
  ASSERT_NE(ability, nullptr);
  HexTile* target = map()->getTile(4, 4);

  for (const bool skipped : {false, true}) {
    startTurn();
    RecordActionData r(RECORDED_GLOBAL_ABILITY);
    // For an ability record the unit id field carries the ability's id. Template and target unit
    // are -1, so the 0 expected from getParam3() matches the recorded player and neither of those
    // two.
    r.setUnitID(kRadar);
    r.setTemplateID(-1);
    r.setTargetUnitID(-1);
    r.setTargetPlayerID(0);
    r.setTargetTileXY(4, 4);
    recorder()->recordAction(r);
    startReplay();
    // The first step, then the camera's second.
    stepSeconds(2.1f);
    ASSERT_FALSE(recorder()->hasActions()) << skipped;
    EXPECT_TRUE(recorder()->isAbilityRunning()) << skipped;
    EXPECT_EQ(recorder()->getAwaitedEvent(), EVENT_GLOBAL_ABILITY_FINISHED) << skipped;
    EXPECT_EQ(ability->getTargetTile(), target) << skipped;
    EXPECT_EQ(ability->getParam3(), 0) << skipped;
    if (skipped) {
      recorder()->skip();
    } else {
      // At most 100 steps of 0.1 seconds, or 10 simulated seconds: an ability that never finishes
      // fails the checks below instead of hanging the test.
      for (int i = 0; i < 100 && recorder()->isReplaying(); ++i) stepSeconds(0.1f);
    }
    EXPECT_FALSE(recorder()->isReplaying()) << skipped;
    EXPECT_FALSE(recorder()->isAbilityRunning()) << skipped;
    ASSERT_FALSE(finished_.arguments.empty());
    // The skipped pass ends with 1 even though the ability had already started in view.
    EXPECT_EQ(finished_.arguments.back(), skipped ? 1 : 0);
    stepSeconds(1.5f);
    setActivePlayer(player(0));
  }
}

// The reinforcement drop goes through the same record: the replay hands it the recorded template,
// unit id and player, so the unit lands again under the id it had in the live turn, whether the
// drop is watched to its end or, unseen, cut short at once.
TEST_F(ReplayTest, AReplayedDropLandsItsUnitUnderTheRecordedId) {
  constexpr int kDrop = 82221529;
  ASSERT_NE(useAbility(kDrop, dunefront::ABILITY_UNIT_DROP, "iconParatrooperInactive", {kInfantry}), nullptr);

  for (const bool watched : {true, false}) {
    startTurn();
    // The live drop took the next id.
    const int droppedId = Unit::getNextUnitID();
    RecordActionData r(RECORDED_GLOBAL_ABILITY);
    r.setUnitID(kDrop);
    r.setTemplateID(kInfantry);
    r.setTargetUnitID(droppedId);
    r.setTargetPlayerID(0);
    r.setTargetTileXY(6, 5);
    r.setIsVisible(watched);
    recorder()->recordAction(r);
    startReplay();
    // The watched drop may take up to 30 simulated seconds; the unseen one leaves the loop as soon
    // as its replay is over.
    for (int i = 0; i < 300 && recorder()->isReplaying(); ++i) stepSeconds(0.1f);
    EXPECT_FALSE(recorder()->isReplaying()) << watched;
    EXPECT_FALSE(recorder()->isAbilityRunning()) << watched;
    ASSERT_FALSE(finished_.arguments.empty());
    EXPECT_EQ(finished_.arguments.back(), watched ? 0 : 1);
    Unit* dropped = Unit::getUnitByID(droppedId);
    ASSERT_NE(dropped, nullptr) << watched;
    // Template and owner are checked as well as the id, because a unit could land under the right
    // number with the wrong record values. Both passes expect the same unit, so cutting the drop
    // short may not lose it.
    EXPECT_EQ(dropped->getTemplateID(), kInfantry);
    EXPECT_EQ(dropped->getPlayer(), player(0));
    EXPECT_EQ(Unit::getCountUnitIDs(), droppedId) << "no id beyond the recorded one";
    stepSeconds(1.0f);
    setActivePlayer(player(0));
  }
}

}  // namespace
