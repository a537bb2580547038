// Deaths and self-destructions of factory-built units through the headless director.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../units/TaskProbe.h"
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "FactoryWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/AnalyticsSink.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/logic/SelfdestroyComponent.h"
#include "gameobjects/components/logic/UnitDeath.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gameobjects/units/UnitHiddenState.h"

namespace {

constexpr int kInfantry = 4;
constexpr int kTank = 10;
constexpr int kTruck = 18;
constexpr int kFighter = 27;
constexpr int kMine = 65;
constexpr int kBunker = 69;  // carries two infantry
// Stored in the context of each unit made by visibleUnit. A visible self-destruction lasts this
// time multiplied by the animation speed value: 0.4 s at 1, 0.8 s at 2.
constexpr float kImpact = 0.4f;

// Records the ids of the three death events in order of arrival, from construction to destruction.
// A test that wants only later events creates it after the first death.
class Events : public IGameEventReceiver {
 public:
  Events() {
    for (GameEvent e : {EVENT_UNIT_DYING, EVENT_UNIT_DEATH_FINISHED, EVENT_UNIT_DESTROYED}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, e, 0);
    }
  }
  // The dispatcher is a singleton and outlives this object, so it must not keep the pointer.
  ~Events() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override { seen.push_back(message.getEventID()); }
  std::vector<int> seen;
};

// Flattens each logged event into one string, such as UnitAbilities/Selfdestroy/0, so that a test
// can compare it in one step.
class RecordingSink : public dunefront::AnalyticsSink {
 public:
  void enterView(const std::string&) override {}
  void logEvent(const std::string& event, const std::string& parameter, int value) override {
    logged.push_back(event + "/" + parameter + "/" + std::to_string(value));
  }
  std::vector<std::string> logged;
};

class UnitDeathTest : public battlefield::FactoryWorld {
 protected:
  // The animation records are removed from the shared unit table before any unit exists, because
  // the factory attaches a death animation according to the record. The fighter is not in the list
  // and keeps its animation, which the airplane test relies on.
  void SetUp() override {
    FactoryWorld::SetUp();
    if (HasFatalFailure()) return;
    setSpeed(1.0f);
    // The death sequence apart from its presentation: these templates play no death animation here.
    for (int id : {kInfantry, kTank, kTruck, kBunker}) dunefront::sUnitData[id].animationData.clear();
  }

  // The value scales durations, so a larger one is slower: 2 doubles the wait and 0 removes it.
  void setSpeed(float speed) { context()->setFloat("animation.speed", speed); }

  // A unit on a tile the watching player sees, with the impact time of a hit.
  Unit* visibleUnit(int id, int templateId, int playerIndex, int x, int y) {
    // The fog goes before the unit is created, since a self-destruction only takes time when it is
    // seen.
    clearFog(x, y);
    Unit* unit =
        UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(id, templateId, playerIndex, x, y, 0, nullptr);
    // A failed creation is passed on as null, so callers assert on the result before they use it.
    if (unit) unit->getContext()->setFloat(Context::CONTEXT_KEY_IMPACT_DURATION, kImpact);
    return unit;
  }

  // Plays a lethal combat from the view of the victim: health to zero, the kill, the start of the
  // death and the end of the combat, in that order. The unit stands in for both sides of the
  // combat data. Without the last task a unit with no animation would stay registered.
  static void kill(Unit* unit) {
    unit->setCurrentHealth(0, false);
    unit->scheduleTask(TaskData(TASK_UNIT_KILLED, 0, 0));
    unit->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, unit, unit, false));
    unit->scheduleTask(TaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, 0, 0));
  }

  // A removed unit has left the registry and its tile and has the map position -1. The pointer is
  // still read, so the unit must be alive: either no frame has run since its death or the caller
  // has retained it.
  bool gone(Unit* unit, int id, int x, int y) const {
    return Unit::getUnitByID(id) == nullptr && !map()->getTile(x, y)->hasUnit(unit) && unit->getMapPositionX() == -1;
  }

  void select(Unit* unit) { context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, unit); }
};

TEST_F(UnitDeathTest, AUnitWithoutAnimationGoesAtTheEndOfTheCombat) {
  Unit* tank = visibleUnit(20, kTank, 1, 6, 8);
  ASSERT_NE(tank, nullptr);
  // The steps of kill are written out here, because the check has to fall between the start of the
  // death and the end of the combat.
  tank->setCurrentHealth(0, false);
  tank->scheduleTask(TaskData(TASK_UNIT_KILLED, 0, 0));
  tank->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, tank, tank, false));
  EXPECT_EQ(Unit::getUnitByID(20), tank) << "still there until the combat ends";
  tank->scheduleTask(TaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, 0, 0));
  EXPECT_TRUE(gone(tank, 20, 6, 8));
  EXPECT_TRUE(tank->isDestroied());
  // A second end of combat finds the death handled.
  Events events;
  // The recorder was created after the first death, so anything it sees would come from this
  // repeated task.
  tank->scheduleTask(TaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, 0, 0));
  EXPECT_TRUE(events.seen.empty());
}

