// The death and spawn animations on a stepped clock: when they start, where the death skeleton's
// copies go, what ends them, and that every path reports its end and gives the input back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../units/TaskProbe.h"
#include "2d/Sprite.h"
#include "VisualWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace visualtest {
namespace {

// Drives the death and spawn animations by sending tasks to a unit and stepping the clock, then
// reads what they left behind. The visible state is the track of the socket skeleton, the copies
// attached to its bones, the opacity of the unit's sprite and the count of input blocks; a
// TaskProbe counts the reported ends. A death of a visible unit first waits for the impact
// duration and then plays, while a spawn starts with the next step. The tables at the end run the
// same checks over units that lack a socket, a skeleton or a matching animation.
class DeathAnimationTest : public VisualWorld {
 protected:
  // Builds a tank with the given death skeleton and socket file, where an empty name stands for
  // none. next_ gives each unit its own column, so one test can make several. The impact duration
  // of 0.4 s is the wait that the step lengths in the tests are chosen around.
  Unit* dying(const std::string& deathFile = "Death.json", const std::string& socket = "TestSocket.json") {
    Unit* unit = assemble(deathTemplate(kTankCruiser, deathFile, socket), 0, next_++, 3);
    unit->getContext()->setFloat(Context::CONTEXT_KEY_IMPACT_DURATION, 0.4f);
    return unit;
  }
  // Null for a unit without a socket component, which playing() relies on to answer with an empty
  // string.
  static spine::CCSpineSkeletonNode* skeletonOf(Unit* unit) {
    return unit->getSpineSocketComp() ? unit->getSpineSocketComp()->getSkeletonNode() : nullptr;
  }
  // The animation the unit's skeleton plays, "" for none.
  static std::string playing(Unit* unit) {
    spTrackEntry* entry = skeletonOf(unit) ? skeletonOf(unit)->getCurrent(0) : nullptr;
    return entry && entry->animation ? entry->animation->name : "";
  }
  // Lists the attached nodes in the order the skeleton holds them, each as bone@z with a trailing
  // space, so one string comparison checks number, bones and z orders. It needs a unit whose
  // skeleton exists, as it does not test for null.
  static std::string attachedBones(Unit* unit) {
    std::string bones;
    for (const auto& attached : skeletonOf(unit)->getAttachedNodes()) {
      bones += attached.name + "@" + std::to_string(attached.zOrder) + " ";
    }
    return bones;
  }
  static int blocks() { return dunefront::Utility::getUIBlockCount(); }
  static void send(Unit* unit, TaskIdentifier task) { unit->scheduleTask(TaskData(task, 0, 0)); }

  int next_ = 1;
};

TEST_F(DeathAnimationTest, AVisibleUnitDiesWhenTheShotLandsAndReportsTheEndOnce) {
  Unit* tank = dying();
  // The probe is in place before the task is sent, because an end can be reported inside send()
  // itself.
  TaskProbe probe(tank, {TASK_DEATH_ANIMATION_FINISHED});
  send(tank, TASK_DEATH_STARTED);
  EXPECT_TRUE(tank->getDeatAnimationComp()->isRunning());
  // 0.35 s is still short of the 0.4 s impact, so neither the skeleton, the input block nor the
  // sprite may have changed.
  stepSeconds(0.35f);
  EXPECT_EQ(playing(tank), "");
  EXPECT_EQ(blocks(), 0);
  EXPECT_EQ(spriteOf(tank)->getOpacity(), 255);

  // Now 0.45 s have passed, just beyond the impact: the death plays and the input is blocked.
  stepSeconds(0.1f);
  EXPECT_EQ(playing(tank), "Death");
  EXPECT_EQ(blocks(), 1);
  EXPECT_EQ(spriteOf(tank)->getOpacity(), 0) << "the sprite gives way to the skeleton";
  EXPECT_EQ(attachedBones(tank), "DP_1@0 ");

  // At 0.9 s the death has played for about 0.5 s. That is late enough for the two later copies
  // and still before the finish event at 0.6 s of the animation, so no end is reported yet.
  stepSeconds(0.45f);
  // DeathExplosionBone 3 / 2.7 goes to DP_3 at z 2; DeathBone 2 / 1 to root, as DP_2 is missing.
  EXPECT_EQ(attachedBones(tank), "DP_1@0 root@1 DP_3@2 ");
  EXPECT_EQ(tank->getDeatAnimationComp()->getDeathNodes().size(), 3u);
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 0);

