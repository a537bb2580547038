// The attack animation on the attacker's skeleton on a stepped clock: the hold for the fire
// delay, a muzzle effect per shot on the bone for the target, the post-animation delay, the
// animation on request, and that every way through calls the attack back exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "CombatJournal.h"
#include "PresentationWorld.h"
#include "ScriptedSoundBackend.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/UnitAttack.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace attack {
namespace {

using dunefront::Utility;

Kit target() {
  Kit kit;
  kit.armed = false;
  return kit;
}

class GroundAttackPresentationTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    if (HasFatalFailure()) return;
    for (int x = 4; x <= 5; ++x) reveal(x, 8);
  }

  // Template 0 the gun, template 1 the target, on neighbouring tiles.
  void pair(const Kit& gun, const Kit& aim = target()) {
    loadTemplates({gun.json(), aim.json()});
    a = spawn(0, 0, 4, 8);
    b = spawn(1, 1, 5, 8);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
  }
  UnitAttack* gunOf(const Unit* unit) const { return dynamic_cast<UnitAttack*>(weaponOf(unit, 0)); }
  void attack() { a->scheduleTask(CombatTaskData(TASK_ATTACK, a, b, false)); }

  Unit* a = nullptr;
  Unit* b = nullptr;
};

TEST_F(GroundAttackPresentationTest, TheAnimationIsHeldForTheFireDelayThenEveryShotGetsItsEffect) {
  pair(Kit{});
  ASSERT_NE(skeletonOf(a), nullptr);
  gunOf(a)->setPresentationDelays(0.4f, 0.4f);
  CombatJournal journal({EVENT_COMBAT_FINISHED});
  journal.watch(b, "B", {TASK_START_IMPACT});

  attack();
  EXPECT_EQ(playing(a), "Fire");
  EXPECT_EQ(timeScaleOf(a), 0.0f);
  EXPECT_EQ(plays("sfx_shot_tank_1"), 1) << "the shot sounds as the animation starts";
  stepSeconds(0.3f);
  EXPECT_EQ(timeScaleOf(a), 0.0f) << "held for the fire delay";
  EXPECT_EQ(attachedBones(a), "");

  stepSeconds(0.15f);
  EXPECT_EQ(timeScaleOf(a), 1.0f);
  EXPECT_EQ(attachedBones(a), "GW_1@0") << "the first shot comes with the release";
  stepSeconds(0.4f);
  // Shot 2 has no GW_2 and goes to DF_2; shot 3 has neither and goes to the root.
  EXPECT_EQ(attachedBones(a), "GW_1@0 DF_2@1 root@2");
  ASSERT_EQ(gunOf(a)->getFireNodes().size(), 3u);
  spTrackEntry* effect = gunOf(a)->getFireNodes().front()->getCurrent(0);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->animation->name, "Fire");

  stepSeconds(0.35f);
  EXPECT_TRUE(journal.with("task 66").empty()) << "the animation has ended, the post-animation delay runs";
  EXPECT_EQ(b->getCurrentHealth(), 100);
  stepSeconds(0.4f);
  EXPECT_EQ(journal.with("task 66").size(), 1u);
  EXPECT_LT(b->getCurrentHealth(), 100);
  EXPECT_EQ(attachedBones(a), "");
  EXPECT_TRUE(gunOf(a)->getFireNodes().empty());
  EXPECT_EQ(playing(a), "");
}

TEST_F(GroundAttackPresentationTest, ShotsGoToTheBonesForTheTargetsLayer) {
  const struct {
    const char* what;
    int targetLayer;  // -1: no target, the animation is asked for by task 153
    const char* bones;
  } cases[] = {
      {"a ground target", HexMap::LAYER_GROUND_UNITS, "GW_1@0 DF_2@1 root@2"},
      {"an airborne target", HexMap::LAYER_FLYING_AIRCRAFT, "AA_1@0 DF_2@1 root@2"},
      {"a landed aircraft", HexMap::LAYER_LANDED_AIRCRAFT, "DF_1@0 DF_2@1 root@2"},
      {"no target", -1, "DF_1@0 DF_2@1 root@2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pair(Kit{});
    if (c.targetLayer < 0) {
      a->scheduleTask(TaskData(TASK_PLAY_ATTACK_ANIMATION, 0));
    } else {
      b->setLayer(c.targetLayer);
      attack();
      ASSERT_EQ(playing(a), "Fire") << "the attack was refused";
    }
    stepSeconds(0.35f);
    EXPECT_EQ(attachedBones(a), c.bones);
    stepSeconds(2.0f);
    retire({a, b});
  }
}

// The component that asks for the animation waits for its report, so the report must come once
// also when nothing can be shown.
TEST_F(GroundAttackPresentationTest, AnAnimationOnRequestEndsWithItsReportOnce) {
  Kit noSkeleton;
  noSkeleton.attackAnimation = "";
  Kit noSocket;
  noSocket.socket = "";
  auto nothing = [](Unit*) {};
  const struct {
    const char* what;
    Kit gun;
    float speed;
    int param1;
    std::function<void(Unit*)> before;
    bool shown;
    bool skip;
    int shotSounds;
  } cases[] = {
      {"silent", Kit{}, 1, 0, nothing, true, false, 0},
      {"with sound", Kit{}, 1, 1, nothing, true, false, 1},
      {"skipped", Kit{}, 1, 1, nothing, true, true, 1},
      {"animations off", Kit{}, 0, 1, nothing, false, false, 0},
      {"no attack skeleton", noSkeleton, 1, 1, nothing, false, false, 0},
      {"no socket", noSocket, 1, 1, nothing, false, false, 1},
      {"after the weapon was switched off and on again", Kit{}, 1, 0,
       [](Unit* unit) {
         unit->getAttackHandlerComp()->disableComponent();
         unit->getAttackHandlerComp()->enableComponent();
       },
       true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Utility::getApplicationContext()->setFloat("animation.speed", c.speed);
    pair(c.gun);
    c.before(a);
    dftest::ScriptedSoundBackend::journal().clear();
    CombatJournal journal({});
    journal.watch(a, "A", {TASK_ATTACK_ANIMATION_FINISHED});
    a->scheduleTask(TaskData(TASK_PLAY_ATTACK_ANIMATION, c.param1));
    if (c.shown) {
      EXPECT_EQ(playing(a), "Fire");
      EXPECT_TRUE(gunOf(a)->isAnimationByRequest());
      stepSeconds(0.1f);
      EXPECT_TRUE(journal.entries.empty());
    } else {
      EXPECT_EQ(journal.entries, std::vector<std::string>{"A task 154"}) << "at once";
    }
    if (c.skip) {
      a->scheduleTask(TaskData(OBJECT_TASK_SKIP));
      EXPECT_EQ(journal.entries, std::vector<std::string>{"A task 154"}) << "at once";
    }
    stepSeconds(2.0f);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"A task 154"});
    EXPECT_FALSE(gunOf(a)->isAnimationByRequest());
    EXPECT_EQ(plays("sfx_shot_tank_1"), c.shotSounds);
    if (skeletonOf(a)) {
      EXPECT_EQ(attachedBones(a), "");
    }
    retire({a, b});
  }
}

