/*
 * Checks that a scripted scene gives the same state hash in each frame when run again or when its
 * recorded input is replayed. runScene builds a fresh driver and scene, optionally attaches a
 * recorder or replayer, feeds the script frame by frame and returns one hash per frame. The tests
 * compare those lists, the trace files and the recording's text. The last ones ask for a single
 * hash directly, to see what state counts towards it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "TempDir.h"
#include "base/WallClockTargets.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "base/Scheduler.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"
#include "headless/HeadlessDriver.h"
#include "headless/InputRecorder.h"
#include "headless/InputReplayer.h"
#include "headless/TraceHash.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;
using KeyCode = EventKeyboard::KeyCode;

// Runs well past the last scripted input at frame 450, so its effects have time to show in the
// hashes.
constexpr int kFrames = 600;

// A busy little scene: drifting and spinning nodes, a timer that spawns short-lived nodes,
// and listeners that move things when touched or keyed.
void buildScriptedScene() {
  Director* director = Director::getInstance();
  Scene* scene = Scene::create();
  for (int i = 0; i < 12; ++i) {
    Node* drifter = Node::create();
    drifter->setPosition(20.0f * i, 10.0f * i);
    // Durations run from 0.4 to 1.5 seconds and the spins below from 1 to 12 seconds a turn, so
    // the nodes fall out of step and the state keeps changing.
    const float duration = 0.4f + 0.1f * i;
    // The two moves cancel out, so each cycle ends where it began; for the first node that takes
    // 0.8 seconds.
    drifter->runAction(
        RepeatForever::create(Sequence::create(EaseSineInOut::create(MoveBy::create(duration, Vec2(30, 5))),
                                               MoveBy::create(duration, Vec2(-30, -5)), nullptr)));
    drifter->runAction(RepeatForever::create(RotateBy::create(1.0f + i, 360.0f)));
    // The z-order cycles through -1, 0 and 1, which mixes the drawing order with the order of
    // adding.
    scene->addChild(drifter, i % 3 - 1, i);
  }
  Node* cursor = Node::create();
  scene->addChild(cursor, 5, 100);
  scene->schedule(
      [scene](float) {
        Node* spark = Node::create();
        // The position depends on how many children exist at this moment, so a run that spawns or
        // removes a node at another time also places later sparks differently.
        spark->setPosition(static_cast<float>(scene->getChildrenCount()), 50.0f);
        // Each spark fades for half a second and then removes itself. With a new one every quarter
        // second a few overlap, and the number of children stays bounded.
        spark->runAction(Sequence::create(FadeTo::create(0.5f, 0), RemoveSelf::create(), nullptr));
        scene->addChild(spark, 2);
      },
      0.25f, "spawn");

  auto* touch = EventListenerTouchOneByOne::create();
  touch->onTouchBegan = [cursor](Touch* t, Event*) {
    // Stops an earlier move, which would otherwise go on pulling the cursor towards the old touch.
    // It also stops a scale still running from a key press.
    cursor->stopAllActions();
    cursor->runAction(MoveTo::create(0.3f, t->getLocation()));
    // Claiming the touch is what makes its later moves reach this listener.
    return true;
  };
  touch->onTouchMoved = [cursor](Touch* t, Event*) { cursor->setPosition(t->getLocation()); };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(touch, 1);
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyPressed = [cursor](KeyCode code, Event*) {
    // The target scale depends on the key: KEY_ENTER has code 164 and gives 2.64, KEY_A has 124
    // and gives 2.24. A wrong key therefore changes the hash.
    cursor->runAction(ScaleTo::create(0.2f, 1.0f + static_cast<int>(code) / 100.0f));
  };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
  director->runWithScene(scene);
}

using Script = std::map<int, std::function<void(HeadlessDriver&)>>;

// Keys are frame numbers counted from 0. KEY_A goes down at 450 and is never released, so the run
// also covers a key still held at the end.
Script scriptedInput() {
  return {
      {30, [](HeadlessDriver& d) { d.touchBegan(3, 100, 100); }},
      {31, [](HeadlessDriver& d) { d.touchMoved(3, 120, 110); }},
      {45, [](HeadlessDriver& d) { d.touchEnded(3, 120, 110); }},
      {200, [](HeadlessDriver& d) { d.keyPress(KeyCode::KEY_ENTER); }},
      {333, [](HeadlessDriver& d) { d.tap(400, 20); }},
      {450, [](HeadlessDriver& d) { d.keyDown(KeyCode::KEY_A); }},
  };
}

// An empty path switches that part off. With an empty tracePath the hashes are still collected,
// but no file is named.
struct RunOptions {
  Script script;
  std::string recordPath;
  std::string replayPath;
  std::string tracePath;
};

std::vector<uint64_t> runScene(const RunOptions& options) {
  // A new driver for each run keeps state from one run out of the next. It is declared before the
  // recorder, the replayer and the trace, so it is destroyed after them.
  HeadlessDriver driver(960, 640);
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  buildScriptedScene();
  InputRecorder recorder;
  InputReplayer replayer;
  if (!options.recordPath.empty()) {
    EXPECT_TRUE(recorder.start(driver.director(), driver.view(), options.recordPath));
  }
  if (!options.replayPath.empty()) {
    EXPECT_TRUE(replayer.load(options.replayPath));
    EXPECT_TRUE(replayer.start(driver.director(), driver.view()));
  }
  TraceHash trace;
  EXPECT_TRUE(trace.start(driver.director(), options.tracePath));
  for (int frame = 0; frame < kFrames; ++frame) {
    // Input goes in before the step of the same number, so an entry for frame 30 already shows in
    // hash 30.
    auto scripted = options.script.find(frame);
    if (scripted != options.script.end()) {
      scripted->second(driver);
    }
    driver.step();
  }
  trace.stop();
  return trace.hashes();
}

TEST(Determinism, TwoRunsOfAScriptedSceneHashAlikeFrameByFrame) {
  const std::vector<uint64_t> first = runScene({scriptedInput(), "", "", ""});
  const std::vector<uint64_t> second = runScene({scriptedInput(), "", "", ""});
  // Checked first, since two lists that were both empty or cut short would also compare equal.
  ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
  EXPECT_EQ(first, second);
}

TEST(Determinism, TheHashNoticesADifferentInput) {
  Script moved = scriptedInput();
  // One unit further along x than in the original script, where frame 31 has 120.
  moved[31] = [](HeadlessDriver& d) { d.touchMoved(3, 121, 110); };
  const std::vector<uint64_t> original = runScene({scriptedInput(), "", "", ""});
  const std::vector<uint64_t> changed = runScene({moved, "", "", ""});
  ASSERT_EQ(original.size(), changed.size());
  // The runs are the same up to frame 30 and part at frame 31, so the hash reacts in the very
  // frame of the change.
  EXPECT_EQ(original[30], changed[30]);
  EXPECT_NE(original[31], changed[31]);
}

TEST(Determinism, ReplayingARecordingReproducesTheTrace) {
  dftest::TempDir dir;
  const std::string recording = dir.file("input.txt");
  const std::string liveTrace = dir.file("live.trace");
  const std::string replayTrace = dir.file("replay.trace");
  const std::vector<uint64_t> live = runScene({scriptedInput(), recording, "", liveTrace});
  // The script is empty here, so the recording is the sole source of input.
  const std::vector<uint64_t> replayed = runScene({Script(), "", recording, replayTrace});
  EXPECT_EQ(live, replayed);
  EXPECT_EQ(dftest::readFile(liveTrace), dftest::readFile(replayTrace));

  const std::string text = dftest::readFile(liveTrace);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kFrames);
  // rfind with position 0 can match only at the start, so this checks that the trace begins with
  // frame 0.
  EXPECT_EQ(text.rfind("0 ", 0), 0u);
}

TEST(Determinism, RecordingHoldsTheTranslatedEventsWithTheirFrames) {
  dftest::TempDir dir;
  const std::string recording = dir.file("input.txt");
  runScene({scriptedInput(), recording, "", ""});
  // The driver's shortcuts are recorded as the events they produce: the press of KEY_ENTER becomes
  // a key_down and a key_up in frame 200, and the tap a touch_began and touch_ended with id 0 in
  // frame 333. There is no key_up for 124, because the script never lets go of KEY_A.
  const std::string expected =
      "# dunefront input 1\n"
      "30 touch_began 1 3 100 100\n"
      "31 touch_moved 1 3 120 110\n"
      "45 touch_ended 1 3 120 110\n"
      "200 key_down 164\n"
      "200 key_up 164\n"
      "333 touch_began 1 0 400 20\n"
      "333 touch_ended 1 0 400 20\n"
      "450 key_down 124\n";
  EXPECT_EQ(dftest::readFile(recording), expected);
}

// The same trace must come out of every build type; CI sets DF_TRACE_OUT in the Release and
// the sanitizer build and compares the two files.
TEST(Determinism, WritesTheScriptedTraceForCrossBuildComparison) {
  const char* out = std::getenv("DF_TRACE_OUT");
  // Set but empty counts as unset; the null test has to come before the dereference.
  if (!out || !*out) {
    GTEST_SKIP() << "set DF_TRACE_OUT to write the scripted trace";
  }
  const std::vector<uint64_t> hashes = runScene({scriptedInput(), "", "", out});
  EXPECT_EQ(hashes.size(), static_cast<size_t>(kFrames));
  EXPECT_FALSE(dftest::readFile(out).empty());
}

TEST(Determinism, TraceRefusesAnUnwritablePath) {
  HeadlessDriver driver;
  TraceHash trace;
  EXPECT_FALSE(trace.start(driver.director(), "/nonexistent-dir/trace.txt"));
  EXPECT_TRUE(driver.logContains("cannot write"));
  InputRecorder recorder;
  EXPECT_FALSE(recorder.start(driver.director(), driver.view(), "/nonexistent-dir/input.txt"));
}

TEST(Determinism, ExtraStateJoinsTheHash) {
  HeadlessDriver driver;
  buildScriptedScene();
  driver.step();
  const uint64_t plain = TraceHash::compute(driver.director());
  // Hashing twice without a step must agree, which shows that computing the hash does not itself
  // change the state it reads.
  EXPECT_EQ(plain, TraceHash::compute(driver.director()));
  const uint64_t withSeed = TraceHash::compute(driver.director(), [](StateHasher& h) { h.add(uint64_t{42}); });
  EXPECT_NE(plain, withSeed);
}

// A node whose actions the sound device starts in real time: the trace leaves it out, so two
// runs stay comparable whatever frame a track happened to end on; other nodes off the graph
// still count.
TEST(Determinism, WallClockTargetsStayOutOfTheHash) {
  HeadlessDriver driver;
  buildScriptedScene();
  driver.step();
  const uint64_t before = TraceHash::compute(driver.director());
  Node* music = Node::create();
  // The node is in no scene, so the test keeps its own reference until the release at the end.
  music->retain();
  setWallClockTarget(music, true);
  driver.director()->getActionManager()->addAction(DelayTime::create(3.0f), music, false);
  driver.director()->getScheduler()->schedule([](float) {}, music, 0.5f, false, "fade");
  EXPECT_EQ(TraceHash::compute(driver.director()), before);
  // The action and the timer are unchanged, so the mark alone kept them out: once it is off, the
  // hash differs.
  setWallClockTarget(music, false);
  EXPECT_NE(TraceHash::compute(driver.director()), before);
  // Both must go before the release, so that neither manager is left with an entry for a destroyed
  // node.
  driver.director()->getActionManager()->removeAllActionsFromTarget(music);
  driver.director()->getScheduler()->unscheduleAllForTarget(music);
  music->release();
}

}  // namespace
