/*
 * Checks how an infantry unit digs in and leaves its fortification: the events sent, the two
 * sandbag sprites, the cost, the fades and the reduced damage. Orders go in through
 * scheduleTask(), and where a cycle has to run out the world is stepped with frame() or
 * stepSeconds(), because a plain fortify order sets the flag at once but attaches the sandbags on
 * a later frame. The journal of the base world records the events that the tests count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "CamoWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/UnitFortify.h"
#include "gameobjects/units/Unit.h"

namespace camotest {
namespace {

class FortifyTest : public CamoWorld {
 protected:
  Unit* fortifiable(Spot at = kRocks) {
    Unit* unit = spawn(kMgInfantry, 0, at);
    journal.watch(unit, "L", {});
    // In the order of this list the events are logged as 65, 66, 67 and 68, followed by the label
    // L: fortify started and finished, unfortify started and finished.
    journal.listen({EVENT_FORTIFY_STARTED, EVENT_FORTIFY_FINISHED, EVENT_UNFORTIFY_STARTED, EVENT_UNFORTIFY_FINISHED});
    return unit;
  }
  static cocos2d::Node* drawableOf(Unit* unit) { return unit->getPrimaryDrawable()->getDrawable(); }
  // Compares the drawable's children with the component's two sprites. The component holds the
  // sprites even while they are detached, so 0 means not attached rather than missing, and 2 means
  // both are on.
  static int sandbagsOn(Unit* unit) {
    int count = 0;
    for (cocos2d::Node* child : drawableOf(unit)->getChildren()) {
      if (child == fortifyOf(unit)->getFrontOverlay() || child == fortifyOf(unit)->getBelowOverlay()) ++count;
    }
    return count;
  }
};

TEST_F(FortifyTest, TwoOrdersStartTwiceButAttachTheSandbagsOnce) {
  Unit* unit = fortifiable();
  ASSERT_NE(fortifyOf(unit), nullptr);
  ASSERT_NE(fortifyOf(unit)->getFrontOverlay(), nullptr) << "the shipped sheets hold the sandbags";
  unit->scheduleTask(TaskData(TASK_FORTIFY));
  // Both orders come before any frame, so the second arrives while the first cycle still runs.
  // Each one brings its own start, finish and sound, but the sprites must not be added twice.
  unit->scheduleTask(TaskData(TASK_FORTIFY));
  EXPECT_TRUE(unit->getIsFortified()) << "the flag is set with the order";
  EXPECT_EQ(sandbagsOn(unit), 0) << "the sandbags wait for the end of the cycle";
  frame();
  drainEvents();
  EXPECT_EQ(journal.count("event 65 L"), 2);
  EXPECT_EQ(journal.count("event 66 L"), 2);
  EXPECT_EQ(sandbagsOn(unit), 2) << "front and below, once each";
  EXPECT_EQ(fortifyOf(unit)->getBelowOverlay()->getLocalZOrder(), -1);
  EXPECT_EQ(plays("sfx_fortify"), 2);
}

TEST_F(FortifyTest, LeavingTheFortificationSendsTheEventsItsKindAsksFor) {
  struct Case {
    const char* what;
    TaskData order;
    int started;
    int finished;
    Spot at;
  };
  // The second argument of the unfortify order is the silent switch: 0 sends both events, 1 sends
  // neither. A move sends the finish without a start. Each case has its own tile because the units
  // of earlier cases stay on the map.
  const Case cases[] = {{"an unfortify order", TaskData(TASK_UNFORTIFY, 0), 1, 1, Spot{6, 3}},
                        {"a silent unfortify", TaskData(TASK_UNFORTIFY, 1), 0, 0, Spot{7, 3}},
                        {"a move", TaskData(OBJECT_TASK_MOVEMENT_STARTED), 0, 1, Spot{13, 2}}};
  for (const Case& c : cases) {
    Unit* unit = fortifiable(c.at);
    unit->scheduleTask(TaskData(TASK_FORTIFY));
    frame();
    ASSERT_EQ(sandbagsOn(unit), 2) << c.what;
    journal.entries.clear();
    unit->scheduleTask(c.order);
    EXPECT_FALSE(unit->getIsFortified()) << c.what;
    frame();
    drainEvents();
    EXPECT_EQ(journal.count("event 67 L"), c.started) << c.what;
    EXPECT_EQ(journal.count("event 68 L"), c.finished) << c.what;
    EXPECT_EQ(sandbagsOn(unit), 0) << c.what;
    journal.detach();
  }
}

TEST_F(FortifyTest, ASkipEndsEitherCycleAtOnceAndOnlyOnce) {
  Unit* unit = fortifiable();
  unit->scheduleTask(TaskData(TASK_FORTIFY));
  unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(journal.count("event 66 L"), 1) << "no frame needed";
  EXPECT_EQ(sandbagsOn(unit), 2);
  unit->scheduleTask(TaskData(TASK_UNFORTIFY, 1));
  unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(sandbagsOn(unit), 0);
  EXPECT_EQ(journal.count("event 68 L"), 0) << "the skip keeps the unfortify silent";
  // Gives a cycle that the skip had failed to stop the time to end again; the count of 66 would
  // then be 2.
  stepSeconds(0.2f);
  EXPECT_EQ(journal.count("event 66 L"), 1) << "the stopped cycle does not end a second time";
  EXPECT_FALSE(fortifyOf(unit)->getFortifyCycleRunning());
  EXPECT_FALSE(fortifyOf(unit)->getUnfortifyCycleRunning());
}

TEST_F(FortifyTest, TheButtonPaysOnceAndGivesTheModeBack) {
  Unit* unit = fortifiable();
  // Gold is added before the balance is read, so the price of 100 can be paid. From a balance of
  // 700 the button leaves 600, and the two orders at the end must leave it there.
  player(0)->addGold(500);
  const int before = player(0)->getCombinedGold();
  unit->getContext()->setInt("unit.interactionmode", UnitFortify::kFortifyMode);
  unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, UnitFortify::kFortifyMode));
  EXPECT_EQ(player(0)->getCombinedGold(), before - 100);
  EXPECT_EQ(unit->getContext()->getInt("unit.interactionmode"), UnitFortify::kFortifyMode) << "until the cycle ends";
  frame();
  EXPECT_EQ(unit->getContext()->getInt("unit.interactionmode"), -1);
  EXPECT_EQ(journal.count("event 65 L"), 1);
  unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, 16));
  unit->scheduleTask(TaskData(TASK_FORTIFY));
  EXPECT_EQ(player(0)->getCombinedGold(), before - 100) << "neither another mode nor a direct order pays";
}

TEST_F(FortifyTest, ASwitchedUnitKeepsItsFortificationWithoutAStart) {
  Unit* unit = fortifiable();
  unit->scheduleTask(TaskData(TASK_FORTIFY_AFTER_SWITCH));
  EXPECT_TRUE(unit->getIsFortified());
  EXPECT_EQ(sandbagsOn(unit), 2);
  EXPECT_EQ(journal.count("event 65 L"), 0);
  EXPECT_EQ(journal.count("event 66 L"), 1);
}

TEST_F(FortifyTest, SandbagsFollowTheUnitsFadesAndFadeOutWithItsDeath) {
  Unit* unit = fortifiable();
  unit->scheduleTask(TaskData(TASK_FORTIFY_AFTER_SWITCH));
  cocos2d::Sprite* front = fortifyOf(unit)->getFrontOverlay();
  cocos2d::Sprite* below = fortifyOf(unit)->getBelowOverlay();
  unit->scheduleTask(TaskData(TASK_FADED_OUT));
  for (cocos2d::Sprite* s : {front, below}) {
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getOpacity(), 0);
  }
  unit->scheduleTask(TaskData(TASK_FADED_IN));
  for (cocos2d::Sprite* s : {front, below}) {
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->getOpacity(), 255);
  }
  unit->scheduleTask(TaskData(TASK_DEATH_STARTED));
  // The fade is sampled twice: after 0.3 seconds it must be under way, and after 0.7 seconds in
  // total it must be over.
  stepSeconds(0.3f);
  EXPECT_GT(front->getOpacity(), 0);
  EXPECT_LT(front->getOpacity(), 255);
  stepSeconds(0.4f);
  EXPECT_EQ(front->getOpacity(), 0);
  EXPECT_EQ(below->getOpacity(), 0);
}

TEST_F(FortifyTest, AFortifiedDefenderTakesFourFifthsOfTheDamage) {
  Unit* defender = spawn(kMgInfantry, 0, kRocks);
  Unit* attacker = spawn(kEnemyMgInfantry, 1, Spot{7, 3});
  const int plain =
      dunefront::Utility::calculateDamage(attacker, defender, dunefront::CalcDmgData(false, false, false));
  // A plain damage of 0 would give 0 for the fortified unit too, and the last comparison could not
  // hold, so a real hit is required first.
  ASSERT_GT(plain, 5);
  defender->scheduleTask(TaskData(TASK_FORTIFY));
  frame();
  const int fortified =
      dunefront::Utility::calculateDamage(attacker, defender, dunefront::CalcDmgData(false, false, false));
  // The product is cut, not rounded: a plain damage of 22 gives 17.6 and so 17.
  EXPECT_EQ(fortified, static_cast<int>(0.8f * static_cast<float>(plain)));
  EXPECT_LT(fortified, plain);
}

}  // namespace
}  // namespace camotest