// The fighter keeps its animation record, so the end of the combat inside kill does not remove it.
// No frames are stepped; the test sends the end of the animation itself.
TEST_F(UnitDeathTest, AnAirplaneWaitsForItsAnimationAndTheSelectionFollows) {
  Unit* plane = visibleUnit(20, kFighter, 1, 6, 8);
  Unit* watcher = visibleUnit(21, kTank, 0, 3, 8);
  ASSERT_TRUE(plane && watcher);
  // The probes must be in place before kill, as the deselecting tap is sent during it.
  TaskProbe planeTasks(plane, {TASK_TAP});
  TaskProbe watcherTasks(watcher, {TASK_SHOW_RANGES});
  select(plane);
  kill(plane);
  ASSERT_EQ(planeTasks.count(TASK_TAP), 1) << "the dying selected unit is deselected";
  EXPECT_EQ(planeTasks.seen[0].param1, -1);
  EXPECT_EQ(Unit::getUnitByID(20), plane) << "waits for the animation";
  // Another unit is selected while the plane is still dying. Once the plane is gone, that unit has
  // to be asked exactly once to show its ranges.
  select(watcher);
  plane->scheduleTask(TaskData(TASK_DEATH_ANIMATION_FINISHED, 0, 0));
  EXPECT_TRUE(gone(plane, 20, 6, 8));
  ASSERT_EQ(watcherTasks.count(TASK_SHOW_RANGES), 1);
  EXPECT_EQ(watcherTasks.seen[0].param1, 3);
  Events events;
  plane->scheduleTask(TaskData(TASK_DEATH_ANIMATION_FINISHED, 0, 0));
  EXPECT_TRUE(events.seen.empty()) << "a repeated animation end destroys nothing twice";
}

// The same tasks that remove a tank leave a mine registered and in the mine slot of its tile.
TEST_F(UnitDeathTest, AKilledMineIsLeftToItsComponent) {
  Unit* mine = visibleUnit(20, kMine, 1, 6, 8);
  ASSERT_NE(mine, nullptr);
  kill(mine);
  EXPECT_EQ(Unit::getUnitByID(20), mine);
  EXPECT_EQ(map()->getTile(6, 8)->getMine(), mine);
}

// The wait is impact time times speed for a unit in view, and nothing for a hidden unit or at
// speed 0. Right after the task only the dying event has been sent; the destroyed event and then
// the finished event follow at the end. All cases share one tile, which works because each unit
// has left it before the next is made.
TEST_F(UnitDeathTest, SelfDestructionWaitsOnlyWhenSeenAndAnimated) {
  const struct {
    const char* name;
    bool hidden;
    float speed;
    float delay;  // 0: gone after the next frame
  } cases[] = {
      {"visible", false, 1.0f, kImpact},
      {"visible at half speed", false, 2.0f, 2 * kImpact},
      {"hidden", true, 1.0f, 0.0f},
      {"instant animations", false, 0.0f, 0.0f},
  };
  int id = 30;
  for (const auto& c : cases) {
    setSpeed(c.speed);
    Unit* tank = visibleUnit(id, kTank, 0, 6, 8);
    ASSERT_NE(tank, nullptr) << c.name;
    // The frames retire a destroyed unit; the test still looks at it afterwards.
    tank->retain();
    // Hidden after creation and before the order, so the order already finds the unit out of
    // sight.
    if (c.hidden) tank->setIsHiddenBy(HIDDEN_BY_SCRIPT, true, 0);
    ASSERT_EQ(tank->getIsHidden(), c.hidden) << c.name;
    Events events;
    tank->scheduleTask(TaskData(TASK_SELF_DESTROY, 0, 0));
    EXPECT_EQ(tank->getCurrentHealth(), 0) << c.name;
    auto* death = dynamic_cast<UnitDeath*>(tank->getObjectComponent("UnitDeath"));
    ASSERT_NE(death, nullptr);
    EXPECT_TRUE(death->isCurrentlySelfDestroying()) << c.name;
    EXPECT_EQ(events.seen, std::vector<int>{EVENT_UNIT_DYING}) << c.name;
    if (c.delay > 0) {
      // Halfway, at 0.2 s of 0.4 s or 0.4 s of 0.8 s, the unit must still be there. The second
      // step adds two frames of margin, so that rounding to frames cannot leave it just short of
      // the end.
      stepSeconds(c.delay / 2);
      EXPECT_EQ(Unit::getUnitByID(id), tank) << c.name;
      stepSeconds(c.delay / 2 + 2 * kFrameSeconds);
    } else {
      stepSeconds(kFrameSeconds);
    }
    EXPECT_TRUE(gone(tank, id, 6, 8)) << c.name;
    EXPECT_FALSE(death->isCurrentlySelfDestroying()) << c.name;
    const std::vector<int> expected = {EVENT_UNIT_DYING, EVENT_UNIT_DESTROYED, EVENT_UNIT_DEATH_FINISHED};
    EXPECT_EQ(events.seen, expected) << c.name;
    drainEvents();
    // Balances the retain above, after the last look at the unit and its death component.
    tank->release();
    ++id;
  }
}

