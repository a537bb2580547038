/*
 * Flies bombers at a target and checks their path, layer, flight time, damage and combat events. A
 * single-target bomber is given a unit and applies its damage once it is home; an area bomber is
 * given a tile and normally applies it while still away. The tests step the clock until the
 * target's health changes, then often keep stepping to show that no second hit follows. Skipping a
 * run, hiding the bomber and setting the animation speed to 0 each cut the flight short and must
 * still leave the bomber where it started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AoeJournal.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PresentationWorld.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/attack/BomberAoeAttack.h"
#include "gameobjects/components/attack/BomberAttack.h"
#include "gameobjects/units/Unit.h"

namespace attack {
namespace {

using dunefront::Utility;

// The text is left open after the attack animation so that the area fields, which begin with a
// comma, can join the same combat entry; the final "}]}" closes entry, list and record. Without a
// socket the field is left out altogether.
std::string bomber(bool area, bool socket = true) {
  std::string text = std::string(R"({"maxHealth":100,"movement":[{}],)") +
                     (socket ? R"("spineSocket":"TestSocket.json",)" : "") +
                     R"("combat":[{"attackMode":2,"damage":30,
        "firingRange":3,"maxNumAttacks":9,"maxAmmunition":-1,"strongAgainst":[1,1,1,1,1,1,1],
        "attackAnimation":"Fire.json")";
  if (area) {
    text += R"(,"isAoeAttack":true,"minFiringRange":0,"aoeDmgMultiplier":0.5,"aoeImpactAnimation":"Impact.json",
        "aoeImpactSound":"sfx_imp_bomber_land_9")";
  }
  return text + "}]}";
}
const char* const kTarget = R"({"maxHealth":100,"movement":[{}]})";

// The values index the list passed to loadTemplates, so both must change together.
enum Template { kBomberT = 0, kAreaBomberT, kTargetT, kBareAreaBomberT };

// The layer a bomber is expected on once its bombing or a skip has ended, even if it is still on
// its way home.
constexpr int kFlyingLayer = 12;

class BomberAttackTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    if (HasFatalFailure()) return;
    loadTemplates({bomber(false), bomber(true), kTarget, bomber(true, false)});
    for (int y = 6; y <= 10; ++y) {
      for (int x = 2; x <= 9; ++x) reveal(x, y);
    }
    setActivePlayer(player(0));
    setWatchingPlayer(player(0));
  }
  // Steps until the target is hit, at most the given time; answers the seconds it took.
  float secondsUntilHit(Unit* target, float limit, const std::function<void(float)>& each = nullptr) {
    float t = 0;
    // The target must enter at health 100, otherwise the answer is 0. A target that is never hit
    // gives about the limit, so callers check the health or the time afterwards.
    while (t < limit && target->getCurrentHealth() == 100) {
      stepSeconds(kFrameSeconds);
      t += kFrameSeconds;
      // Runs after every step, including the one that brings the hit; the default leaves it empty.
      if (each) each(t);
    }
    return t;
  }
};

TEST_F(BomberAttackTest, ASingleTargetRunTakesThreeLegsAndHitsOnlyOnceHome) {
  Unit* b = spawn(kBomberT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 5, 8);
  ASSERT_TRUE(b && t);
  auto* weapon = dynamic_cast<BomberAttack*>(weaponOf(b, 0));
  ASSERT_NE(weapon, nullptr);
  // 120 points away: at speed 1 each leg takes 1.5 s.
  t->setPosition(b->getPosition() + cocos2d::Vec2(120, 0));
  // The calculated 3.0 s covers two legs, while the hit below is expected at 4.5 s, after all
  // three.
  EXPECT_FLOAT_EQ(weapon->calculateAttackDuration(b, t, true), 3.0f);
  const cocos2d::Vec2 start = b->getPosition();
  b->scheduleTask(CombatTaskData(TASK_ATTACK, b, t, false));
  std::vector<int> layers;
  float farthest = 0;
  const float hit = secondsUntilHit(t, 8.0f, [&](float) {
    // Notes changes only, and only after a step, so the list shows the sequence of layers and not
    // how long each lasted.
    if (layers.empty() || layers.back() != b->getLayer()) layers.push_back(b->getLayer());
    farthest = std::max(farthest, b->getPosition().x - start.x);
  });
  // Time is counted in whole frames, so the hit can be seen slightly late; the tolerance allows
  // for that.
  EXPECT_NEAR(hit, 4.5f, 0.11f);
  EXPECT_EQ(layers, (std::vector<int>{27, kFlyingLayer})) << "the bombing's end brings it back to its layer";
  EXPECT_NEAR(farthest, 108.0f, 0.5f) << "nine tenths of the way";
  // Exact equality: the bomber has to be put back on its start, not merely near it.
  EXPECT_EQ(b->getPosition(), start);
}

TEST_F(BomberAttackTest, ASkippedRunEndsHomeAtItsLayerWithOneHit) {
  for (int kind : {kBomberT, kAreaBomberT}) {
    Unit* b = spawn(kind, 0, 4, 8);
    Unit* t = spawn(kTargetT, 1, 6, 8);
    ASSERT_TRUE(b && t);
    const cocos2d::Vec2 start = b->getPosition();
    AoeJournal journal({EVENT_COMBAT_FINISHED, EVENT_AOE_COMBAT_FINISHED});
    journal.watch(b, "B", {});
    journal.watch(t, "T", {});
    // The area bomber aims at the tile and the other at the unit, yet both have to end a skipped
    // run in the same way.
    if (kind == kAreaBomberT) {
      b->scheduleTask(CombatTaskData(TASK_ATTACK, b, nullptr, false, 6, 8));
    } else {
      b->scheduleTask(CombatTaskData(TASK_ATTACK, b, t, false));
    }
    stepSeconds(1.0f);
    // These two checks make sure the skip interrupts a run in progress: the damage is still due
    // and the bomber has left its tile.
    ASSERT_EQ(t->getCurrentHealth(), 100) << kind;
    ASSERT_NE(b->getPosition(), start) << kind;
    b->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    stepSeconds(kFrameSeconds);
    EXPECT_EQ(b->getPosition(), start) << kind;
    EXPECT_EQ(b->getLayer(), kFlyingLayer) << kind;
    const int afterSkip = t->getCurrentHealth();
    EXPECT_LT(afterSkip, 100) << kind;
    // Long enough for the rest of the run, so a callback that outlived the skip would show as a
    // second loss of health or a second event.
    stepSeconds(6.0f);
    EXPECT_EQ(t->getCurrentHealth(), afterSkip) << "the damage is applied once; kind " << kind;
    EXPECT_EQ(journal.entries.size(), 1u) << kind;
    EXPECT_EQ(b->getPosition(), start) << kind;
    t->setCurrentHealth(0, false);
    retire({b, t});
  }
}

TEST_F(BomberAttackTest, TheAreaRunCallsBackOnceAtTheEarlierEndAndCyclesFiveSounds) {
  struct Case {
    const char* why;
    float postDelay;
    int x;
  };
  // Two things can end the attack: the last impact, or twice the delay after bombing. With 1.2
  // that is 2.4 s and the impacts win; with 0.1 it is 0.2 s and the delay wins.
  for (const Case& c : {Case{"the last impact ends first", 1.2f, 7}, Case{"twice the delay ends first", 0.1f, 6}}) {
    dftest::ScriptedSoundBackend::journal().clear();
    Unit* b = spawn(kAreaBomberT, 0, 4, 8);
    Unit* t = spawn(kTargetT, 1, c.x, 8);
    ASSERT_TRUE(b && t);
    auto* weapon = dynamic_cast<BomberAoeAttack*>(weaponOf(b, 0));
    ASSERT_NE(weapon, nullptr);
    weapon->setPresentationDelays(0.0f, c.postDelay);
    const cocos2d::Vec2 start = b->getPosition();
    AoeJournal journal({EVENT_AOE_COMBAT_FINISHED});
    journal.watch(b, "B", {});
    journal.watch(t, "T", {});
    b->scheduleTask(CombatTaskData(TASK_ATTACK, b, nullptr, false, c.x, 8));
    EXPECT_EQ(b->getLayer(), 13) << c.why;
    // Scripted sounds do not end by themselves, so each is finished by hand to free its player for
    // the next impact.
    secondsUntilHit(t, 20.0f, [&](float) {
      if (auto* sound = dynamic_cast<dftest::ScriptedAudioPlayer*>(weapon->getSoundPlayer())) sound->finish();
    });
    ASSERT_LT(t->getCurrentHealth(), 100) << c.why;
    EXPECT_NE(b->getPosition(), start) << "the area is hit while the bomber is away; " << c.why;
    // The layer is already back although the position is not, as the bombing ends before the
    // flight home does.
    EXPECT_EQ(b->getLayer(), kFlyingLayer) << c.why;
    const int afterHit = t->getCurrentHealth();
    // Lets the later of the two ends pass and the bomber fly home. Unchanged health and a single
    // event then prove that the second end does not call back again.
    for (int i = 0; i < 200; ++i) {
      stepSeconds(kFrameSeconds);
      if (auto* sound = dynamic_cast<dftest::ScriptedAudioPlayer*>(weapon->getSoundPlayer())) sound->finish();
    }
    EXPECT_EQ(t->getCurrentHealth(), afterHit) << c.why;
    EXPECT_EQ(journal.entries, std::vector<std::string>{"event 43 B [T] -"}) << c.why;
    EXPECT_EQ(b->getPosition(), start) << c.why;
    if (c.postDelay > 1.0f) {
      std::vector<std::string> sounds;
      for (const std::string& entry : dftest::ScriptedSoundBackend::journal()) {
        if (entry.rfind("play sfx_imp_bomber", 0) == 0) sounds.push_back(entry.substr(std::string("play ").size()));
      }
      // Variants 1 to 5 in turn, every one shipped; the sixth impact starts the cycle again.
      std::vector<std::string> expected;
      // Seven impacts over five variants give 1 to 5 and then 1 and 2; the 9 in the record is
      // replaced each time.
      for (int n : {1, 2, 3, 4, 5, 1, 2}) expected.push_back("sfx_imp_bomber_land_" + std::to_string(n));
      EXPECT_EQ(sounds, expected);
    }
    // Still listed on its tile, a wreck is no target of the next run.
    t->setCurrentHealth(0, false);
    retire({b, t});
  }
}

TEST_F(BomberAttackTest, AnAreaBomberWithNothingToBombStillHitsTheAreaOnceHome) {
  Unit* b = spawn(kBareAreaBomberT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 6, 8);
  ASSERT_TRUE(b && t);
  auto* weapon = dynamic_cast<BomberAoeAttack*>(weaponOf(b, 0));
  ASSERT_NE(weapon, nullptr);
  const float run = weapon->calculateAttackDuration(b, map()->getTile(6, 8), true);
  // Keeps the time check below meaningful: with a run close to 0, an attack that hit at once would
  // pass within the tolerance.
  ASSERT_GT(run, 0.5f);
  b->scheduleTask(CombatTaskData(TASK_ATTACK, b, nullptr, false, 6, 8));
  EXPECT_EQ(t->getCurrentHealth(), 100);
  EXPECT_NEAR(secondsUntilHit(t, 10.0f), run, 0.11f) << "no bombing animation: the run itself ends the attack";
  EXPECT_EQ(b->getLayer(), kFlyingLayer);
}

TEST_F(BomberAttackTest, AHiddenAreaBomberOverAnUnseenAreaFliesInNoTime) {
  struct Case {
    bool withImpact;
    bool overAtOnce;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    Unit* b = spawn(kAreaBomberT, 0, 4, 8);
    ASSERT_NE(b, nullptr);
    b->addHiddenState(1);
    auto* weapon = dynamic_cast<BomberAoeAttack*>(weaponOf(b, 0));
    // The weapon is started directly and not through a combat task, so its target tile has to be
    // set first.
    weapon->setAoeTargetTile(map()->getTile(6, 8));
    weapon->startAttackAnimation(b, true, c.withImpact, nullptr, true);
    stepSeconds(2 * kFrameSeconds);
    // The flight is an action with its own tag. After two frames none may be left when no impact
    // is to be shown, while a run with an impact must still be flying.
    EXPECT_EQ(b->getNumberOfRunningActionsByTag(BomberAttackFlight::kActionTag) == 0, c.overAtOnce) << c.withImpact;
    // Ends the flight that is still running in the second case before its bomber is retired.
    weapon->skipAnimation();
    retire({b});
  }
}

TEST_F(BomberAttackTest, AtSpeedZeroNoFlightHappensAndTheCombatEndsInsideTheTask) {
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  Unit* b = spawn(kAreaBomberT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 6, 8);
  ASSERT_TRUE(b && t);
  const cocos2d::Vec2 start = b->getPosition();
  // Compared with the layer it had before the attack and not with the flying layer, since without
  // a flight nothing may change it.
  const int layer = b->getLayer();
  b->scheduleTask(CombatTaskData(TASK_ATTACK, b, nullptr, false, 6, 8));
  // Checked without a step, so the damage must come from within the scheduled task.
  EXPECT_LT(t->getCurrentHealth(), 100);
  EXPECT_EQ(b->getPosition(), start);
  EXPECT_EQ(b->getLayer(), layer);
  EXPECT_TRUE(dftest::ScriptedSoundBackend::journal().empty());
}

// The computer skips every attack it makes; at speed 0 no flight took off, so the skip must
// leave the bomber where it stands, not put it at a start it never had.
TEST_F(BomberAttackTest, AtSpeedZeroASkipAfterTheAttackLeavesTheBomberOnItsTile) {
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  for (int kind : {kBomberT, kAreaBomberT}) {
    Unit* b = spawn(kind, 0, 4, 8);
    Unit* t = spawn(kTargetT, 1, 6, 8);
    ASSERT_TRUE(b && t);
    const cocos2d::Vec2 start = b->getPosition();
    // A start at the origin would hide the very mistake looked for, a bomber moved to an unset
    // start position.
    ASSERT_NE(start, cocos2d::Vec2::ZERO);
    if (kind == kAreaBomberT) {
      b->scheduleTask(CombatTaskData(TASK_ATTACK, b, nullptr, false, 6, 8));
    } else {
      b->scheduleTask(CombatTaskData(TASK_ATTACK, b, t, false));
    }
    b->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    stepSeconds(kFrameSeconds);
    EXPECT_EQ(b->getPosition(), start) << kind;
    EXPECT_LT(t->getCurrentHealth(), 100) << kind;
    t->setCurrentHealth(0, false);
    retire({b, t});
  }
}

}  // namespace
}  // namespace attack
