/*
 * Checks the order of node lifecycle callbacks and how they govern actions, timers and updates.
 * Some tests call onEnter and onExit directly on a tree and compare the log; others step frames
 * and count what ran. Entering a node resumes its work, exiting pauses it, and cleanup or
 * destruction removes it. Nodes come from the autorelease pool or from plain new, and tests that
 * clear the pool or detach a node first retain what they still need.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoggingNode.h"
#include "SceneFixture.h"
#include "actions/Actions.h"

using namespace cocos2d;
using scenetest::LoggingNode;

namespace {

using Log = std::vector<std::string>;

class NodeLifecycleTest : public scenetest::SceneFixture {};

TEST_F(NodeLifecycleTest, CallbackOrder) {
  struct Case {
    const char* name;
    // Builds p{a, b{c}} plus a loose node x, brings p into a state, then acts.
    std::function<void(Node* p, Node* x)> prepare;
    std::function<void(Node* p, Node* x)> act;
    // Entries of children come before their parent's because each node logs after its base call.
    // In a removal of all children, each child finishes both exit callbacks before the next one
    // starts, so a is done before b and its child c begin.
    Log expected;
  };
  const Case cases[] = {
      {"entering a tree: children first",
       [](Node*, Node*) {},
       [](Node* p, Node*) { p->onEnter(); },
       {"a.onEnter", "c.onEnter", "b.onEnter", "p.onEnter"}},
      {"leaving a tree",
       [](Node* p, Node*) { p->onEnter(); },
       [](Node* p, Node*) { p->onExit(); },
       {"a.onExit", "c.onExit", "b.onExit", "p.onExit"}},
      {"added to a running parent whose transition finished",
       [](Node* p, Node*) {
         p->onEnter();
         p->onEnterTransitionDidFinish();
       },
       [](Node* p, Node* x) { p->addChild(x); },
       {"x.onEnter", "x.onEnterTransitionDidFinish"}},
      {"added to a running parent still in its transition",
       [](Node* p, Node*) { p->onEnter(); },
       [](Node* p, Node* x) { p->addChild(x); },
       {"x.onEnter"}},
      {"added to a parent that is not running", [](Node*, Node*) {}, [](Node* p, Node* x) { p->addChild(x); }, {}},
      {"removed from a running parent with cleanup",
       [](Node* p, Node* x) {
         p->addChild(x);
         p->onEnter();
       },
       [](Node* p, Node* x) { p->removeChild(x, true); },
       {"x.onExitTransitionDidStart", "x.onExit", "x.cleanup"}},
      {"removed from a running parent without cleanup",
       [](Node* p, Node* x) {
         p->addChild(x);
         p->onEnter();
       },
       [](Node*, Node* x) { x->removeFromParentAndCleanup(false); },
       {"x.onExitTransitionDidStart", "x.onExit"}},
      {"removed from a parent that is not running",
       [](Node* p, Node* x) { p->addChild(x); },
       [](Node*, Node* x) { x->removeFromParent(); },
       {"x.cleanup"}},
      {"all children removed from a running parent",
       [](Node* p, Node*) { p->onEnter(); },
       [](Node* p, Node*) { p->removeAllChildrenWithCleanup(false); },
       {"a.onExitTransitionDidStart", "a.onExit", "c.onExitTransitionDidStart", "b.onExitTransitionDidStart",
        "c.onExit", "b.onExit"}},
      {"cleanup reaches the whole subtree",
       [](Node*, Node*) {},
       [](Node* p, Node*) { p->cleanup(); },
       {"a.cleanup", "c.cleanup", "b.cleanup", "p.cleanup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    Node* p = LoggingNode::create("p", &log);
    Node* b = LoggingNode::create("b", &log);
    p->addChild(LoggingNode::create("a", &log));
    p->addChild(b);
    b->addChild(LoggingNode::create("c", &log));
    Node* x = LoggingNode::create("x", &log);
    // Keeps x usable whether or not a case adds it to p and takes it out again.
    x->retain();
    c.prepare(p, x);
    // Drops what the preparation logged, so that the comparison covers the action under test
    // alone.
    log.clear();
    c.act(p, x);
    EXPECT_EQ(log, c.expected);
    x->release();
  }
}

// Records what it sees of its parent while entering and exiting.
class WatchingNode : public Node {
 public:
  static WatchingNode* create() {
    auto* node = new WatchingNode();
    node->autorelease();
    return node;
  }
  void onEnter() override {
    Node::onEnter();
    // Read after the base call, when this node has entered; the parent must be set by then.
    parentRunningAtEnter = getParent()->isRunning();
  }
  void onExit() override {
    Node::onExit();
    parentRunningAtExit = getParent()->isRunning();
  }
  // Both flags start as true, so the expected false can only come from a callback that ran.
  bool parentRunningAtEnter = true;
  bool parentRunningAtExit = true;
};

TEST_F(NodeLifecycleTest, ParentRunsOnlyAfterItsChildrenEnteredAndStopsBeforeTheyExit) {
  Node* parent = Node::create();
  auto* child = WatchingNode::create();
  parent->addChild(child);
  parent->onEnter();
  EXPECT_FALSE(child->parentRunningAtEnter);
  EXPECT_TRUE(parent->isRunning());
  EXPECT_TRUE(child->isRunning());
  parent->onExit();
  EXPECT_FALSE(child->parentRunningAtExit);
  EXPECT_FALSE(child->isRunning());
}

// Work started through the node follows its running state, while work given straight to the
// manager or scheduler with paused set to false runs at once. After that the cases behave alike:
// onEnter resumes the work and onExit pauses it, even if it was started unpaused.
TEST_F(NodeLifecycleTest, RunningRule) {
  struct Case {
    const char* name;
    bool enterFirst;
    std::function<void(Node* node, int* counter)> start;
    bool runsBeforeEnter;
  };
  const Case cases[] = {
      {"runAction on a running node", true,
       [](Node* n, int* k) {
         n->runAction(
             RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([k] { ++*k; }), nullptr)));
       },
       true},
      {"runAction on a node not running is paused", false,
       [](Node* n, int* k) {
         n->runAction(
             RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([k] { ++*k; }), nullptr)));
       },
       false},
      {"an explicit unpaused addAction runs anyway", false,
       [](Node* n, int* k) {
         Director::getInstance()->getActionManager()->addAction(
             RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([k] { ++*k; }), nullptr)), n,
             false);
       },
       true},
      {"a timer on a node not running is paused", false,
       [](Node* n, int* k) { n->schedule([k](float) { ++*k; }, "tick"); }, false},
      {"an explicit unpaused timer runs anyway", false,
       [](Node* n, int* k) {
         Director::getInstance()->getScheduler()->schedule([k](float) { ++*k; }, n, 0.0f, false, "tick");
       },
       true},
      {"update on a node not running is paused", false, [](Node* n, int*) { n->scheduleUpdate(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The update case counts through this override, while the other cases count through the
    // pointer passed to start.
    struct Counting : Node {
      int* counter = nullptr;
      void update(float) override { ++*counter; }
    };
    // Not autoreleased, so the test holds the one reference until the release at the end of the
    // iteration.
    auto* node = new Counting();
    int count = 0;
    node->counter = &count;
    if (c.enterFirst) {
      node->onEnter();
    }
    c.start(node, &count);
    steps(3);
    EXPECT_EQ(count > 0, c.runsBeforeEnter);
    const int before = count;
    node->onEnter();
    steps(3);
    EXPECT_GT(count, before) << "onEnter resumes";
    node->onExit();
    const int paused = count;
    steps(3);
    EXPECT_EQ(count, paused) << "onExit pauses";
    // The actions and timers hold a pointer to count, so they have to be removed before it goes
    // out of scope.
    node->cleanup();
    node->release();
  }
}

TEST_F(NodeLifecycleTest, OneStepRunsActionsThenUpdatesThenTimers) {
  struct Logging : Node {
    Log* log = nullptr;
    void update(float) override { log->push_back("update"); }
  };
  Log log;
  auto* node = new Logging();
  node->log = &log;
  node->onEnter();
  node->schedule([&](float) { log.push_back("timer"); }, "t");
  node->scheduleUpdate();
  node->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { log.push_back("action"); }), nullptr)));
  step();
  // The first step merely arms the timer, so its log would lack that entry. The second step is the
  // first to contain all three.
  log.clear();
  step();
  EXPECT_EQ(log, (Log{"action", "update", "timer"}));
  node->cleanup();
  node->release();
}

// Without cleanup the node keeps its action and timer in a paused state while it is outside the
// tree. Adding it back enters it again, and both carry on from where they stopped.
TEST_F(NodeLifecycleTest, RemovalWithoutCleanupKeepsPausedActionsAndTimersForReAdding) {
  Node* root = runningNode();
  Node* background = Node::create();
  root->addChild(background);
  int ticks = 0;
  background->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
  background->schedule([&](float) { ++ticks; }, "tick");
  steps(2);
  // The parent gives up its reference on removal, so this one bridges the gap until the node is
  // added back.
  background->retain();
  background->removeFromParentAndCleanup(false);
  const float angle = background->getRotation();
  const int ticksThen = ticks;
  steps(4);
  EXPECT_EQ(background->getRotation(), angle);
  EXPECT_EQ(ticks, ticksThen);
  // The count includes paused actions.
  EXPECT_EQ(background->getNumberOfRunningActions(), 1);
  root->addChild(background, -100);
  background->release();
  steps(2);
  EXPECT_GT(background->getRotation(), angle);
  EXPECT_GT(ticks, ticksThen);
}

// After a first step at 0, the child moves for two more frames to 4 * 0.5 = 2 while its parent is
// held at 0. One frame after resuming, the parent is at 4 * 0.25 = 1.
TEST_F(NodeLifecycleTest, PauseAndResumeTouchOnlyTheNodeItself) {
  Node* parent = runningNode();
  Node* child = Node::create();
  parent->addChild(child);
  parent->runAction(RepeatForever::create(MoveBy::create(1.0f, Vec2(4, 0))));
  child->runAction(RepeatForever::create(MoveBy::create(1.0f, Vec2(4, 0))));
  step();
  parent->pause();
  steps(2);
  EXPECT_EQ(parent->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(child->getPositionX(), 2.0f);
  parent->resume();
  step();
  EXPECT_FLOAT_EQ(parent->getPositionX(), 1.0f);
}

TEST_F(NodeLifecycleTest, ADestroyedNodeLeavesNoTimerOrUpdateBehind) {
  {
    Node* node = runningNode();
    node->schedule([](float) { FAIL() << "timer of a destroyed node ran"; }, "t");
    node->scheduleUpdate();
  }
  // The pool holds the last reference, so clearing it destroys the node together with its timer
  // and update.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_TRUE(scheduler()->timers().empty());
  EXPECT_EQ(scheduler()->updateTargetCount(), 1u) << "only the action manager";
  steps(3);
}

// Counts its selector timers and stops itself after three.
class Ticker : public Node {
 public:
  static Ticker* create() {
    auto* node = new Ticker();
    node->autorelease();
    return node;
  }
  void tick(float) {
    // Unscheduling happens inside the timer's own callback, and the count must then stay at three.
    if (++ticks == 3) {
      unschedule(CC_SCHEDULE_SELECTOR(Ticker::tick));
    }
  }
  void once(float dt) { onceWith = dt; }
  int ticks = 0;
  float onceWith = 0.0f;
};

TEST_F(NodeLifecycleTest, SelectorTimersRunAndUnscheduleThemselves) {
  Ticker* ticker = Ticker::create();
  ticker->onEnter();
  ticker->schedule(CC_SCHEDULE_SELECTOR(Ticker::tick), 0.5f);
  ticker->scheduleOnce(CC_SCHEDULE_SELECTOR(Ticker::once), 1.0f);
  EXPECT_TRUE(ticker->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::tick)));
  // Twenty frames are five seconds, time enough for far more than three ticks at 0.5 seconds each.
  steps(20);
  EXPECT_EQ(ticker->ticks, 3);
  EXPECT_FALSE(ticker->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::tick)));
  // The callback receives the time accumulated over the whole delay, 1.0, and not the 0.25 of a
  // single frame.
  EXPECT_EQ(ticker->onceWith, 1.0f);
  EXPECT_FALSE(ticker->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::once)));
}

// The first timer removes the node that owns it, and the second timer on the same node must not
// run afterwards, even in that frame. That is why runs ends at 1.
TEST_F(NodeLifecycleTest, AChildRemovedWithCleanupDuringATimerIsSafe) {
  Node* parent = runningNode();
  Node* child = Node::create();
  parent->addChild(child);
  int runs = 0;
  child->schedule(
      [&](float) {
        // Counted before the removal, which may destroy the node and this timer; nothing captured
        // is touched after it.
        ++runs;
        child->removeFromParent();
      },
      "suicide");
  child->schedule([&](float) { ++runs; }, "sibling");
  parent->retain();
  // From here the parent holds the only reference, so the removal destroys the child
  // inside its own callback.
  PoolManager::getInstance()->getCurrentPool()->clear();
  steps(4);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(parent->getChildrenCount(), 0);
  EXPECT_TRUE(scheduler()->timers().empty());
  parent->release();
}

}  // namespace
