/*
 * Registers listeners with the event dispatcher, sends events and compares what the callbacks
 * recorded, and in what order. Key events mostly go through pressKey(), which dispatches on the
 * spot, so heard can be checked right after it. Taps, key presses and resizes sent through the
 * driver are queued instead and arrive in driver.step(). Tests that attach listeners to nodes run
 * a scene first, because such a listener hears nothing while its node is outside the running
 * scene. Listeners come from create() without an owning reference, so a test that reads one after
 * the dispatcher has dropped it must retain it beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "DirectorTestSupport.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouchAllAtOnce.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"

namespace {

using namespace cocos2d;
using KeyCode = EventKeyboard::KeyCode;

class EventDispatcherTest : public dirtest::DirectorTest {
 protected:
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // A key listener that writes its name into heard.
  EventListenerKeyboard* keyListener(const std::string& name) {
    auto* listener = EventListenerKeyboard::create();
    // The name is captured by value because the callback runs long after this function's reference
    // parameter has gone.
    listener->onKeyPressed = [this, name](KeyCode, Event*) { heard.push_back(name); };
    return listener;
  }

  // Dispatches a key-down directly, past the driver's input queue, so no frame is needed. The
  // event lives on the stack: callbacks have finished by the time this returns and must not keep
  // the pointer.
  void pressKey() {
    EventKeyboard event(KeyCode::KEY_SPACE, true);
    dispatcher()->dispatchEvent(&event);
  }

  // Grows across presses in the order the callbacks ran. A test that judges each press by itself
  // has to clear it in between.
  std::vector<std::string> heard;
};

// Fixed priorities run from low to high, with the scene graph listeners in the gap between -1 and
// +1. Within that gap, the node drawn last hears first.
TEST_F(EventDispatcherTest, NegativeFixedThenSceneGraphFrontMostFirstThenPositiveFixed) {
  Scene* scene = runPlainScene();
  Node* back = Node::create();
  Node* middle = Node::create();
  Node* front = Node::create();
  Node* frontChild = Node::create();
  // A negative z-order puts a child behind its own parent. The scene therefore sits between middle
  // (0) and back (-1), and frontChild, drawn on top of front, comes before it.
  scene->addChild(front, 1);
  scene->addChild(back, -1);
  scene->addChild(middle, 0);
  front->addChild(frontChild);

  // Registration is mixed across both kinds of listener and out of numeric order, so arrival order
  // alone could not give the expected list.
  dispatcher()->addEventListenerWithFixedPriority(keyListener("+100"), 100);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("-1000"), -1000);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("back"), back);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("+1"), 1);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("frontChild"), frontChild);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("-1"), -1);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("front"), front);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("-99999"), -99999);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("scene"), scene);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("middle"), middle);

  pressKey();
  const std::vector<std::string> expected = {"-99999", "-1000", "-1",   "frontChild", "front",
                                             "middle", "scene", "back", "+1",         "+100"};
  EXPECT_EQ(heard, expected);
}

// Ties are settled by arrival, on the negative side as well as the positive one: both -3 listeners
// run in the order they were added, then the 5s in theirs.
TEST_F(EventDispatcherTest, EqualFixedPrioritiesKeepArrivalOrder) {
  dispatcher()->addEventListenerWithFixedPriority(keyListener("first 5"), 5);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("first -3"), -3);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("second 5"), 5);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("second -3"), -3);
  auto* moved = keyListener("moved to 5");
  dispatcher()->addEventListenerWithFixedPriority(moved, 50);
  // Changing 50 to 5 puts the listener behind the two that already hold 5, not in front of them.
  dispatcher()->setPriority(moved, 5);

  pressKey();
  const std::vector<std::string> expected = {"first -3", "second -3", "first 5", "second 5", "moved to 5"};
  EXPECT_EQ(heard, expected);
}

// Priority 0 is kept for scene graph listeners, so a fixed listener asking for it is refused with
// a log line. The refusal leaves the listener usable: the same object registers at 1 afterwards.
TEST_F(EventDispatcherTest, RefusesPriorityZeroAndDoubleRegistration) {
  auto* listener = keyListener("zero");
  dispatcher()->addEventListenerWithFixedPriority(listener, 0);
  EXPECT_FALSE(listener->isRegistered());
  EXPECT_TRUE(driver.logContains("priority 0"));

  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  // The second registration is turned down and the first stays in force. One "zero" in heard at
  // the end shows the listener was not entered twice.
  dispatcher()->addEventListenerWithFixedPriority(listener, 2);
  EXPECT_TRUE(driver.logContains("already registered"));

  // A key listener with no callback set is refused as well.
  auto* empty = EventListenerKeyboard::create();
  dispatcher()->addEventListenerWithFixedPriority(empty, 1);
  EXPECT_FALSE(empty->isRegistered());

  pressKey();
  EXPECT_EQ(heard, std::vector<std::string>{"zero"});
}

TEST_F(EventDispatcherTest, StopPropagationEndsTheDispatch) {
  auto* stopper = EventListenerKeyboard::create();
  // This listener is built by hand because keyListener() only records a name and cannot stop the
  // event.
  stopper->onKeyPressed = [this](KeyCode, Event* event) {
    heard.push_back("stopper");
    event->stopPropagation();
  };
  dispatcher()->addEventListenerWithFixedPriority(keyListener("before"), -5);
  dispatcher()->addEventListenerWithFixedPriority(stopper, -2);
  // Priority 1 comes after the stopper's -2, so this listener would be heard if the event
  // travelled on. The one at -5 has already run by then.
  dispatcher()->addEventListenerWithFixedPriority(keyListener("after"), 1);

  pressKey();
  EXPECT_EQ(heard, (std::vector<std::string>{"before", "stopper"}));
}

TEST_F(EventDispatcherTest, ListenersAddedDuringDispatchWaitForTheNextOne) {
  EventListenerKeyboard* late = keyListener("late");
  // Nothing registers this listener until the adder runs, so the test holds its own reference
  // until the release at the end.
  late->retain();
  auto* adder = EventListenerKeyboard::create();
  adder->onKeyPressed = [&](KeyCode, Event*) {
    heard.push_back("adder");
    // The adder runs again on the second press, when late is already registered. Without this
    // check it would attempt a double registration.
    if (!late->isRegistered()) {
      // Earlier in order than the adder, and still not heard in this dispatch.
      dispatcher()->addEventListenerWithFixedPriority(late, -10);
    }
  };
  dispatcher()->addEventListenerWithFixedPriority(adder, 1);

  pressKey();
  EXPECT_EQ(heard, std::vector<std::string>{"adder"});
  pressKey();
  // The first press contributes only "adder". In the second, late at -10 runs ahead of the adder
  // at 1, which gives "late", "adder" after it.
  EXPECT_EQ(heard, (std::vector<std::string>{"adder", "late", "adder"}));
  late->release();
}

TEST_F(EventDispatcherTest, ListenerAddedAndRemovedInOneDispatchIsNeverHeard) {
  auto* adder = EventListenerKeyboard::create();
  adder->onKeyPressed = [&](KeyCode, Event*) {
    auto* transient = keyListener("transient");
    // Priority 2 lies after the adder's 1, so the listener would still be reached in this same
    // dispatch if additions took effect at once. The second press repeats the add and remove,
    // showing that nothing is left over from the first.
    dispatcher()->addEventListenerWithFixedPriority(transient, 2);
    dispatcher()->removeEventListener(transient);
  };
  dispatcher()->addEventListenerWithFixedPriority(adder, 1);
  pressKey();
  pressKey();
  EXPECT_TRUE(heard.empty());
}

// Removal, unlike addition, counts at once: later stands at 2, behind the remover at 1, and is
// already skipped in the dispatch that removes it.
TEST_F(EventDispatcherTest, ListenersRemovedDuringDispatchHearNothingMore) {
  auto* later = keyListener("later");
  auto* remover = EventListenerKeyboard::create();
  remover->onKeyPressed = [&](KeyCode, Event*) {
    heard.push_back("remover");
    // The second press passes the same pointer again. No driver.step() comes between the presses,
    // as that would drain the autorelease pool after the dispatcher has let go of the listener.
    dispatcher()->removeEventListener(later);
  };
  dispatcher()->addEventListenerWithFixedPriority(remover, 1);
  dispatcher()->addEventListenerWithFixedPriority(later, 2);

  pressKey();
  pressKey();
  EXPECT_EQ(heard, (std::vector<std::string>{"remover", "remover"}));
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfInItsOwnCallbackSurvivesTheCall) {
  // The dispatcher holds the only reference; the callback keeps using captured state after
  // removing itself, which must not touch freed memory.
  int calls = 0;
  auto* selfRemoving = EventListenerKeyboard::create();
  // The captured listener is a raw pointer and adds no reference, which keeps the dispatcher as
  // sole owner once the pool is drained.
  selfRemoving->onKeyPressed = [this, &calls, selfRemoving](KeyCode, Event*) {
    dispatcher()->removeEventListener(selfRemoving);
    ++calls;
    // Reads the listener after its removal, so the object has to live until the callback returns.
    // The flag is already false here, hence "removed".
    heard.push_back(selfRemoving->isRegistered() ? "still registered" : "removed");
  };
  dispatcher()->addEventListenerWithFixedPriority(selfRemoving, 1);
  driver.step();  // drains the autorelease pool: the dispatcher is the only owner now

  pressKey();
  pressKey();
  // The second press finds nobody, so the count stays at 1.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(heard, std::vector<std::string>{"removed"});
  EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerKeyboard::LISTENER_ID));
}

// Disabling only mutes the listener. The second press reaches it without a new registration, and
// the press it missed is not made up for, so heard holds one entry.
TEST_F(EventDispatcherTest, DisabledListenerIsSkippedButStaysRegistered) {
  auto* listener = keyListener("listener");
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  listener->setEnabled(false);
  pressKey();
  listener->setEnabled(true);
  pressKey();
  EXPECT_EQ(heard, std::vector<std::string>{"listener"});
}

// The global switch: with the dispatcher off, no kind of event reaches any listener.
TEST_F(EventDispatcherTest, GlobalSwitchSilencesEveryKindOfEvent) {
  runPlainScene();
  int touches = 0;
  int keys = 0;
  int customs = 0;
  auto* touch = EventListenerTouchOneByOne::create();
  touch->onTouchBegan = [&](Touch*, Event*) {
    // Returning false leaves the touch unclaimed, so only the start of each tap is counted.
    ++touches;
    return false;
  };
  auto* key = EventListenerKeyboard::create();
  key->onKeyPressed = [&](KeyCode, Event*) { ++keys; };
  dispatcher()->addEventListenerWithFixedPriority(touch, 1);
  dispatcher()->addEventListenerWithFixedPriority(key, 1);
  dispatcher()->addCustomEventListener("ping", [&](EventCustom*) { ++customs; });

  struct Phase {
    bool enabled;
    int expected;
  };
  // The expected values are running totals, not counts per phase: 0 while off, 1 after the first
  // phase that is on, still 1 while off again, then 2. Events sent while the switch is off are
  // lost; if they were held back, the last total would be higher.
  const Phase phases[] = {{false, 0}, {true, 1}, {false, 1}, {true, 2}};
  for (const Phase& phase : phases) {
    dispatcher()->setEnabled(phase.enabled);
    driver.tap(10, 10);
    driver.keyPress(KeyCode::KEY_ENTER);
    // Delivers the queued tap and key under the switch setting of this phase. The custom event
    // below needs no frame because it is dispatched directly.
    driver.step();
    dispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(touches, phase.expected);
    EXPECT_EQ(keys, phase.expected);
    EXPECT_EQ(customs, phase.expected);
  }
}

// Walks one node through a chain of states and presses a key after each. Every step starts from
// the state the previous one left, so the rows cannot be reordered on their own.
TEST_F(EventDispatcherTest, SceneGraphListenerFollowsItsNode) {
  Scene* scene = runPlainScene();
  Node* node = Node::create();
  auto* listener = keyListener("node");
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);

  struct Step {
    const char* what;
    std::function<void()> change;
    bool hears;
  };
  const Step steps[] = {
      {"not yet in a running scene", [] {}, false},
      {"added to the running scene", [&] { scene->addChild(node); }, true},
      {"paused", [&] { node->pause(); }, false},
      {"resumed", [&] { node->resume(); }, true},
      {"removed without cleanup",
       [&] {
         // Leaving the parent gives up the parent's reference. This retain carries the node over
         // to the next step, which releases it once the scene owns it again.
         node->retain();
         node->removeFromParentAndCleanup(false);
       },
       false},
      {"added again",
       [&] {
         scene->addChild(node);
         node->release();
       },
       true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    heard.clear();
    step.change();
    pressKey();
    // Checks for exactly one call rather than at least one, so a listener entered twice on
    // re-adding would fail here.
    EXPECT_EQ(heard.size(), step.hears ? 1u : 0u);
  }

  // Keeps the listener alive past its node, so that isRegistered() can still be asked after the
  // dispatcher has let go of it.
  listener->retain();
  node->removeFromParentAndCleanup(true);
  driver.step();  // the node is gone now, and its listener with it
  EXPECT_FALSE(listener->isRegistered());
  EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerKeyboard::LISTENER_ID));
  listener->release();
}

TEST_F(EventDispatcherTest, RemoveListenersForTargetCanRecurse) {
  Scene* scene = runPlainScene();
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("parent"), parent);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("child"), child);

  // Without the second argument only the parent's own listeners go, so the child is still heard.
  dispatcher()->removeEventListenersForTarget(parent);
  pressKey();
  EXPECT_EQ(heard, std::vector<std::string>{"child"});

  // The first removal took the parent's listener, so a new one is added. The recursive call then
  // has both a parent and a child listener to remove.
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("parent"), parent);
  dispatcher()->removeEventListenersForTarget(parent, true);
  heard.clear();
  pressKey();
  EXPECT_TRUE(heard.empty());
}

// Both callbacks receive the same event, and its current target changes from listener to listener.
// A fixed priority listener has no node and sees nullptr; at -1 it runs before the attached one,
// which fixes the order of the two entries.
TEST_F(EventDispatcherTest, CurrentTargetIsTheListenersNode) {
  Scene* scene = runPlainScene();
  Node* node = Node::create();
  scene->addChild(node);
  std::vector<Node*> targets;
  auto record = [&](KeyCode, Event* event) { targets.push_back(event->getCurrentTarget()); };
  auto* fixed = EventListenerKeyboard::create();
  fixed->onKeyPressed = record;
  auto* attached = EventListenerKeyboard::create();
  attached->onKeyPressed = record;
  dispatcher()->addEventListenerWithFixedPriority(fixed, -1);
  dispatcher()->addEventListenerWithSceneGraphPriority(attached, node);
  pressKey();
  EXPECT_EQ(targets, (std::vector<Node*>{nullptr, node}));
}

// A listener can be registered once; a clone is how the same callbacks listen twice.
TEST_F(EventDispatcherTest, ClonesKeepTheCallbacksAndRegisterOnTheirOwn) {
  runPlainScene();
  int touches = 0;
  int keys = 0;
  auto* touch = EventListenerTouchOneByOne::create();
  touch->setSwallowTouches(true);
  touch->onTouchBegan = [&](Touch*, Event*) {
    ++touches;
    // Returning false matters here: a touch that is claimed by a swallowing listener goes no
    // further, so the copy would miss the tap and touches would end at 1.
    return false;
  };
  auto* key = keyListener("key");
  // Replaces the callback from keyListener() before clone() is called below, so original and copy
  // both count.
  key->onKeyPressed = [&](KeyCode, Event*) { ++keys; };
  int customs = 0;
  auto* custom = EventListenerCustom::create("ping", [&](EventCustom*) { ++customs; });

  EventListenerTouchOneByOne* touchCopy = touch->clone();
  EXPECT_TRUE(touchCopy->isSwallowTouches());
  // Three originals and their three clones, each registered separately at priority 1. One event of
  // each kind should therefore be counted twice.
  const std::vector<EventListener*> listeners = {touch, touchCopy, key, key->clone(), custom, custom->clone()};
  for (EventListener* listener : listeners) {
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    EXPECT_TRUE(listener->isRegistered());
  }
  driver.tap(5, 5);
  driver.keyPress(KeyCode::KEY_A);
  // Delivers the tap and the key, and also drains the autorelease pool, which leaves the listeners
  // owned by the dispatcher alone.
  driver.step();
  dispatcher()->dispatchCustomEvent("ping");
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(customs, 2);

  key->retain();  // the dispatcher was its only owner
  // Takes out both key listeners, original and clone, and leaves the touch listeners registered.
  dispatcher()->removeEventListenersForType(EventListener::Type::KEYBOARD);
  EXPECT_FALSE(key->isRegistered());
  EXPECT_TRUE(touch->isRegistered());
  EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerKeyboard::LISTENER_ID));
  key->release();
}

TEST_F(EventDispatcherTest, CustomEventCarriesItsUserDataForTheCallOnly) {
  std::vector<std::string> received;
  EventListenerCustom* listener = dispatcher()->addCustomEventListener("orientation_changed", [&](EventCustom* event) {
    // The user data is a bare pointer to the sender's string, which goes out of scope right after
    // the dispatch. The callback therefore builds its own string instead of keeping the pointer.
    received.push_back(*static_cast<std::string*>(event->getUserData()) + "@" + event->getEventName());
  });
  ASSERT_NE(listener, nullptr);
  {
    std::string orientation = "4";
    dispatcher()->dispatchCustomEvent("orientation_changed", &orientation);
  }
  std::string other = "x";
  // Listeners are matched by event name, so this one is not received although it carries data of
  // the same type.
  dispatcher()->dispatchCustomEvent("another_event", &other);
  EXPECT_EQ(received, std::vector<std::string>{"4@orientation_changed"});

  dispatcher()->removeCustomEventListeners("orientation_changed");
  std::string again = "3";
  dispatcher()->dispatchCustomEvent("orientation_changed", &again);
  EXPECT_EQ(received.size(), 1u);
  // For custom events the name also serves as the listener ID, so it can be looked up directly.
  EXPECT_FALSE(dispatcher()->hasEventListener("orientation_changed"));
}

TEST_F(EventDispatcherTest, NothingSendsTheBlankResizeEventButTheViewSendsItsOwn) {
  runPlainScene();
  int blank = 0;
  int resized = 0;
  dispatcher()->addCustomEventListener(" ", [&](EventCustom*) { ++blank; });
  dispatcher()->addCustomEventListener("glview_window_resized", [&](EventCustom*) { ++resized; });
  driver.resize(960, 640);
  // Runs more frames than the resize needs, so a notice repeated on each frame would push resized
  // above 1.
  driver.step(3);
  EXPECT_EQ(blank, 0);
  EXPECT_EQ(resized, 1);
}

}  // namespace
