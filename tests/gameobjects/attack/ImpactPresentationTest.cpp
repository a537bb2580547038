// The hit reception on the defender's skeleton on a stepped clock: the impact sound at once,
// the animation held for the post-impact sound delay, explosions on the impact bones up to the
// weapon's count, and that every way through reports the hit's end to the attacker once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CombatJournal.h"
#include "LogCapture.h"
#include "PresentationWorld.h"
#include "ScriptedSoundBackend.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/attack/UnitAttackable.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace attack {
namespace {

using dunefront::Utility;

// A gun that shows nothing itself, so the hit starts inside the attack task.
Kit gun() {
  Kit kit;
  kit.attackAnimation = "";
  return kit;
}

Kit gunWith(const std::function<void(Kit&)>& change) {
  Kit kit = gun();
  change(kit);
  return kit;
}

Kit target() {
  Kit kit;
  kit.armed = false;
  return kit;
}

class ImpactPresentationTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    if (HasFatalFailure()) return;
    for (int x = 4; x <= 5; ++x) reveal(x, 8);
  }

  void pair(const Kit& attacker, const Kit& defender = target()) {
    loadTemplates({attacker.json(), defender.json()});
    a = spawn(0, 0, 4, 8);
    b = spawn(1, 1, 5, 8);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
  }
  void attack() { a->scheduleTask(CombatTaskData(TASK_ATTACK, a, b, false)); }

  Unit* a = nullptr;
  Unit* b = nullptr;
};

TEST_F(ImpactPresentationTest, TheImpactIsHeldForTheSoundDelayThenExplodesUpToTheWeaponsCount) {
  pair(gun());
  CombatJournal journal({EVENT_COMBAT_FINISHED});
  journal.watch(a, "A", {TASK_IMPACT_ANIMATION_FINISHED});
  journal.watch(b, "B", {});

  attack();
  EXPECT_EQ(playing(b), "Impact");
  EXPECT_EQ(timeScaleOf(b), 0.0f);
  EXPECT_EQ(plays("sfx_imp_small"), 1) << "the sound starts with the hit";
  stepSeconds(0.3f);
  EXPECT_EQ(timeScaleOf(b), 0.0f) << "held for the sound's delay";
  EXPECT_EQ(attachedBones(b), "");

  stepSeconds(0.15f);
  EXPECT_EQ(timeScaleOf(b), 1.0f);
  EXPECT_EQ(attachedBones(b), "IP_1@0");
  stepSeconds(0.35f);
  // Point 2 has no IP_2 bone and goes to the root; point 3 is beyond the weapon's count of 2.
  EXPECT_EQ(attachedBones(b), "IP_1@0 root@1");
  ASSERT_EQ(hitOf(b)->getExplosionNodes().size(), 2u);
  spTrackEntry* explosion = hitOf(b)->getExplosionNodes().back()->getCurrent(0);
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->animation->name, "Impact");
  EXPECT_TRUE(journal.entries.empty());

  stepSeconds(0.4f);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"A task 67", "event 41 A B 1"}));
  EXPECT_EQ(attachedBones(b), "");
  EXPECT_TRUE(hitOf(b)->getExplosionNodes().empty());
  EXPECT_EQ(playing(b), "");
}

// The category's delay when it has one above 0, else the weapon's default one above 0, else none.
TEST_F(ImpactPresentationTest, TheHoldIsTheCategorysDelayElseTheDefaultOne) {
  const struct {
    float categoryDelay;
    float defaultDelay;
    bool heldAtQuarterSecond;
    bool heldAtSixTenths;
  } cases[] = {
      {0.4f, 0.0f, true, false},  {0.4f, 0.8f, true, false}, {0.0f, 0.4f, true, false},
      {-1.0f, 0.4f, true, false}, {0.0f, 0.8f, true, true},  {0.0f, 0.0f, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.categoryDelay) + " / " + std::to_string(c.defaultDelay));
    pair(gunWith([&](Kit& k) {
      k.soundDelay = c.categoryDelay;
      k.defaultSoundDelay = c.defaultDelay;
    }));
    attack();
    stepSeconds(0.25f);
    EXPECT_EQ(timeScaleOf(b) == 0.0f, c.heldAtQuarterSecond);
    stepSeconds(0.35f);
    EXPECT_EQ(timeScaleOf(b) == 0.0f, c.heldAtSixTenths);
    stepSeconds(2.0f);
    retire({a, b});
  }
}

