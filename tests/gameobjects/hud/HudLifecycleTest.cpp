/*
 * Checks when a unit's HUD attaches itself to the map, the unit and the event dispatcher, and when
 * it has to let go of them again. The first fixture takes single units through enabling,
 * disabling, destruction, a missing sprite frame and the loss of their owners, and reads the
 * outcome from the HUD's getters and the dispatcher's receiver lists. The second loads sprite
 * sheets and has the unit factory build the units of a level, so there the HUD is checked as the
 * factory attaches it. Both work on process-wide singletons, so what a test changes there reaches
 * beyond its own unit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "base/AutoreleasePool.h"
#include "HudWorld.h"
#include "LogCapture.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/NodeContainer.h"
#include "gameobjects/components/ComponentType.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/SpriteSheetParser.h"

namespace hudtest {
namespace {

// Walked in full after enabling, disabling and re-enabling; an event the HUD newly listens to is
// covered only once it is added here.
const GameEvent kEvents[] = {EVENT_TURN_STARTED,        EVENT_REPLAY_START,       EVENT_REPLAY_FINISHED,
                             EVENT_CUTSCENE_STARTED,    EVENT_CUTSCENE_STOPPED,   EVENT_SELECTION_CHANGED,
                             EVENT_ATTACK_STARTED,      EVENT_AOE_ATTACK_STARTED, EVENT_SUPPLY_STARTED,
                             EVENT_HUD_RETRACT_REQUEST, EVENT_HUD_EXTEND_REQUEST, EVENT_UNIT_CREATED_BY_UNIT};

class HudLifecycleTest : public HudWorld {
 protected:
  static bool receives(HUDComponent* hud, GameEvent event) {
    const std::vector<IGameEventReceiver*> receivers = GameEventDispatcher::sharedInstance()->receiversOf(event);
    return std::find(receivers.begin(), receivers.end(), hud) != receivers.end();
  }
  static bool onMap(HUDComponent* hud, HexMap* map) { return hud->getContainer()->getParent() == map; }
  // The icons are children of the unit and not of the HUD's container, so taking the container off
  // the map does not remove them and they need this separate count.
  static int iconsOn(Unit* unit, HUDComponent* hud) {
    int count = 0;
    for (int i = 0; i < HUD_ICON_COUNT; ++i) count += hud->getActionIcon(i)->getParent() == unit ? 1 : 0;
    return count;
  }
};

TEST_F(HudLifecycleTest, EnableAndDisableRegisterAndRemoveEverything) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  ASSERT_TRUE(hud->IsActivated());
  EXPECT_TRUE(onMap(hud, map()));
  EXPECT_EQ(hud->getContainer()->getLayer(), HexMap::LAYER_MAP_MARKERS);
  EXPECT_EQ(iconsOn(tank, hud), HUD_ICON_COUNT);
  for (GameEvent event : kEvents) EXPECT_TRUE(receives(hud, event)) << "event " << event;
  EXPECT_FALSE(hud->isSmall()) << "starts big and folded";
  EXPECT_FALSE(hud->isExtended());

  hud->disableComponent();
  EXPECT_FALSE(hud->IsActivated());
  EXPECT_EQ(hud->getContainer()->getParent(), nullptr) << "a disabled HUD leaves no node on the map";
  EXPECT_EQ(iconsOn(tank, hud), 0);
  for (GameEvent event : kEvents) EXPECT_FALSE(receives(hud, event)) << "event " << event;
  // Selection is the task that unfolds the HUD, as the end of this test shows, so a HUD that stays
  // folded here did not handle it.
  tank->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED, 0, 0));
  EXPECT_FALSE(hud->isExtended()) << "no task reaches a disabled HUD";
  // Disabling twice must be harmless: the enable task below still has to restore the container,
  // the icons and the event registrations.
  hud->disableComponent();

  // A script switches it back on through the enable task.
  tank->scheduleTask(TaskData(TASK_ENABLE_COMPONENT, COMPONENT_TYPE_HUD, 0));
  EXPECT_TRUE(hud->IsActivated());
  EXPECT_TRUE(onMap(hud, map()));
  EXPECT_EQ(iconsOn(tank, hud), HUD_ICON_COUNT);
  for (GameEvent event : kEvents) EXPECT_TRUE(receives(hud, event)) << "event " << event;
  tank->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED, 0, 0));
  EXPECT_TRUE(hud->isExtended());
}

TEST_F(HudLifecycleTest, ADestroyedUnitHidesItsHud) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  // An icon is put on display first; otherwise the icon checks below could pass without the
  // destroy task having done anything.
  hud->showActionTargetIcon(HUD_ICON_ATTACK);
  tank->scheduleTask(TaskData(TASK_UNIT_DESTROYED, 0, 0));
  EXPECT_FALSE(hud->getContainer()->isVisible());
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_ATTACK)->isVisible());
  EXPECT_EQ(hud->getActionIcon(HUD_ICON_ATTACK)->getNumberOfRunningActions(), 0);
}

TEST_F(HudLifecycleTest, AMissingFrameRefusesTheHudWithALogLine) {
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("ammo icon");
  Unit* infantry = makeUnit(kInfantry, 0, 5, 5);
  dftest::LogCapture log;
  EXPECT_EQ(HUDComponent::createHUDComponentForUnit(infantry, 0, "hud"), nullptr);
  EXPECT_TRUE(log.contains("'ammo icon'"));
  EXPECT_EQ(infantry->getHudComp(), nullptr);
}

// The container followed the unit with a reference of its own: a unit nobody else held was kept
// alive by its own HUD, and idle units never went back to the spawn pool.
TEST_F(HudLifecycleTest, TheHudKeepsItsUnitNotAliveAndLeavesTheMapWithIt) {
  Unit* tank = makeUnit(kTank, 0, 5, 5);
  const unsigned before = tank->getReferenceCount();
  HUDComponent* hud = HUDComponent::createHUDComponentForUnit(tank, 0, "hud");
  ASSERT_NE(hud, nullptr);
  tank->addObjectComponent(hud);
  EXPECT_EQ(tank->getReferenceCount(), before);

  NodeContainer* container = hud->getContainer();
  // This extra reference keeps the container readable after its unit and HUD are gone; the release
  // at the end balances it.
  container->retain();
  ASSERT_EQ(container->getParent(), map());
  // Every owner lets go: the player, the tile, the map and the registry.
  player(0)->removeUnit(tank, false);
  map()->getTile(5, 5)->removeUnit(tank);
  tank->removeFromParent();
  Unit::nullUnitInUnitList(tank->getID());
  // Drops the references still waiting in the autorelease pool. It comes last because the steps
  // above still use the unit; from here on only the container may be touched.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(container->getParent(), nullptr) << "the freed unit's HUD is no longer drawn";
  // Runs some time without the unit, so that an action or callback still pointing at it would show
  // up here.
  stepSeconds(0.1f);
  container->release();
}

class HudFactoryTest : public HudWorld {
 protected:
  void SetUp() override {
    HudWorld::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so this one has to stop by
    // itself.
    if (HasFatalFailure()) return;
    for (const char* sheet : {"gfx/L_Units", "gfx/X_Units", "gfx/barriers", "gfx/Destroyed"}) {
      ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
    }
    SwitchManager::sharedInstance()->clear();
  }
  void TearDown() override {
    SwitchManager::sharedInstance()->clear();
    HudWorld::TearDown();
  }
};

TEST_F(HudFactoryTest, EveryUnitOfTheShippedLevelGetsItsHud) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevelId);
  ASSERT_NE(level, nullptr);
  int units = 0;
  // The record is copied for each round, so the factory gets a pointer to a local that is valid
  // for one iteration only.
  for (dunefront::LevelDataUnit placed : level->getUnitData()) {
    Unit* unit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
        placed.unitId, placed.templateId, placed.playerIndex, placed.x, placed.y, placed.squadId, &placed);
    ASSERT_NE(unit, nullptr) << "unit " << placed.unitId;
    HUDComponent* hud = unit->getHudComp();
    ASSERT_NE(hud, nullptr) << "unit " << placed.unitId;
    EXPECT_EQ(unit->getObjectComponent("hud"), hud);
    EXPECT_EQ(hud->getPriority(), 0);
    EXPECT_EQ(hud->getContainer()->getParent(), map()) << "unit " << placed.unitId;
    EXPECT_EQ(hud->getContainer()->getParentObject(), unit);
    ++units;
  }
  // Without this count a level with no units would pass unnoticed.
  EXPECT_GT(units, 0);
}

}  // namespace
}  // namespace hudtest
