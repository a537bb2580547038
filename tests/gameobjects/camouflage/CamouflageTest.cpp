/*
 * Exercises the camouflage of units on a live level: ordering and paying for it, hiding from the
 * watching player, losing it to attacks, movement or enemies, and saving its block. Tests send
 * tasks to a unit or messages to the event dispatcher, step frames where something is postponed,
 * and compare the unit's state with the journal. Camouflage events appear there by number: 69
 * enabled, 70 its cycle finished, 71 disabled, 72 the uncamouflage cycle finished. Silence is
 * recognised by an empty journal or by a missing 71.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "CamoWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "pathfinder/Path.h"
#include "record/SerializableUnit.h"
#include "scenes/GameScene.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"

namespace camotest {
namespace {

const std::vector<int> kCamouflageEvents = {EVENT_CAMOUFLAGE_ENABLED, EVENT_CAMOUFLAGE_CYCLE_FINISHED,
                                            EVENT_CAMOUFLAGE_DISABLED, EVENT_UNCAMOUFLAGE_CYCLE_FINISHED};

class CamouflageTest : public CamoWorld {
 protected:
  // The L AT gun on the oasis, watched as "L", with the camouflage events heard.
  Unit* gun(Spot at = kOasis) {
    Unit* unit = spawn(kAtGun, 0, at);
    journal.watch(unit, "L", {});
    journal.listen(kCamouflageEvents);
    return unit;
  }
  Unit* camouflaged(Spot at = kOasis) {
    Unit* unit = gun(at);
    // Parameters 0 and 1 ask for no sound and no announcement. The frame lets postponed work
    // happen before the journal is emptied, so that a test sees only what follows.
    unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 0, 1));
    frame();
    journal.entries.clear();
    return unit;
  }
  // Only announces an arrival. The unit isn't moved and must already stand on its tile.
  void arrive(Unit* unit) {
    GameEventDispatcher::sharedInstance()->sendMessage(
        UnitMessage(EVENT_UNIT_ENTERED_TILE, unit->getMapPositionX(), unit->getMapPositionY(), unit));
  }
  // Meant for units whose primary drawable is a SingleSpriteComponent, as the AT gun's is; the
  // cast result is used directly.
  static cocos2d::SpriteFrame* frameOf(Unit* unit) {
    return dynamic_cast<SingleSpriteComponent*>(unit->getPrimaryDrawable())->getSprite()->getSpriteFrame();
  }
};

TEST_F(CamouflageTest, OnCommandTheUnitPaysChangesItsFrameAndFinishesNextFrame) {
  Unit* unit = gun();
  player(0)->addGold(500);
  const int gold = player(0)->getCombinedGold();
  cocos2d::SpriteFrame* plain = frameOf(unit);
  ASSERT_NE(camoOf(unit)->getCamouflagedFrame(), nullptr) << "the sheets hold L_GunAT_1_Camouflaged";
  // Set by hand so that the reset to -1 at the end of the cycle can be seen.
  unit->getContext()->setInt("unit.interactionmode", UnitCamouflage::kCamouflageMode);
  unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, UnitCamouflage::kCamouflageMode));
  // The 100 gold are taken as soon as the mode is enabled, before the cycle has finished.
  EXPECT_EQ(player(0)->getCombinedGold(), gold - 100);
  EXPECT_TRUE(unit->isCamouflaged());
  EXPECT_EQ(frameOf(unit), camoOf(unit)->getCamouflagedFrame());
  EXPECT_EQ(plays("sfx_camouflage"), 1);
  EXPECT_EQ(journal.entries, std::vector<std::string>{"event 69 L"}) << "70 waits for the next frame";
  frame();
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"event 69 L", "event 70 L"}));
  EXPECT_EQ(unit->getContext()->getInt("unit.interactionmode"), -1);
  EXPECT_FALSE(unit->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE)) << "its owner watches";

  // Uncovering sends both of its events at once, with no frame in between.
  unit->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 0));
  EXPECT_EQ(frameOf(unit), plain);
  EXPECT_EQ(journal.count("event 71 L"), 1);
  EXPECT_EQ(journal.count("event 72 L"), 1);
}

// Each ability costs 100 gold and adds 90 to the pool, so two of them make 180 in the pool and
// take 200 from the player.
TEST_F(CamouflageTest, InAMatchEachPaidAbilityAddsNinetyToThePrizePool) {
  Unit* unit = spawn(kMgInfantry, 0, kTown);
  player(0)->addGold(500);
  const int gold = player(0)->getCombinedGold();
  GameScene* match = GameScene::create();
  // A pushed scene takes over only on the director's next step, so that step has to come before
  // the first order; the assertion makes sure the match is the running scene.
  cocos2d::Director::getInstance()->pushScene(match);
  driver()->step();
  ASSERT_EQ(cocos2d::Director::getInstance()->getRunningScene(), match);
  unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, UnitCamouflage::kCamouflageMode));
  EXPECT_FLOAT_EQ(match->getPrizePool(), 90.0f);
  unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, 11));
  EXPECT_FLOAT_EQ(match->getPrizePool(), 180.0f);
  EXPECT_EQ(player(0)->getCombinedGold(), gold - 200);
  // Popped and stepped so that the match isn't left as the running scene.
  cocos2d::Director::getInstance()->popScene();
  driver()->step();
}

TEST_F(CamouflageTest, ASilentCamouflageSaysNothingAndHidesFromAForeignWatcherAtOnce) {
  // The gun belongs to player 0, so player 1 is a foreign watcher from whom it has to disappear.
  setWatchingPlayer(player(1));
  Unit* unit = gun();
  unit->getContext()->setInt("unit.interactionmode", UnitCamouflage::kCamouflageMode);
  unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 0, 1));
  frame();
  EXPECT_TRUE(unit->isCamouflaged());
  EXPECT_TRUE(unit->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE));
  // The message is evaluated only when the check fails, so front() isn't called on an empty list.
  EXPECT_TRUE(journal.entries.empty()) << journal.entries.front();
  // The silent order leaves the interaction mode alone, while the player's order resets it to -1.
  EXPECT_EQ(unit->getContext()->getInt("unit.interactionmode"), UnitCamouflage::kCamouflageMode);
  EXPECT_EQ(plays("sfx_camouflage"), 0) << "param1 0 asks for no sound";
}

TEST_F(CamouflageTest, AnOrderThatDoesNothingLeavesNoCycleForASkipToEnd) {
  setWatchingPlayer(player(1));
  Unit* carrier = spawn(kEnemyTank, 1, kDesert);
  struct Case {
    const char* what;
    bool carried;
  };
  for (const Case& c : {Case{"already camouflaged", false}, Case{"carried", true}}) {
    journal.detach();
    // The carried unit gets the second oasis tile, since the first case's unit is still on the
    // other one.
    Unit* unit = c.carried ? gun(kOasis2) : camouflaged();
    journal.entries.clear();
    if (c.carried) unit->setTransportingUnit(carrier);
    const bool hiddenBefore = unit->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE);
    // This is the announced kind of order, and a skip would finish a running cycle. As nothing was
    // started, neither may leave an event.
    unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 1, 0));
    unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    frame();
    EXPECT_TRUE(journal.entries.empty()) << c.what << ": " << journal.entries.front();
    EXPECT_EQ(unit->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE), hiddenBefore) << c.what;
    EXPECT_FALSE(camoOf(unit)->getCamouflageCycleRunning()) << c.what;
    EXPECT_EQ(unit->isCamouflaged(), !c.carried) << c.what;
    if (c.carried) unit->setTransportingUnit(nullptr);
  }
}

TEST_F(CamouflageTest, AnAutomaticCamouflageStartsAtANewGameAndOnItsOwnTurnInAResumedOne) {
  struct Case {
    const char* what;
    int resumed;
    bool ownTurn;
    bool camouflaged;
  };
  const Case cases[] = {{"new game, other side's turn", 0, false, true},
                        {"resumed, other side's turn", 1, false, false},
                        {"resumed, own turn", 1, true, true}};
  int x = 10;
  for (const Case& c : cases) {
    Unit* bunker = spawn(kCamouflagedBunker, 1, Spot{x, 9});
    // Earlier bunkers stay on the map, so the next ones go to x 13 and 16.
    x += 3;
    ASSERT_NE(camoOf(bunker), nullptr);
    ASSERT_EQ(camoOf(bunker)->getCamouflageType(), 2) << "the shipped camouflaged bunker";
    // The bunkers belong to player 1, so their own turn is the one in which player 1 is active.
    setActivePlayer(c.ownTurn ? player(1) : player(0));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, c.resumed, 0));
    EXPECT_EQ(bunker->isCamouflaged(), c.camouflaged) << c.what;
    bunker->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 1));
  }
}

TEST_F(CamouflageTest, AttackingOrMovingWithoutSilentRunningUncamouflagesSilently) {
  struct Case {
    const char* what;
    TaskIdentifier task;
    bool runningSilent;
    bool stays;
  };
  const Case cases[] = {{"an attack", TASK_ATTACK, true, false},
                        {"a step without silent running", TASK_ENTERED_TILE, false, false},
                        {"a step running silent", TASK_ENTERED_TILE, true, true}};
  for (const Case& c : cases) {
    journal.detach();
    Unit* unit = camouflaged();
    // An attack uncovers even a unit that is running silent; silent running protects it only on a
    // step.
    unit->setIsRunningSilent(c.runningSilent);
    if (c.task == TASK_ATTACK) {
      unit->scheduleTask(CombatTaskData(TASK_ATTACK, unit, nullptr, false));
    } else {
      unit->scheduleTask(TaskData(c.task));
    }
    EXPECT_EQ(unit->isCamouflaged(), c.stays) << c.what;
    // Silence leaves out 71 only; 72 still reports that the change is complete.
    EXPECT_EQ(journal.count("event 71 L"), 0) << c.what;
    EXPECT_EQ(journal.count("event 72 L"), c.stays ? 0 : 1) << c.what;
    unit->setIsRunningSilent(false);
    unit->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 1));
  }
}

TEST_F(CamouflageTest, AnEnemyArrivingBesideItUncoversItLiveAndQuietlyInAReplay) {
  struct Case {
    const char* what;
    bool replaying;
    int disabledEvents;
    int stops;
    Spot at;
  };
  // In a replay the unit is still uncovered and 72 is sent, but 71 and the order to stop the enemy
  // are left out. The cases use different tiles because the first pair stays on the map.
  for (const Case& c : {Case{"live", false, 1, 1, kOasis}, Case{"replay", true, 0, 0, Spot{10, 5}}}) {
    journal.detach();
    // Placed first: an enemy created beside a camouflaged unit uncovers it at once.
    Unit* enemy = spawn(kEnemyTank, 1, besideOf(c.at));
    Unit* unit = camouflaged(c.at);
    journal.watch(enemy, "X", {TASK_STOP_MOVEMENT});
    // Switched on for the arrival alone, so the units are placed and camouflaged in the live
    // state.
    setReplaying(c.replaying);
    arrive(enemy);
    setReplaying(false);
    EXPECT_FALSE(unit->isCamouflaged()) << c.what;
    EXPECT_EQ(journal.count("event 71 L"), c.disabledEvents) << c.what;
    EXPECT_EQ(journal.count("event 72 L"), 1) << c.what;
    EXPECT_EQ(journal.count("X 76 2"), c.stops) << c.what << ": stopped with reason 2";
  }
}

TEST_F(CamouflageTest, AnEnemyTankDrivingUpIsStoppedBesideTheGunOnlyInTheLiveTurn) {
  struct Case {
    const char* what;
    bool replaying;
    int disabledEvents;
    int stops;
  };
  for (const Case& c : {Case{"live", false, 1, 1}, Case{"replay", true, 0, 0}}) {
    SCOPED_TRACE(c.what);
    journal.detach();
    // The tank drives from x 6 to x 4, next to the gun at x 3. That is two steps, which the path
    // size confirms.
    Unit* tank = spawn(kEnemyTank, 1, Spot{6, 9});
    Unit* unit = camouflaged(kOasis2);
    journal.watch(tank, "X", {TASK_STOP_MOVEMENT});
    // Meant to keep the tank from halting for lack of points, which would look like being stopped
    // by the gun.
    tank->setCurrentActionPoints(20);
    Path* path = Path::createPathToTargetTile(tank, 4, 9, true, false, true, 0, false);
    ASSERT_TRUE(path && path->getHasPath());
    ASSERT_EQ(path->getPathSize(), 2);
    // The start task carries no path, so the path has to be in the context before the task is
    // scheduled.
    tank->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
    setReplaying(c.replaying);
    tank->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
    auto* movement = dynamic_cast<UnitMovement*>(tank->getObjectComponent("move"));
    // Runs until the tank has come to rest, for at most 200 frames.
    for (int i = 0; i < 200 && movement->isMoving(); ++i) frame();
    setReplaying(false);
    drainEvents();
    EXPECT_FALSE(unit->isCamouflaged());
    // The stop falls on the last tile of the path, so both cases end at x 4 and only the journal
    // tells them apart.
    EXPECT_EQ(tank->getMapPositionX(), 4);
    EXPECT_EQ(journal.count("event 71 L"), c.disabledEvents);
    EXPECT_EQ(journal.count("event 72 L"), 1);
    EXPECT_EQ(journal.count("X 76 2"), c.stops);
    // Out of the way of the next case.
    tank->scheduleTask(TaskData(TASK_UNIT_DESTROYED));
    map()->getTile(4, 9)->removeUnit(tank);
    tank->setMapPosition(-1, -1);
  }
}

TEST_F(CamouflageTest, NeitherABlindEnemyNorAFriendUncoversIt) {
  // Changes the shared template, and does so before the spawn because an enemy's creation beside
  // the unit can already uncover it.
  dunefront::sUnitData[kEnemyTank].sightRange = 0;
  Unit* unit = camouflaged();
  Unit* blind = spawn(kEnemyTank, 1, besideOf(kOasis));
  arrive(blind);
  EXPECT_TRUE(unit->isCamouflaged()) << "neither its creation nor its arrival";
  // Asks the component's own check as well, apart from the events.
  EXPECT_FALSE(camoOf(unit)->checkUncamouflagedByEnemyUnit());
  // The blind tank occupies one neighbour, so besideOf() gives another for the friendly one.
  Unit* friendly = spawn(kTank, 0, besideOf(kOasis));
  arrive(friendly);
  EXPECT_TRUE(unit->isCamouflaged());
  EXPECT_TRUE(journal.entries.empty()) << journal.entries.front();
}

TEST_F(CamouflageTest, AMineBlockLastsUntilTheNextTurnAndTravelsInTheSnapshot) {
  Unit* unit = gun();
  camoOf(unit)->setIsCamoBlocked(true);
  // The snapshot is taken while the block is on. The turn start then lifts it in the live unit but
  // not in the snapshot, so loading has to bring it back.
  SerializableUnit saved;
  unit->scheduleTask(UnitSorageTaskData(TASK_SAVE_UNIT_STATE, &saved));
  EXPECT_TRUE(saved.camouflageBlocked);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  EXPECT_FALSE(camoOf(unit)->getIsCamoBlocked());
  unit->scheduleTask(UnitSorageTaskData(TASK_LOAD_UNIT_STATE, &saved));
  EXPECT_TRUE(camoOf(unit)->getIsCamoBlocked());
}

TEST_F(CamouflageTest, SwitchingTheAbilityOffUncoversOnlyACamouflagedUnit) {
  Unit* visible = gun(kOasis2);
  visible->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_CAMOUFLAGE, 0));
  EXPECT_FALSE(camoOf(visible)->IsActivated());
  EXPECT_TRUE(journal.entries.empty()) << "a visible unit announces no uncamouflage: " << journal.entries.front();
  // Stands on the other oasis tile, and camouflaged() empties the journal, so the counts below
  // come from the switch-off alone.
  Unit* hiddenOne = camouflaged();
  hiddenOne->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_CAMOUFLAGE, 0));
  EXPECT_FALSE(hiddenOne->isCamouflaged());
  EXPECT_EQ(journal.count("event 71 L"), 0) << "silently";
  EXPECT_EQ(journal.count("event 72 L"), 1);
}

TEST_F(CamouflageTest, AMissingFrameLeavesThePlainPicture) {
  // Removed before the spawn, so the new unit finds no camouflaged frame.
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("L_GunAT_1_Camouflaged");
  Unit* unit = spawn(kAtGun, 0, kOasis);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(camoOf(unit)->getCamouflagedFrame(), nullptr);
  cocos2d::SpriteFrame* before = frameOf(unit);
  unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 0, 1));
  // The state changes even though there is no picture to show it.
  EXPECT_TRUE(unit->isCamouflaged());
  EXPECT_EQ(frameOf(unit), before);
}

}  // namespace
}  // namespace camotest