  // At 1.6 s the 0.4 s wait and the 0.6 s up to the finish event are both over, so the end is
  // reported, the block released and the copies detached.
  stepSeconds(0.7f);
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 1);
  EXPECT_EQ(blocks(), 0);
  EXPECT_FALSE(tank->getDeatAnimationComp()->isRunning());
  EXPECT_EQ(attachedBones(tank), "");
  EXPECT_TRUE(tank->getDeatAnimationComp()->getDeathNodes().empty());
  // One more second would show a second report.
  stepSeconds(1.0f);
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 1);
}

TEST_F(DeathAnimationTest, InInstantModeADeathEndsAtOnceWithoutPlayingOrBlocking) {
  Unit* tank = dying();
  TaskProbe probe(tank, {TASK_DEATH_ANIMATION_FINISHED});
  // An animation speed of zero is the instant mode. The end is expected right after send(), before
  // the clock moves, and the later second shows that no delayed start was left behind.
  tank->getContext()->setFloat("animation.speed", 0.0f);
  send(tank, TASK_DEATH_STARTED);
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 1);
  EXPECT_FALSE(tank->getDeatAnimationComp()->isRunning());
  EXPECT_EQ(blocks(), 0);
  stepSeconds(1.0f);
  EXPECT_EQ(playing(tank), "");
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 1);
  EXPECT_EQ(blocks(), 0);
}

TEST_F(DeathAnimationTest, AHiddenUnitDiesAtOnce) {
  Unit* tank = dying();
  tank->setHiddenState(HIDDEN_BY_FOG);
  ASSERT_TRUE(tank->getIsHidden());
  // No step follows before the checks: a hidden unit does not wait the 0.4 s for the impact.
  send(tank, TASK_DEATH_STARTED);
  EXPECT_EQ(playing(tank), "Death");
  EXPECT_EQ(blocks(), 1);
}

TEST_F(DeathAnimationTest, ASpawnPlaysBackwardsOnTheSpawnBonesAndShowsTheUnitAtTheEnd) {
  Unit* tank = dying();
  TaskProbe probe(tank, {TASK_DEATH_ANIMATION_FINISHED});
  send(tank, TASK_PLAY_SPAWN_ANIMATION);
  EXPECT_EQ(playing(tank), "") << "it starts with the next step";
  // One short step is enough, although the impact duration is 0.4 s: a spawn does not wait for a
  // shot.
  stepSeconds(0.05f);
  EXPECT_EQ(playing(tank), "DeathReverse");
  EXPECT_EQ(attachedBones(tank), "SP_1@0 ");
  // The copy on the spawn bone has a track of its own, so it is checked apart from the socket
  // skeleton, which plays an animation of the same name.
  spTrackEntry* copy = tank->getDeatAnimationComp()->getDeathNodes().front()->getCurrent(0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->animation->name, "DeathReverse");
  EXPECT_EQ(spriteOf(tank)->getOpacity(), 0);
  EXPECT_EQ(blocks(), 1);

  stepSeconds(0.6f);
  EXPECT_EQ(spriteOf(tank)->getOpacity(), 255);
  EXPECT_EQ(blocks(), 0);
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 0) << "a spawn is no death";
  EXPECT_FALSE(tank->getDeatAnimationComp()->isRunning());
}

