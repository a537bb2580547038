// What the game relies on when it plays animations: tracks, time, events, completion, mixes,
// unknown names, clearing, and listeners that change the node under the runtime's feet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "SkeletonFixture.h"
#include "base/Director.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

using spinetest::SkeletonFixture;

// Steps a small skeleton built from a text recipe by fixed amounts of time, and checks the bone's
// pose and the order in which the listeners are told things. The fixture loads the recipe and
// hooks up two listeners that append to one history, each entry opening with the number of the
// running step and the track. That number moves only in the step helper, so the expected histories
// depend on going through it, and a test that installs its own listener replaces the recording
// one.
constexpr float kFrame = 1.0f / 60.0f;

// Translate keys are offsets from the setup pose, so "go" takes b from x 1 to x 11 in a second and
// stands at 6 after 30 steps. The animations t1 to t5 hold offsets equal to their number, so the
// final x tells which one won.
const char* kRecipe = R"(bone root
bone b parent=root x=1
slot s bone=b
event Start int=1 float=0.5
event Mid int=2
event End
animation go
  translate b 0:0,0 1:10,0
  event 0 Start
  event 0.5 Mid
  event 1 End
animation other
  rotate b 0:0 1:90
animation t1
  translate b 0:1,0 1:1,0
  rotate b 0:7 1:7
animation t2
  translate b 0:2,0 1:2,0
animation t3
  translate b 0:3,0 1:3,0
animation t4
  translate b 0:4,0 1:4,0
animation t5
  translate b 0:5,0 1:5,0
)";

class AnimationRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(files.write("rules", kRecipe, "")) << files.error();
    node = files.node("rules");
    ASSERT_NE(node, nullptr);
    // The fixture's own reference, given back in TearDown.
    node->retain();
    node->setEventListener([this](spTrackEntry* entry, spEvent* event) {
      told.push_back(std::to_string(frame) + ":" + std::to_string(entry->trackIndex) + ":" + event->stringValue);
    });
    node->setCompleteListener([this](spTrackEntry* entry) {
      told.push_back(std::to_string(frame) + ":" + std::to_string(entry->trackIndex) + ":complete");
    });
  }
  void TearDown() override {
    // The node is null when SetUp stopped early or a test gave its reference away.
    if (node) node->release();
  }

  void step(int frames, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the update, so what a listener records during the first step carries 1.
      ++frame;
      node->update(seconds);
    }
  }
  float boneX() const { return spSkeleton_findBone(node->getSkeleton(), "b")->x; }
  float boneRotation() const { return spSkeleton_findBone(node->getSkeleton(), "b")->rotation; }

  SkeletonFixture files;
  spine::CCSpineSkeletonNode* node = nullptr;
  std::vector<std::string> told;
  int frame = 0;
};

TEST_F(AnimationRules, EventsFireOnTheStepThatPassesThemAndANonLoopingEntryCompletesOnce) {
  node->setAnimation("go", false);
  step(120);
  EXPECT_EQ(told, (std::vector<std::string>{"1:0:Start", "30:0:Mid", "60:0:End", "60:0:complete"}));
  // The last pose is held.
  EXPECT_NEAR(boneX(), 11, 1e-4);
}

TEST_F(AnimationRules, ALoopingEntryCompletesEveryLoopBetweenTheEndKeyAndTheNextLoopsFirstKey) {
  node->setAnimation("go", true);
  // Step 60 reaches the end of the loop and opens the next one, so End, the completion and the new
  // Start share that step; step 120 does the same.
  step(121);
  EXPECT_EQ(told, (std::vector<std::string>{"1:0:Start", "30:0:Mid", "60:0:End", "60:0:complete", "60:0:Start",
                                            "90:0:Mid", "120:0:End", "120:0:complete", "120:0:Start"}));
}

TEST_F(AnimationRules, EventValuesComeFromTheDefinitions) {
  std::vector<std::pair<int, float>> values;
  // Replaces the recording listener. Values an event's definition leaves out arrive as 0, as for
  // End.
  node->setEventListener([&values](spTrackEntry*, spEvent* e) { values.emplace_back(e->intValue, e->floatValue); });
  node->setAnimation("go", false);
  step(60);
  EXPECT_EQ(values, (std::vector<std::pair<int, float>>{{1, 0.5f}, {2, 0.0f}, {0, 0.0f}}));
}

TEST_F(AnimationRules, TimeScaleZeroHoldsThePoseAndFiresNothing) {
  node->setAnimation("go", false);
  step(30);
  told.clear();
  const float held = boneX();
  node->setTimeScale(0);
  step(100);
  EXPECT_TRUE(told.empty());
  EXPECT_FLOAT_EQ(boneX(), held);
  node->setTimeScale(2);
  // At double speed 15 steps cover the half second left of "go", which ends on step 30 + 100 + 15
  // = 145.
  step(15);
  EXPECT_EQ(told, (std::vector<std::string>{"145:0:End", "145:0:complete"}));
}

TEST_F(AnimationRules, TimeScaleZeroFromTheStartFiresNotEvenTheKeyAtTimeZero) {
  node->setTimeScale(0);
  node->setAnimation("go", false);
  step(10);
  EXPECT_TRUE(told.empty());
}

