/*
 * Checks which action icons a unit's HUD shows, and which icon wins when several could apply.
 * Icons are switched either directly on the component or by tasks that look at the unit's
 * suppression, its ammunition or the supplier's template. Showing and hiding run as fades, so the
 * tests call settle() before they read a changed icon.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "HudWorld.h"
#include "gamedata/UnitData.h"
#include "LogCapture.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskData3.h"
#include "gamedata/tasks/UnitTaskData.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace hudtest {
namespace {

class HudIconsTest : public HudWorld {
 protected:
  // An icon counts as shown once its fade has run: visible and opaque.
  bool shown(HUDComponent* hud, int icon) {
    cocos2d::Sprite* sprite = hud->getActionIcon(icon);
    return sprite->isVisible() && sprite->getOpacity() == 255;
  }
};

TEST_F(HudIconsTest, TheSuppressedIconGivesWayToEveryOtherIcon) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  // The flag and the task are separate: the task makes the HUD look again, and the flag decides
  // the outcome. That is why the off task further down leaves the icon until the flag has been
  // cleared.
  tank->setSuppressed(true);
  tank->scheduleTask(TaskData3(TASK_HUD_SUPPRESSED_ON, 0, 0, 0));
  settle();
  EXPECT_TRUE(shown(hud, HUD_ICON_SUPPRESSED));

  hud->showActionTargetIcon(HUD_ICON_ATTACK);
  settle();
  EXPECT_TRUE(shown(hud, HUD_ICON_ATTACK));
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_SUPPRESSED)->isVisible());

  hud->hideActionTargetIcon(HUD_ICON_ATTACK);
  settle();
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_ATTACK)->isVisible());
  EXPECT_TRUE(shown(hud, HUD_ICON_SUPPRESSED)) << "hiding the other icon brings it back";

  // Still suppressed: the off task leaves it; no longer suppressed: it goes.
  tank->scheduleTask(TaskData3(TASK_HUD_SUPPRESSED_OFF, 0, 0, 0));
  settle();
  EXPECT_TRUE(shown(hud, HUD_ICON_SUPPRESSED));
  tank->setSuppressed(false);
  tank->scheduleTask(TaskData3(TASK_HUD_SUPPRESSED_OFF, 0, 0, 0));
  settle();
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_SUPPRESSED)->isVisible());
}

TEST_F(HudIconsTest, HideAllHidesEveryIcon) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  // The suppressed icon is part of this range too. The unit itself is never set suppressed here,
  // so hiding the other icons gives no reason to bring that one back.
  for (int icon = 0; icon < HUD_ICON_COUNT; ++icon) hud->showActionTargetIcon(icon);
  settle();
  hud->hideAllActionTargetIcons();
  settle();
  for (int icon = 0; icon < HUD_ICON_COUNT; ++icon) {
    EXPECT_FALSE(hud->getActionIcon(icon)->isVisible()) << "icon " << icon;
  }
}

// An icon above 8 indexed past the nine icons.
TEST_F(HudIconsTest, AnIconOutsideTheNineIsRefusedWithALogLine) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  dftest::LogCapture log;
  // 9 and -1 are the nearest values on either side of the valid range 0 to 8. Both calls must
  // return without touching an icon, which the loop at the end confirms.
  hud->showActionTargetIcon(9);
  hud->hideActionTargetIcon(-1);
  EXPECT_TRUE(log.contains("no action icon 9"));
  EXPECT_TRUE(log.contains("no action icon -1"));
  for (int icon = 0; icon < HUD_ICON_COUNT; ++icon) EXPECT_FALSE(hud->getActionIcon(icon)->isVisible());
}

TEST_F(HudIconsTest, TheIconsOfASupplierDependOnWhatItSupplies) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  Unit* truck = makeHudUnit(kSupplyTruck, 0, 6, 5);
  HUDComponent* hud = hudOf(tank);
  // The reference is needed to change the template's own records. The truck exists already, so its
  // supply abilities have to be looked up when the mark arrives and not when the unit is made.
  for (auto& record : editTemplate(kSupplyTruck)->supplyData) {
    record.canSupplyAmmo = false;
    record.canSupplyFuel = false;
    record.canSupplyHealth = true;
  }
  tank->scheduleTask(UnitTaskData(TASK_HUD_MARK_SUPPLY_TARGET, truck, 0, 0));
  settle();
  EXPECT_TRUE(shown(hud, HUD_ICON_REPAIR));
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_SUPPLY)->isVisible());
  EXPECT_TRUE(hud->isSmall());
  EXPECT_TRUE(tank->isMarkedForInteraction());

  tank->scheduleTask(UnitTaskData(TASK_HUD_UNMARK_SUPPLY_TARGET, truck, 0, 0));
  settle();
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_REPAIR)->isVisible());
  EXPECT_FALSE(tank->isMarkedForInteraction());

  // Health is still switched on from the first loop, so the truck can now supply fuel and repair.
  // The supply icon takes precedence and the repair icon stays hidden.
  for (auto& record : editTemplate(kSupplyTruck)->supplyData) record.canSupplyFuel = true;
  tank->scheduleTask(UnitTaskData(TASK_HUD_MARK_SUPPLY_TARGET, truck, 0, 0));
  settle();
  EXPECT_TRUE(shown(hud, HUD_ICON_SUPPLY));
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_REPAIR)->isVisible());
}

TEST_F(HudIconsTest, TheAlertFollowsTheUnitsSupplies) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  tank->getAttackHandlerComp()->setCurrentAmmunition(1);
  // The HUD is told of the new ammunition by this task. One shot left raises the alert, and five
  // shots clear it again.
  tank->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
  settle();
  EXPECT_TRUE(shown(hud, HUD_ICON_ALERT));
  tank->getAttackHandlerComp()->setCurrentAmmunition(5);
  tank->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
  settle();
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_ALERT)->isVisible());
}

}  // namespace
}  // namespace hudtest