TEST_F(DeathAnimationTest, OtherAnimationsOnTheSocketAfterASpawnAreLeftAlone) {
  Unit* tank = dying();
  send(tank, TASK_PLAY_SPAWN_ANIMATION);
  stepSeconds(0.7f);
  ASSERT_FALSE(tank->getDeatAnimationComp()->isRunning());
  // As an attack plays on the socket, with the unit half faded.
  spriteOf(tank)->setOpacity(100);
  // The opacity of 100 serves as a marker. If the finished spawn still reacted to the skeleton's
  // animations, its end would set the sprite back to 255 or change the block count.
  skeletonOf(tank)->setAnimation(0, "Quiet", false);
  stepSeconds(0.1f);
  EXPECT_EQ(playing(tank), "Quiet");
  stepSeconds(0.6f);
  EXPECT_EQ(spriteOf(tank)->getOpacity(), 100);
  EXPECT_EQ(blocks(), 0);
}

TEST_F(DeathAnimationTest, ASkipDuringTheWaitEndsTheDeathAtOnceAndNothingPlaysLater) {
  Unit* tank = dying();
  TaskProbe probe(tank, {TASK_DEATH_ANIMATION_FINISHED});
  send(tank, TASK_DEATH_STARTED);
  stepSeconds(0.1f);
  // The skip comes 0.1 s into the 0.4 s wait. The second that follows passes the moment of impact,
  // so a start that was still pending would show up as a playing animation, a block or a second
  // report.
  send(tank, OBJECT_TASK_SKIP);
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 1);
  EXPECT_EQ(blocks(), 0);
  stepSeconds(1.0f);
  EXPECT_EQ(playing(tank), "");
  EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), 1);
  EXPECT_EQ(blocks(), 0);
}

