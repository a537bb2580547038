/*
 * Checks how GameObject dispatches a task: scheduleTask asks the catchers first and then, unless
 * one of them swallowed the task, calls the handlers by priority. Callees may change the registry,
 * drop themselves or even drop the object in mid-dispatch, and the tests pin that the running task
 * still reaches the callees it started with. Order is read from the shared log, ownership from
 * reference counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Callees.h"
#include "base/AutoreleasePool.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/GameObject.h"

using objecttest::Log;
using objecttest::LoggingCatcher;
using objecttest::LoggingHandler;
using objecttest::PlainHandler;

namespace {

class GameObjectTaskTest : public testing::Test {
 protected:
  GameObjectTaskTest() : object(GameObject::createWithContext(nullptr)) { object->retain(); }
  ~GameObjectTaskTest() override {
    object->release();
    // Gives up the references that handler() and catcher() kept. A callee may live on until the
    // pool below lets go of an object that still holds it.
    for (cocos2d::Ref* callee : owned) {
      callee->release();
    }
    // Must happen in this body, while the log still exists, because callees freed here write to
    // it.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }

  // The fixture keeps the reference from new, so a count of 1 means that no object holds the
  // handler any more.
  LoggingHandler* handler(const std::string& name, int priority) {
    auto* made = new LoggingHandler(name, priority, log);
    owned.push_back(made);
    return made;
  }
  LoggingCatcher* catcher(const std::string& name, bool swallows) {
    auto* made = new LoggingCatcher(name, swallows, log);
    owned.push_back(made);
    return made;
  }
  void schedule(TaskIdentifier task) { object->scheduleTask(TaskData(task)); }

  GameObject* object;
  std::vector<cocos2d::Ref*> owned;
  Log log;
};

TEST_F(GameObjectTaskTest, HandlersRunByPriorityThenRegistrationOrder) {
  struct Case {
    std::vector<int> priorities;
    Log expected;
  };
  // In the last row -1 puts h1 first and 0 puts h3 second; h0 and h2 share 3 and keep their
  // registration order.
  const Case cases[] = {
      {{2, 0}, {"h1:7", "h0:7"}},
      {{1, 1, 1}, {"h0:7", "h1:7", "h2:7"}},
      {{3, -1, 3, 0}, {"h1:7", "h3:7", "h0:7", "h2:7"}},
  };
  for (const Case& c : cases) {
    GameObject* own = GameObject::createWithContext(nullptr);
    log.clear();
    for (size_t i = 0; i < c.priorities.size(); ++i) {
      own->addTaskHandler(TASK_TAP, handler("h" + std::to_string(i), c.priorities[i]));
    }
    own->scheduleTask(TaskData(TASK_TAP));
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(GameObjectTaskTest, DuplicateHandlerIsRegisteredAndRetainedOnce) {
  LoggingHandler* h = handler("h", 0);
  object->addTaskHandler(TASK_NEW_TURN, h);
  object->addTaskHandler(TASK_NEW_TURN, h);
  object->addTaskHandler(TASK_NEW_TURN, nullptr);
  // One reference is the fixture's and one the object's; the repeated and the null registration
  // add none.
  EXPECT_EQ(h->getReferenceCount(), 2u);

  schedule(TASK_NEW_TURN);
  EXPECT_EQ(log, (Log{"h:3"}));

  object->removeTaskHandler(h);
  EXPECT_EQ(h->getReferenceCount(), 1u);
  // Removing a handler that is already gone must not release it a second time.
  object->removeTaskHandler(h, TASK_NEW_TURN);
  EXPECT_EQ(h->getReferenceCount(), 1u);
}

TEST_F(GameObjectTaskTest, CatchersAreAllAskedAndAnySwallowStopsTheHandlers) {
  struct Case {
    const char* what;
    std::vector<bool> swallows;
    bool withHandler;
    Log expected;
  };
  // A swallow does not cut the round short: in the second row c0 swallows, c1 is still asked, and
  // only the handler is left out.
  const Case cases[] = {
      {"none swallows", {false, false}, true, {"c0", "c1", "h:9"}},
      {"first swallows", {true, false}, true, {"c0", "c1"}},
      {"last swallows", {false, true}, true, {"c0", "c1"}},
      {"no handlers", {false}, false, {"c0"}},
  };
  for (const Case& c : cases) {
    GameObject* own = GameObject::createWithContext(nullptr);
    log.clear();
    for (size_t i = 0; i < c.swallows.size(); ++i) {
      own->addTaskCatcher(TASK_LONG_PRESS, catcher("c" + std::to_string(i), c.swallows[i]));
    }
    if (c.withHandler) {
      own->addTaskHandler(TASK_LONG_PRESS, handler("h", 0));
    }
    own->scheduleTask(TaskData(TASK_LONG_PRESS));
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(GameObjectTaskTest, RegistryChangesDuringDispatchApplyFromTheNextTask) {
  LoggingHandler* first = handler("first", 0);
  LoggingHandler* second = handler("second", 1);
  LoggingHandler* added = handler("added", 2);
  object->addTaskHandler(TASK_ATTACK, first);
  object->addTaskHandler(TASK_ATTACK, second);
  // The running task keeps its set of callees: the second handler is still called after its
  // removal and the added one is not. Both changes show in the second task, which calls first and
  // then added.
  first->reaction = [&] {
    object->removeTaskHandler(second, TASK_ATTACK);
    object->addTaskHandler(TASK_ATTACK, added);
    first->reaction = nullptr;
  };

  schedule(TASK_ATTACK);
  schedule(TASK_ATTACK);

  EXPECT_EQ(log, (Log{"first:63", "second:63", "first:63", "added:63"}));
}

TEST_F(GameObjectTaskTest, HandlerRemovedAndReleasedMidDispatchIsFreedOnlyAfterItsCall) {
  // Not made through handler(), since the reaction gives up this reference itself.
  auto* victim = new LoggingHandler("victim", 5, log);
  LoggingHandler* killer = handler("killer", 0);
  object->addTaskHandler(TASK_SELF_DESTROY, killer);
  object->addTaskHandler(TASK_SELF_DESTROY, victim);
  killer->reaction = [&] {
    object->removeTaskHandler(victim);
    // Neither the object nor the test holds the victim after this. It must still live through its
    // own call and be freed before scheduleTask returns.
    victim->release();
  };

  schedule(TASK_SELF_DESTROY);

  EXPECT_EQ(log, (Log{"killer:69", "victim:69", "victim freed"}));
}

TEST_F(GameObjectTaskTest, CatcherRemovedAndReleasedMidDispatchIsFreedOnlyAfterItsCall) {
  LoggingCatcher* killer = catcher("killer", false);
  auto* victim = new LoggingCatcher("victim", false, log);
  object->addTaskCatcher(TASK_TOUCH_MOVED, killer);
  object->addTaskCatcher(TASK_TOUCH_MOVED, victim);
  // The same rule for catchers, which are kept apart from the handlers.
  killer->reaction = [&] {
    object->removeTaskCatcher(victim);
    victim->release();
  };

  schedule(TASK_TOUCH_MOVED);

  EXPECT_EQ(log, (Log{"killer", "victim", "victim freed"}));
}

TEST_F(GameObjectTaskTest, ObjectSurvivesAHandlerThatDropsTheLastReference) {
  GameObject* doomed = GameObject::createWithContext(nullptr);
  doomed->retain();
  // Leaves the test's reference as the only one to the object, so the release in the reaction
  // really is the last.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  LoggingHandler* dropper = handler("dropper", 0);
  LoggingHandler* after = handler("after", 1);
  doomed->addTaskHandler(TASK_UNIT_KILLED, dropper);
  doomed->addTaskHandler(TASK_UNIT_KILLED, after);
  dropper->reaction = [&] {
    // Disposing drops the registered handlers, yet the one after this is still called for the
    // running task.
    doomed->dispose();
    doomed->release();
  };

  doomed->scheduleTask(TaskData(TASK_UNIT_KILLED));

  EXPECT_EQ(log, (Log{"dropper:27", "after:27"}));
  EXPECT_EQ(dropper->getReferenceCount(), 1u);
}

// The handler lives on the stack and has no reference count, so it has to be removed before it
// goes out of scope.
TEST_F(GameObjectTaskTest, PlainHandlersAreCalledWithoutCounting) {
  PlainHandler plain("plain", log);
  object->addTaskHandler(TASK_REORDER, &plain);
  schedule(TASK_REORDER);
  object->removeTaskHandler(&plain);
  schedule(TASK_REORDER);
  EXPECT_EQ(log, (Log{"plain"}));
}

TEST_F(GameObjectTaskTest, DisposeDropsHandlersButKeepsCatchers) {
  LoggingHandler* h = handler("h", 0);
  LoggingCatcher* c = catcher("c", false);
  object->addTaskHandler(TASK_FADED_IN, h);
  object->addTaskCatcher(TASK_FADED_IN, c);

  object->dispose();
  schedule(TASK_FADED_IN);

  EXPECT_EQ(log, (Log{"c"}));
  EXPECT_EQ(h->getReferenceCount(), 1u);
  // The catcher keeps the object's reference next to the fixture's, while the handler is down to
  // the fixture's alone.
  EXPECT_EQ(c->getReferenceCount(), 2u);
  EXPECT_EQ(object->getContext(), nullptr);
}

TEST_F(GameObjectTaskTest, DestroyingTheObjectReleasesItsCatchers) {
  LoggingCatcher* c = catcher("c", false);
  GameObject* own = GameObject::createWithContext(nullptr);
  own->addTaskCatcher(TASK_TAP, c);
  own->addTaskCatcher(TASK_LONG_PRESS, c);
  // The object retains a catcher once per task it is registered for: two here, plus the fixture's
  // one.
  EXPECT_EQ(c->getReferenceCount(), 3u);
  // Only the pool held this object, so clearing it runs the destructor, which must give back both
  // references.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(c->getReferenceCount(), 1u);
}

}  // namespace