// One frame is not enough to finish the countdown, so the removal that follows comes from the skip
// task.
TEST_F(UnitDeathTest, SkipEndsASelfDestructionAndShowsTheWreck) {
  Unit* tank = visibleUnit(20, kTank, 0, 6, 8);
  ASSERT_NE(tank, nullptr);
  cocos2d::Sprite* wreck = tank->getPrimaryDrawable() ? tank->getPrimaryDrawable()->getDecoySprite() : nullptr;
  ASSERT_NE(wreck, nullptr) << "tanks leave a wreck";
  // Hidden by hand, so that its being visible later proves that the death showed it.
  wreck->setVisible(false);
  tank->scheduleTask(TaskData(TASK_SELF_DESTROY, 0, 0));
  stepSeconds(kFrameSeconds);
  EXPECT_EQ(Unit::getUnitByID(20), tank);
  EXPECT_FALSE(wreck->isVisible());
  tank->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  EXPECT_TRUE(gone(tank, 20, 6, 8));
  EXPECT_TRUE(wreck->isVisible());
  // The skip must also clear the pending action on the wreck and not just make it visible early.
  EXPECT_EQ(wreck->getActionByTag(UnitDeath::kDecoyActionTag), nullptr);
}

TEST_F(UnitDeathTest, ARemovalThatLeavesAWreckShowsIt) {
  Unit* tank = visibleUnit(20, kTank, 0, 6, 8);
  ASSERT_NE(tank, nullptr);
  cocos2d::Sprite* wreck = tank->getPrimaryDrawable()->getDecoySprite();
  ASSERT_NE(wreck, nullptr);
  wreck->setVisible(false);
  // With true the removal leaves an action waiting on the wreck, with no death task involved. The
  // skip task then completes it at once. No frame runs in between, so the tank can still be
  // addressed.
  UnitFactory::sharedInstance()->removeUnit(tank, true);
  ASSERT_NE(wreck->getActionByTag(UnitDeath::kDecoyActionTag), nullptr);
  tank->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  EXPECT_TRUE(wreck->isVisible());
}

// Both ways of dying must take the cargo out of the registry as well. The ids move on by ten per
// case, so truck and cargo are 40 and 41, then 50 and 51.
TEST_F(UnitDeathTest, ADyingTransportTakesItsCargo) {
  const struct {
    const char* name;
    bool selfDestroy;
  } cases[] = {{"shot", false}, {"self-destroyed", true}};
  int id = 40;
  for (const auto& c : cases) {
    // The list holds pairs of unit id and template, here one infantry unit with the id after that
    // of the truck.
    Unit* truck =
        UnitFactory::sharedInstance()->createPlayerUnitsWithinTransporter({id + 1, kInfantry}, id, kTruck, 0, 4, 9, 0);
    ASSERT_NE(truck, nullptr) << c.name;
    ASSERT_EQ(truck->getTransportComp()->getLoadedUnits().size(), 1u) << c.name;
    // Fetched before the truck dies, because the list of loaded units need not survive its death.
    Unit* cargo = truck->getTransportComp()->getLoadedUnits().front();
    if (c.selfDestroy) {
      truck->scheduleTask(TaskData(TASK_SELF_DESTROY, 0, 0));
      // Ends the countdown at once, so this case needs no stepping before the checks.
      truck->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
    } else {
      kill(truck);
      EXPECT_EQ(cargo->getCurrentHealth(), 0) << c.name;
    }
    EXPECT_EQ(Unit::getUnitByID(id), nullptr) << c.name;
    EXPECT_EQ(Unit::getUnitByID(id + 1), nullptr) << c.name;
    EXPECT_TRUE(cargo->isDestroied()) << c.name;
    drainEvents();
    stepSeconds(kFrameSeconds);
    id += 10;
  }
}