// Every way into a death or a spawn leaves the input block where it was and a death reports its
// end exactly once, also for units that cannot play anything.
TEST_F(DeathAnimationTest, EveryPathGivesTheInputBackAndEndsADeathOnce) {
  // One row of the table: the files the unit is built from, the task that starts it, what happens
  // right after the task is sent, and how many death ends must be reported. Spawns expect 0,
  // deaths 1.
  struct Case {
    const char* what;
    const char* deathFile;
    const char* socket;
    TaskIdentifier task;
    std::function<void(Unit*)> during;
    int finished;
  };
  auto nothing = [](Unit*) {};
  auto skipAtOnce = [](Unit* unit) { send(unit, OBJECT_TASK_SKIP); };
  // For a death, 0.6 s less the 0.4 s wait puts the skip about 0.2 s into the playing animation,
  // when the input is blocked and the copies are to be cleaned up.
  auto skipWhilePlaying = [this](Unit* unit) {
    stepSeconds(0.6f);
    send(unit, OBJECT_TASK_SKIP);
  };
  const Case cases[] = {
      {"death", "Death.json", "TestSocket.json", TASK_DEATH_STARTED, nothing, 1},
      {"spawn", "Death.json", "TestSocket.json", TASK_PLAY_SPAWN_ANIMATION, nothing, 0},
      {"skip in the wait", "Death.json", "TestSocket.json", TASK_DEATH_STARTED, skipAtOnce, 1},
      {"skip while dying", "Death.json", "TestSocket.json", TASK_DEATH_STARTED, skipWhilePlaying, 1},
      {"skip a pending spawn", "Death.json", "TestSocket.json", TASK_PLAY_SPAWN_ANIMATION, skipAtOnce, 0},
      {"skip while spawning", "Death.json", "TestSocket.json", TASK_PLAY_SPAWN_ANIMATION, skipWhilePlaying, 0},
      {"death without socket", "Death.json", "", TASK_DEATH_STARTED, nothing, 1},
      {"spawn without socket", "Death.json", "", TASK_PLAY_SPAWN_ANIMATION, nothing, 0},
      {"death without death data", "", "TestSocket.json", TASK_DEATH_STARTED, nothing, 1},
      {"spawn without death data", "", "TestSocket.json", TASK_PLAY_SPAWN_ANIMATION, nothing, 0},
      {"death with an unloadable socket", "Death.json", "NoSuchSocket.json", TASK_DEATH_STARTED, nothing, 1},
      {"death the socket has no animation for", "Other.json", "TestSocket.json", TASK_DEATH_STARTED, nothing, 1},
      {"spawn the socket has no animation for", "Other.json", "TestSocket.json", TASK_PLAY_SPAWN_ANIMATION, nothing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit* unit = dying(c.deathFile, c.socket);
    ASSERT_NE(unit->getDeatAnimationComp(), nullptr);
    TaskProbe probe(unit, {TASK_DEATH_ANIMATION_FINISHED});
    // Comparing with the count before the case, not with zero, keeps a block left by one row from
    // failing the rows after it.
    const int before = blocks();
    send(unit, c.task);
    c.during(unit);
    // Two seconds cover the longest path, 0.4 s of waiting plus 0.6 s of animation, with time left
    // for a late second report.
    stepSeconds(2.0f);
    EXPECT_EQ(blocks(), before);
    EXPECT_EQ(probe.count(TASK_DEATH_ANIMATION_FINISHED), c.finished);
    EXPECT_FALSE(unit->getDeatAnimationComp()->isRunning());
    // A spawn hides the sprite while it plays, so it must be opaque again afterwards, even when
    // the spawn was skipped or could not play.
    if (c.task == TASK_PLAY_SPAWN_ANIMATION) {
      EXPECT_EQ(spriteOf(unit)->getOpacity(), 255);
    }
  }
}

// The length is read from the finish event, which takes both a death skeleton that loads and a
// socket. Where one of them or the event is missing, the answer is 0 and not an error.
TEST_F(DeathAnimationTest, TheDurationIsTheTimeOfTheFinishEvent) {
  struct Case {
    const char* what;
    const char* deathFile;
    const char* socket;
    float duration;
  };
  const Case cases[] = {
      {"finish event at 0.6 s", "Death.json", "TestSocket.json", 0.6f},
      {"no finish event", "Quiet.json", "TestSocket.json", 0.0f},
      {"no socket to read it from", "Death.json", "", 0.0f},
      {"no death skeleton", "", "TestSocket.json", 0.0f},
      {"a death skeleton that does not load", "Missing.json", "TestSocket.json", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit* unit = dying(c.deathFile, c.socket);
    ASSERT_NE(unit->getDeatAnimationComp(), nullptr);
    EXPECT_FLOAT_EQ(unit->getDeatAnimationComp()->getAnimationDuration(), c.duration);
  }
}

TEST_F(DeathAnimationTest, ItNeedsAnAnimationRecordAndLinksItselfWhileItLives) {
  // Without an animation record the unit gets no component at all, and creating one directly is
  // refused too. A record with an empty skeleton file, as dying("") makes it, still gives a
  // component, but hasAnimation() is false.
  const int noRecord = addTemplate(kInfantry, [](dunefront::UnitData& data) { data.animationData.clear(); });
  Unit* infantry = assemble(noRecord, 0, 1, 1);
  EXPECT_EQ(infantry->getDeatAnimationComp(), nullptr);
  EXPECT_EQ(DeathAnimation::createComponentForUnit(infantry, 2, "DeathAnimation"), nullptr);

  Unit* tank = dying();
  DeathAnimation* death = tank->getDeatAnimationComp();
  EXPECT_TRUE(death->hasAnimation());
  EXPECT_EQ(death->getDeathAnimationName(), "Death");
  EXPECT_FALSE(dying("")->getDeatAnimationComp()->hasAnimation());

  send(tank, TASK_DEATH_STARTED);
  // 0.6 s is past the 0.4 s impact and inside the animation, so the component holds one input
  // block when it is removed.
  stepSeconds(0.6f);
  ASSERT_EQ(blocks(), 1);
  // The extra reference keeps the component alive past its removal, so the test can step on for a
  // second before it gives the object up.
  death->retain();
  death->removeThisComponent();
  EXPECT_EQ(tank->getDeatAnimationComp(), nullptr);
  EXPECT_EQ(blocks(), 0) << "a removed animation gives the input back";
  EXPECT_EQ(attachedBones(tank), "");
  stepSeconds(1.0f);
  death->release();
}

}  // namespace
}  // namespace visualtest
