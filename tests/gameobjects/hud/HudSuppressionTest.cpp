/*
 * Checks when a HUD must hold back its marks, fades and alerts: during replays, computer turns,
 * watching players and cutscenes. The tests set one of these states on the shared context or
 * player, or announce it through the event dispatcher, then send tasks to a unit and look at its
 * mark, its size and its icons. Since the state is shared, a test that goes through several
 * settings has to reset it between them. Counterparts on a human's turn show that the same tasks
 * and messages do work when nothing holds them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "HudWorld.h"
#include "TestPlayer.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskData3.h"
#include "gamedata/tasks/UnitTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "core/Context.h"
#include "gameevents/Message.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace hudtest {
namespace {

class HudSuppressionTest : public HudWorld {
 protected:
  // What a marking task leaves on the HUD and the unit.
  struct Marks {
    bool marked;
    bool small;
    bool anyIcon;
  };
  // Lets running animations finish first; an icon or size caught halfway through a change would
  // give a misleading answer.
  Marks marksOf(Unit* unit) {
    settle();
    HUDComponent* hud = hudOf(unit);
    bool icon = false;
    for (int i = 0; i < HUD_ICON_COUNT; ++i) icon = icon || hud->getActionIcon(i)->isVisible();
    return {unit->isMarkedForInteraction(), hud->isSmall(), icon};
  }
};

TEST_F(HudSuppressionTest, MarkingTasksChangeNothingWhileTheDisplayIsSuppressed) {
  enum Kind { kReplay, kComputerTurn, kProfileWatching };
  struct Setting {
    const char* name;
    Kind kind;
  };
  const Setting settings[] = {
      {"a replay", kReplay},
      {"a computer player's turn", kComputerTurn},
      {"a profile player who only watches", kProfileWatching},
  };
  for (const Setting& setting : settings) {
    Unit* target = makeHudUnit(kTank, 0, 5, 5);
    Unit* truck = makeHudUnit(kSupplyTruck, 0, 6, 5);
    // With the truck selected, the absence of a selection cannot be the reason why nothing gets
    // marked.
    context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, truck);
    // Exactly one of the three conditions is true in each round, so every one of them has to
    // suppress the marks by itself.
    setReplaying(setting.kind == kReplay);
    player(0)->setIsAI(setting.kind == kComputerTurn);
    player(0)->setWatching(setting.kind == kProfileWatching);
    for (TaskIdentifier task : {TASK_HUD_MARK_ATTACK_TARGET, TASK_HUD_MARK_SUPPLY_TARGET, TASK_HUD_MARK_CAPTURE_TARGET,
                                TASK_HUD_MARK_BOARD_TARGET}) {
      target->scheduleTask(UnitTaskData(task, truck, 0, 0));
      const Marks marks = marksOf(target);
      EXPECT_FALSE(marks.marked) << setting.name << ", task " << task;
      EXPECT_FALSE(marks.small) << setting.name << ", task " << task;
      EXPECT_FALSE(marks.anyIcon) << setting.name << ", task " << task;
    }
    EXPECT_FALSE(hudOf(target)->isMarkedAsAttackTarget()) << setting.name;

    // What still works: the status refresh, fades and the suppression icon.
    target->setCurrentHealth(target->getMaxHealth() / 2, false);
    target->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
    EXPECT_FLOAT_EQ(hudOf(target)->getBigHealthBar()->getPercentage(), 50.0f) << setting.name;
    // The duration travels inside an integer task parameter, hence the conversion. Zero makes the
    // fade immediate, so visibility can be checked without settling.
    target->scheduleTask(TaskData(TASK_HUD_FADE_OUT, TaskData::floatToParam(0.0f), 0));
    EXPECT_FALSE(hudOf(target)->getBigSubContainer()->isVisible()) << setting.name;
    target->scheduleTask(TaskData(TASK_HUD_FADE_IN, TaskData::floatToParam(0.0f), 0));
    EXPECT_TRUE(hudOf(target)->getBigSubContainer()->isVisible()) << setting.name;
    target->scheduleTask(TaskData3(TASK_HUD_SUPPRESSED_ON, 0, 0, 0));
    settle();
    EXPECT_TRUE(hudOf(target)->getActionIcon(HUD_ICON_SUPPRESSED)->isVisible()) << setting.name;

    // The next round uses the same player, context and tiles. The state is reset, and the old HUDs
    // are disabled so they no longer take part in events or stay on the map.
    setReplaying(false);
    player(0)->setIsAI(false);
    player(0)->setWatching(false);
    context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
    for (Unit* unit : {target, truck}) unit->getHudComp()->disableComponent();
  }
}

TEST_F(HudSuppressionTest, MarkingTasksMarkDuringTheTurnOfAHuman) {
  Unit* target = makeHudUnit(kTank, 1, 5, 5);
  Unit* attacker = makeHudUnit(kTank, 0, 6, 5);
  // The same kind of task as in the suppressed settings; it must leave a mark here, or the test
  // above would prove nothing.
  target->scheduleTask(UnitTaskData(TASK_HUD_MARK_ATTACK_TARGET, attacker, 0, 0));
  Marks marks = marksOf(target);
  EXPECT_TRUE(marks.marked);
  EXPECT_TRUE(marks.anyIcon);
  EXPECT_TRUE(hudOf(target)->isMarkedAsAttackTarget());
  target->scheduleTask(UnitTaskData(TASK_HUD_UNMARK_ATTACK_TARGET, attacker, 0, 0));
  marks = marksOf(target);
  EXPECT_FALSE(marks.marked);
  EXPECT_FALSE(marks.anyIcon);
  EXPECT_FALSE(hudOf(target)->getBigSubContainer()->isVisible()) << "a target that is not selected fades out";
}

TEST_F(HudSuppressionTest, ACutsceneHoldsBackFadesAndAlertsAndResendsTheAlertAfterwards) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  // With a single shot left the unit has a reason for an alert, which the assertion confirms;
  // otherwise there would be nothing to send again after the cutscene.
  tank->getAttackHandlerComp()->setCurrentAmmunition(1);
  ASSERT_TRUE(tank->checkForAlert());

  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_CUTSCENE_STARTED, 0, 0));
  EXPECT_TRUE(hud->isCutscene());
  EXPECT_FALSE(hud->getBigSubContainer()->isVisible());
  // Both the alert and the direct fade-in are tried while the cutscene runs, since each must be
  // refused separately.
  tank->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_ON, 0, 0));
  hud->fadeIn(0.0f);
  settle();
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_ALERT)->isVisible()) << "no alert during a cutscene";
  EXPECT_FALSE(hud->getBigSubContainer()->isVisible()) << "no fade in during a cutscene";

  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_CUTSCENE_STOPPED, 0, 0));
  settle();
  EXPECT_FALSE(hud->isCutscene());
  EXPECT_TRUE(hud->getBigSubContainer()->isVisible());
  // The test sends no alert after the stop event, so a visible icon means that ending the cutscene
  // raised it.
  EXPECT_TRUE(hud->getActionIcon(HUD_ICON_ALERT)->isVisible()) << "the alert is sent again";
}

TEST_F(HudSuppressionTest, AHudMadeDuringACutsceneStartsWithFadesHeldBack) {
  // Set before the unit is made: this HUD never receives the start event and has to take the state
  // over when it is created.
  setCutscene(true);
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  EXPECT_TRUE(hudOf(tank)->isCutscene());
  tank->scheduleTask(TaskData(TASK_FORTIFY_APPLY, 0, 0));
  EXPECT_FALSE(hudOf(tank)->getStopBobbingOnDeselect()) << "a cutscene's orders leave the bobbing";
}

TEST_F(HudSuppressionTest, TheSupplyStartMarksOnlyOnAHumansTurn) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  Unit* truck = makeHudUnit(kSupplyTruck, 0, 6, 5);
  player(0)->setIsAI(true);
  GameEventDispatcher::sharedInstance()->sendMessage(UnitInteractionMessage(EVENT_SUPPLY_STARTED, truck, tank, 0));
  EXPECT_FALSE(hudOf(tank)->isSmall());
  // Only the player's flag changes between two identical messages, so the HUD has to look at whose
  // turn it is when the message arrives.
  player(0)->setIsAI(false);
  GameEventDispatcher::sharedInstance()->sendMessage(UnitInteractionMessage(EVENT_SUPPLY_STARTED, truck, tank, 0));
  EXPECT_TRUE(hudOf(tank)->isSmall());
}

}  // namespace
}  // namespace hudtest