TEST_F(AnimationRules, SetAnimationShowsFromTheNextUpdate) {
  node->setAnimation("go", false);
  step(30);
  node->setAnimation("other", false);
  EXPECT_NEAR(boneX(), 6, 1e-3);
  EXPECT_NEAR(boneRotation(), 0, 1e-4);
  step(1);
  // "other" does not key the position, so x falls back to the setup value of 1; its rotation after
  // one step is 90 / 60 = 1.5.
  EXPECT_NEAR(boneX(), 1, 1e-4);
  EXPECT_NEAR(boneRotation(), 1.5f, 1e-3);
}

TEST_F(AnimationRules, AddAnimationStartsAfterTheDelayOrAtTheEntrysCompletion) {
  const struct {
    float delay;
    // The step on which "other" takes over. A delay of -3 acts like 0 and waits for the
    // completion; it does not start the entry early.
    int startFrame;
  } cases[] = {{0.5f, 30}, {0.0f, 60}, {-3.0f, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    node->clearTracks();
    frame = 0;
    node->setAnimation("go", false);
    node->addAnimation("other", false, c.delay);
    step(c.startFrame - 1);
    EXPECT_EQ(node->getCurrent()->animation->name, "go");
    step(1);
    EXPECT_EQ(node->getCurrent()->animation->name, "other");
  }
}

TEST_F(AnimationRules, SparseTracksApplyInAscendingIndexAndALaterTrackWinsOnWhatItKeys) {
  // Set out of order on purpose: t3 is set last, on track 66, yet t5 on track 1433 must win.
  const int tracks[] = {1433, 11, 666, 0, 66};
  const char* names[] = {"t5", "t2", "t4", "t1", "t3"};
  for (int i = 0; i < 5; ++i) node->setAnimation(tracks[i], names[i], true);
  step(1);
  EXPECT_NEAR(boneX(), 1 + 5, 1e-4);
  // Only track 0 keys the rotation, so it keeps it.
  EXPECT_NEAR(boneRotation(), 7, 1e-4);
  EXPECT_EQ(node->getCurrent(66)->animation->name, "t3");
}

TEST_F(AnimationRules, AMixBlendsTheNewEntryFromThePreviousOneOverTheMixTime) {
  node->setAnimationMix("go", "other", 1.0f);
  node->setAnimation("go", false);
  // Plays "go" to its end, so that the pose being mixed from stays at x 11 during the mix.
  step(60);
  node->setAnimation("other", false);
  step(30);
  // Halfway: go's end pose (x 11) and other's pose at 0.5 s (x 1, rotation 45) half each.
  EXPECT_NEAR(boneX(), 6, 1e-3);
  EXPECT_NEAR(boneRotation(), 22.5f, 1e-2);
  step(30);
  EXPECT_NEAR(boneX(), 1, 1e-3);
  EXPECT_NEAR(boneRotation(), 90, 1e-2);
}

TEST_F(AnimationRules, AnUnknownNameIsLoggedWithTheSkeletonAndLeavesTheTrackAsItIs) {
  node->setAnimation("go", false);
  dftest::LogCapture logs;
  EXPECT_EQ(node->setAnimation("missing", true), nullptr);
  EXPECT_EQ(node->addAnimation(0, "missing", true, 0), nullptr);
  EXPECT_TRUE(logs.contains("skeleton 'rules.json' has no animation 'missing'"));
  EXPECT_EQ(node->getCurrent()->animation->name, "go");
}

TEST_F(AnimationRules, ClearTracksTellsNothingMoreAndShowsTheSetupPoseFromTheNextUpdate) {
  node->setAnimation("go", false);
  step(59);
  told.clear();
  // One step short of the End key, which must stay silent from here on.
  node->clearTracks();
  EXPECT_NEAR(boneX(), 1 + 10 * 59 / 60.0f, 1e-3);
  step(60);
  EXPECT_TRUE(told.empty());
  EXPECT_NEAR(boneX(), 1, 1e-5);
  EXPECT_EQ(node->getCurrent(), nullptr);
}

TEST_F(AnimationRules, ListenersMaySetAnimationsClearListenersAndReleaseTheNode) {
  cocos2d::Node* parent = cocos2d::Node::create();
  parent->retain();
  parent->addChild(node);
  node->release();  // the parent holds the only reference now
  spine::CCSpineSkeletonNode* watched = node;
  // Keeps TearDown from releasing a reference the fixture no longer holds.
  node = nullptr;
  int completions = 0;
  watched->setCompleteListener([&](spTrackEntry*) {
    ++completions;
    watched->setAnimation("other", false);
    // The listener removes itself while it runs, then reads its captures again and drops the
    // node's last reference, all inside update(). The running callable and the node both have to
    // outlast this call.
    watched->setCompleteListener(nullptr);
    watched->setEventListener(nullptr);
    watched->removeFromParent();
  });
  watched->setAnimation("go", false);
  // Stops at the first completion, since the node may be gone after it and must not be touched
  // again.
  for (int i = 0; i < 60 && completions == 0; ++i) watched->update(kFrame);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(parent->getChildrenCount(), 0);
  parent->release();
}

TEST_F(AnimationRules, AListenerThatReplacesTheAnimationSilencesTheRestOfTheOldEntrysStep) {
  node->setAnimation("go", true);
  node->setCompleteListener([this](spTrackEntry*) {
    told.push_back("complete");
    node->setAnimation("other", false);
  });
  step(61);
  // The key at 0 of go's second loop came in the same step, after the completion: it is dropped.
  EXPECT_EQ(told, (std::vector<std::string>{"1:0:Start", "30:0:Mid", "60:0:End", "complete"}));
  EXPECT_EQ(node->getCurrent()->animation->name, "other");
}

}  // namespace