TEST_F(ImpactPresentationTest, TheCategorysImpactSkeletonComesBeforeTheDefaultOne) {
  const struct {
    const char* what;
    const char* key;
    const char* skeleton;
    const char* played;
  } cases[] = {
      {"the target's category has one", "UNIT_CAT_INFANTRY", "ImpactAlt.json", "ImpactAlt"},
      {"the target's category has an entry without one", "UNIT_CAT_INFANTRY", "", "Impact"},
      {"the entry that has one is another category's", "UNIT_CAT_TANK", "ImpactAlt.json", "Impact"},
      {"the category's file does not load", "UNIT_CAT_INFANTRY", "Missing.json", "Impact"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pair(gunWith([&](Kit& k) {
      k.impactKey = c.key;
      k.impactSkeleton = c.skeleton;
      k.soundDelay = 0;
    }));
    attack();
    EXPECT_EQ(playing(b), c.played);
    stepSeconds(0.1f);
    ASSERT_FALSE(hitOf(b)->getExplosionNodes().empty());
    EXPECT_EQ(hitOf(b)->getExplosionNodes().front()->getCurrent(0)->animation->name, c.played);
    stepSeconds(2.0f);
    retire({a, b});
  }
}

// The draw order comes from the skeleton file as a float; one beyond the int range is held to
// the range's ends rather than converted out of range.
TEST_F(ImpactPresentationTest, AnExplosionsDrawOrderIsHeldToTheIntRange) {
  pair(gunWith([](Kit& k) {
    k.defaultImpact = "ImpactWild.json";
    k.explosions = 3;
    k.soundDelay = 0;
  }));
  attack();
  stepSeconds(0.4f);
  EXPECT_EQ(attachedBones(b), "IP_3@-2147483648 IP_1@0 root@2147483647");
}

// Names shorter than two characters stand for no sound: the sound system is not even asked.
TEST_F(ImpactPresentationTest, OnlyImpactSoundNamesOfTwoOrMoreCharactersAreAskedFor) {
  const struct {
    const char* sound;
    int played;
    bool asked;
  } cases[] = {
      {"sfx_imp_small", 1, true},
      {"xy", 0, true},
      {"x", 0, false},
      {"", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.sound + "\"");
    pair(gunWith([&](Kit& k) { k.impactSound = c.sound; }));
    dftest::ScriptedSoundBackend::journal().clear();
    dftest::LogCapture log;
    attack();
    EXPECT_EQ(plays(c.sound), c.played);
    const bool unknownAsked = log.contains("Sound NOT FOUND");
    EXPECT_EQ(c.played == 1 || unknownAsked, c.asked);
    stepSeconds(2.0f);
    retire({a, b});
  }
}

// The attack waits for the hit's report: whatever the hit can or cannot show, it must come
// exactly once and leave nothing on the defender.
TEST_F(ImpactPresentationTest, EveryHitReportsItsEndOnce) {
  Kit noSocket = target();
  noSocket.socket = "";
  auto nothing = [] {};
  auto skipAfter = [this](float seconds) {
    return [this, seconds] {
      stepSeconds(seconds);
      a->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    };
  };
  const struct {
    const char* what;
    Kit attacker;
    Kit defender;
    float speed;
    std::function<void()> during;
  } cases[] = {
      {"shown", gun(), target(), 1, nothing},
      {"no impact skeleton", gunWith([](Kit& k) { k.defaultImpact = ""; }), target(), 1, nothing},
      {"an impact skeleton that does not load", gunWith([](Kit& k) { k.defaultImpact = "Missing.json"; }), target(), 1,
       nothing},
      {"a defender without a socket", gun(), noSocket, 1, nothing},
      {"an animation the socket lacks", gunWith([](Kit& k) { k.defaultImpact = "Other.json"; }), target(), 1, nothing},
      {"skipped while held", gun(), target(), 1, skipAfter(0.2f)},
      {"skipped while exploding", gun(), target(), 1, skipAfter(0.6f)},
      {"animations off, then the skip", gun(), target(), 0, skipAfter(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Utility::getApplicationContext()->setFloat("animation.speed", c.speed);
    pair(c.attacker, c.defender);
    CombatJournal journal({EVENT_COMBAT_FINISHED});
    journal.watch(a, "A", {TASK_IMPACT_ANIMATION_FINISHED});
    journal.watch(b, "B", {});
    attack();
    c.during();
    stepSeconds(3.0f);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"A task 67", "event 41 A B 1"}));
    EXPECT_TRUE(hitOf(b)->getExplosionNodes().empty());
    if (skeletonOf(b)) {
      EXPECT_EQ(attachedBones(b), "");
      EXPECT_EQ(timeScaleOf(b), 1.0f) << "the socket runs for what plays next";
    }
    retire({a, b});
  }
}

}  // namespace
}  // namespace attack