// An attack waits for its presentation: whatever the presentation can or cannot show, the
// impact must come exactly once and the combat must end.
TEST_F(GroundAttackPresentationTest, EveryAttackPresentationCallsTheAttackBackOnce) {
  auto gunWith = [](const std::function<void(Kit&)>& change) {
    Kit kit;
    change(kit);
    return kit;
  };
  auto nothing = [] {};
  auto skipAfter = [this](float seconds) {
    return [this, seconds] {
      stepSeconds(seconds);
      a->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    };
  };
  const struct {
    const char* what;
    Kit gun;
    float speed;
    std::function<void()> during;
    int shotSounds;
  } cases[] = {
      {"shown", Kit{}, 1, nothing, 1},
      // The sender of the attack skips right after it, as computer turns do.
      {"animations off", Kit{}, 0, skipAfter(0), 0},
      {"no attack skeleton", gunWith([](Kit& k) { k.attackAnimation = ""; }), 1, nothing, 0},
      {"an attack skeleton that does not load", gunWith([](Kit& k) { k.attackAnimation = "Missing.json"; }), 1, nothing,
       0},
      {"no socket", gunWith([](Kit& k) { k.socket = ""; }), 1, nothing, 1},
      {"an animation the socket lacks", gunWith([](Kit& k) { k.attackAnimation = "Other.json"; }), 1, nothing, 1},
      {"skipped while held", Kit{}, 1, skipAfter(0.2f), 1},
      {"skipped while firing", Kit{}, 1, skipAfter(0.6f), 1},
      {"skipped in the post-animation delay", Kit{}, 1, skipAfter(1.1f), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Utility::getApplicationContext()->setFloat("animation.speed", c.speed);
    pair(c.gun);
    gunOf(a)->setPresentationDelays(0.4f, 0.4f);
    dftest::ScriptedSoundBackend::journal().clear();
    CombatJournal journal({EVENT_COMBAT_FINISHED});
    journal.watch(a, "A", {});
    journal.watch(b, "B", {TASK_START_IMPACT});
    attack();
    c.during();
    stepSeconds(3.0f);
    EXPECT_EQ(journal.with("B task 66").size(), 1u);
    EXPECT_EQ(journal.with("event 41"), std::vector<std::string>{"event 41 A B 1"});
    EXPECT_EQ(plays("sfx_shot_tank_1"), c.shotSounds);
    EXPECT_TRUE(gunOf(a)->getFireNodes().empty());
    if (skeletonOf(a)) {
      EXPECT_EQ(attachedBones(a), "");
      EXPECT_EQ(timeScaleOf(a), 1.0f) << "the socket runs for what plays next";
    }
    retire({a, b});
  }
}

// A unit may lose a weapon while it fires (a switch of template does): what the weapon left on
// the clock and on the socket must not reach it afterwards.
TEST_F(GroundAttackPresentationTest, AWeaponRemovedDuringItsAnimationIsNotCalledAgain) {
  const struct {
    const char* what;
    float after;
  } cases[] = {{"while held", 0.2f}, {"while firing", 0.6f}, {"in the post-animation delay", 1.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pair(Kit{});
    gunOf(a)->setPresentationDelays(0.4f, 0.4f);
    attack();
    stepSeconds(c.after);
    UnitAttack* weapon = gunOf(a);
    a->getAttackHandlerComp()->removeAttackComp(weapon);
    weapon->disableComponent();
    weapon->removeThisComponent();
    a->removeObjectComponent(weapon);
    EXPECT_EQ(attachedBones(a), "");
    stepSeconds(2.0f);
    EXPECT_EQ(attachedBones(a), "");
    EXPECT_EQ(b->getCurrentHealth(), 100) << "no impact comes from a weapon that is gone";
    retire({a, b});
  }
}

}  // namespace
}  // namespace attack