// Unloads the destroyed unit from the transporter, as the transport reactions do.
class UnloadOnDestroy : public IGameEventReceiver {
 public:
  explicit UnloadOnDestroy(TransportComponent* transport) : transport_(transport) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_UNIT_DESTROYED, -10);
  }
  ~UnloadOnDestroy() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  // Rebuilds the cargo list without the destroyed unit, and so changes it in the middle of the
  // transporter's death.
  void handleEvent(const Message& message) override {
    const auto* destroyed = dynamic_cast<const UnitMessage*>(&message);
    // This has to be a copy, since the transporter's own list is cleared before the remaining
    // units are loaded again.
    std::vector<Unit*> kept = transport_->getLoadedUnits();
    // If the message is of another type, null is searched for and the loaded units all stay.
    kept.erase(std::remove(kept.begin(), kept.end(), destroyed ? destroyed->getUnit() : nullptr), kept.end());
    transport_->clearLoadedUnits();
    for (Unit* unit : kept) transport_->loadUnit(unit);
  }

 private:
  TransportComponent* transport_;
};

// With two units aboard, the destruction of the first shrinks the list from two to one while the
// bunker is still destroying its cargo. A walk by index over the live list would then miss the
// second unit, so both ids are checked.
TEST_F(UnitDeathTest, CargoThatLeavesTheListWhileDyingIsAllDestroyed) {
  const struct {
    const char* name;
    bool selfDestroy;
  } cases[] = {{"shot", false}, {"self-destroyed", true}};
  int id = 60;
  for (const auto& c : cases) {
    Unit* bunker = UnitFactory::sharedInstance()->createPlayerUnitsWithinTransporter(
        {id + 1, kInfantry, id + 2, kInfantry}, id, kBunker, 0, 3, 9, 0);
    ASSERT_NE(bunker, nullptr) << c.name;
    ASSERT_EQ(bunker->getTransportComp()->getLoadedUnits().size(), 2u) << c.name;
    // Created after loading and gone at the end of each pass, so it listens only to the deaths
    // around its own bunker.
    UnloadOnDestroy unloading(bunker->getTransportComp());
    if (c.selfDestroy) {
      bunker->scheduleTask(TaskData(TASK_SELF_DESTROY, 0, 0));
      bunker->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
    } else {
      kill(bunker);
    }
    EXPECT_EQ(Unit::getUnitByID(id + 1), nullptr) << c.name;
    EXPECT_EQ(Unit::getUnitByID(id + 2), nullptr) << c.name;
    drainEvents();
    id += 10;
  }
}

// Mode 21 starts the countdown unless the component is disabled; mode 5 does not. Only the order
// of a computer player is logged, so the first case starts with an empty log.
TEST_F(UnitDeathTest, TheSelfDestroyOrderStartsTheCountdown) {
  RecordingSink sink;
  // The sink is a local object, which is why it is taken out again at the end of the test.
  dunefront::Analytics::setSink(&sink);
  const struct {
    const char* name;
    int mode;
    bool ai;
    bool disabled;
    bool starts;
    size_t logged;
  } cases[] = {
      {"the order", 21, false, false, true, 0},
      {"the order of a computer player", 21, true, false, true, 1},
      {"another interaction mode", 5, false, false, false, 0},
      {"a disabled component", 21, false, true, false, 0},
  };
  int id = 50;
  for (const auto& c : cases) {
    player(1)->setIsAI(c.ai);
    Unit* tank = visibleUnit(id, kTank, 1, 6, 8);
    ASSERT_NE(tank, nullptr) << c.name;
    // Attached by hand, so the test does not depend on the tank's template having the self-destroy
    // property.
    auto* order = ObjectComponent::createComponentForObject<SelfdestroyComponent>(tank, 0, "selfdestroy", 0);
    ASSERT_NE(order, nullptr);
    tank->addObjectComponent(order);
    EXPECT_TRUE(order->IsActivated());
    EXPECT_EQ(order->getType(), COMPONENT_TYPE_SELFDESTROY);
    if (c.disabled) tank->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_SELFDESTROY, 0));
    // Drops whatever was logged while the unit was being set up, so the count covers the order
    // alone.
    sink.logged.clear();
    tank->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, c.mode, 0));
    auto* death = dynamic_cast<UnitDeath*>(tank->getObjectComponent("UnitDeath"));
    EXPECT_EQ(death->isCurrentlySelfDestroying(), c.starts) << c.name;
    EXPECT_EQ(sink.logged.size(), c.logged) << c.name;
    if (c.logged) {
      EXPECT_EQ(sink.logged[0], "UnitAbilities/Selfdestroy/0") << c.name;
    }
    tank->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
    // Looked up by id because the cases that started have already left the registry through the
    // skip; in the others this removes the tank and frees the tile for the next case.
    UnitFactory::sharedInstance()->removeUnit(Unit::getUnitByID(id), false);
    drainEvents();
    ++id;
  }
  // Player 1 gets the flag back as false whatever the last case had set.
  player(1)->setIsAI(false);
  dunefront::Analytics::setSink(nullptr);
}

}  // namespace
