/*
 * Exercises how a game object holds its components: creation through the factory, switching by
 * task, ordering, lookup, removal and teardown. The fixture owns one object; its `add` helper
 * creates a component for that object and puts it in the object's list, and `sendSwitch` then
 * reaches components only through the object's task dispatch. Weapon components write their
 * lifecycle calls to the log behind `gLog`, so teardown order can be compared as text. Reference
 * counts matter in several cases, which is why the autorelease pool is emptied at chosen points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Callees.h"
#include "base/AutoreleasePool.h"
#include "core/Context.h"
#include "gamedata/tasks/ComponentTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/ObjectComponent.h"

using objecttest::Log;

namespace {

// Null whenever no fixture is alive; components check it before writing, so one torn down late
// does not touch a log that is gone.
Log* gLog = nullptr;

// A weapon-like component that reports its lifecycle calls.
class WeaponComponent : public ObjectComponent {
 public:
  WeaponComponent() { setType(COMPONENT_TYPE_ATTACK); }
  // The note is written before the base call, so the log shows the moment the call came in, ahead
  // of anything the base class does in response.
  void disableComponent() override {
    note("disable");
    ObjectComponent::disableComponent();
  }
  void removeThisComponent() override { note("remove"); }

 private:
  void note(const char* what) {
    if (gLog) {
      gLog->push_back(getComponentIdentifier() + " " + what);
    }
  }
};

class MovementComponent : public ObjectComponent {
 public:
  MovementComponent() { setType(COMPONENT_TYPE_MOVEMENT); }
};

// Looks for the announced component in its owner's list when the announcement arrives.
class AdditionWatcher : public cocos2d::Ref, public ITaskHandler {
 public:
  // The owner is a plain pointer and is not retained. The owner's task registry holds the watcher,
  // so a reference back would form a cycle.
  explicit AdditionWatcher(GameObject* owner) : owner_(owner) {}
  void handleTask(const TaskData& task) override {
    const auto* added = dynamic_cast<const ComponentTaskData*>(&task);
    // A failed assertion returns from this handler only; the test body that triggered the
    // announcement carries on.
    ASSERT_NE(added, nullptr);
    const std::vector<ObjectComponent*> components = owner_->getObjectComponents();
    // Overwritten by each announcement, so it tells about the latest one, while `announced`
    // collects them all and also reveals duplicates.
    foundInList = std::find(components.begin(), components.end(), added->getComponent()) != components.end();
    announced.push_back(added->getComponent());
  }
  int getPriority() override { return 0; }

  bool foundInList = false;
  std::vector<ObjectComponent*> announced;

 private:
  GameObject* owner_;
};

class ObjectComponentTest : public testing::Test {
 protected:
  ObjectComponentTest() : unit(GameObject::createWithContext(nullptr)) {
    // The factory hands out an autoreleased object, so without this reference a test that empties
    // the pool would destroy the unit.
    unit->retain();
    gLog = &log;
  }
  ~ObjectComponentTest() override {
    // Logging stops first, because the release below can tear down the remaining components.
    // Emptying the pool last drops the references still pending there, so nothing leaks into the
    // next test.
    gLog = nullptr;
    unit->release();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }

  // The returned pointer is borrowed: the unit's list or the pool keeps the component alive. Note
  // that the factory takes the priority before the name, while this helper takes it last so that
  // it can default to 0.
  template <class T>
  T* add(const char* name, int index, int priority = 0) {
    T* component = ObjectComponent::createComponentForObject<T>(unit, priority, name, index);
    unit->addObjectComponent(component);
    return component;
  }
  void sendSwitch(TaskIdentifier task, int type, int index) { unit->scheduleTask(TaskData(task, type, index)); }

  GameObject* unit;
  Log log;
};

TEST_F(ObjectComponentTest, FactoryRefusesAMissingOwner) {
  EXPECT_EQ(ObjectComponent::createComponentForObject<WeaponComponent>(nullptr, 0, "gun", 0), nullptr);
  // Unlike a missing owner, a missing name is accepted, and the priority, index and type still
  // arrive as given.
  auto* unnamed = ObjectComponent::createComponentForObject<WeaponComponent>(unit, 4, nullptr, 2);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->getComponentIdentifier(), "");
  EXPECT_EQ(unnamed->getPriority(), 4);
  EXPECT_EQ(unnamed->getUnitDataIndex(), 2);
  EXPECT_EQ(unnamed->getType(), COMPONENT_TYPE_ATTACK);
  EXPECT_FALSE(unnamed->IsActivated());
  unit->addObjectComponent(unnamed);
  EXPECT_EQ(unit->getObjectComponent(""), nullptr);
}

TEST_F(ObjectComponentTest, SwitchTasksReachOnlyTheMatchingTypeAndIndex) {
  auto* gun0 = add<WeaponComponent>("gun0", 0);
  auto* gun1 = add<WeaponComponent>("gun1", 1);
  auto* legs = add<MovementComponent>("legs", 1);
  // A component ignores switch tasks until it has been enabled or disabled once, so each is
  // disabled first; otherwise the enabling steps below would have no effect.
  gun0->disableComponent();
  gun1->disableComponent();
  legs->disableComponent();

  struct Step {
    TaskIdentifier task;
    int type, index;
    bool gun0, gun1, legs;
  };
  // The steps build on each other, as no state is reset between rows. Index 2 matches no weapon
  // and movement index 0 matches no legs, so rows three and six must leave everything as the row
  // before left it.
  const Step steps[] = {
      {TASK_ENABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 1, false, true, false},
      {TASK_ENABLE_COMPONENT, COMPONENT_TYPE_MOVEMENT, 1, false, true, true},
      {TASK_ENABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 2, false, true, true},
      {TASK_DISABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 1, false, false, true},
      {TASK_ENABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 0, true, false, true},
      {TASK_DISABLE_COMPONENT, COMPONENT_TYPE_MOVEMENT, 0, true, false, true},
      {TASK_ENABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 1, true, true, true},
  };
  for (const Step& s : steps) {
    sendSwitch(s.task, s.type, s.index);
    EXPECT_EQ(gun0->IsActivated(), s.gun0) << s.task << " " << s.type << " " << s.index;
    EXPECT_EQ(gun1->IsActivated(), s.gun1) << s.task << " " << s.type << " " << s.index;
    EXPECT_EQ(legs->IsActivated(), s.legs) << s.task << " " << s.type << " " << s.index;
  }
}

TEST_F(ObjectComponentTest, ComponentAnswersSwitchTasksOnlyOnceEnabledOrDisabled) {
  auto* gun = add<WeaponComponent>("gun", 0);
  sendSwitch(TASK_ENABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 0);
  EXPECT_FALSE(gun->IsActivated());

  // Disabling twice must be no different from disabling once: a single enable task then activates
  // the component and a single disable task stops it.
  gun->disableComponent();
  gun->disableComponent();
  sendSwitch(TASK_ENABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 0);
  EXPECT_TRUE(gun->IsActivated());
  sendSwitch(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_ATTACK, 0);
  EXPECT_FALSE(gun->IsActivated());
}

TEST_F(ObjectComponentTest, ComponentsAreKeptByPriorityAndFoundByFirstName) {
  auto* late = add<WeaponComponent>("gun", 0, 5);
  auto* early = add<WeaponComponent>("gun", 1, -2);
  auto* middle = add<MovementComponent>("legs", 0, 5);

  // Lower priority comes first and equal priorities keep the order of adding: -2, then the two
  // fives as they were added.
  EXPECT_EQ(unit->getObjectComponents(), (std::vector<ObjectComponent*>{early, late, middle}));
  // The name leads to the component that was added first under it, although the other "gun" stands
  // ahead of it in the list.
  EXPECT_EQ(unit->getObjectComponent("gun"), late);
  EXPECT_EQ(unit->getObjectComponent("nothing"), nullptr);

  unit->removeObjectComponentByName("gun");
  // Removing the named component also drops the name. The second "gun" stays in the list but does
  // not take the name over.
  EXPECT_EQ(unit->getObjectComponent("gun"), nullptr);
  EXPECT_EQ(unit->getObjectComponents(), (std::vector<ObjectComponent*>{early, middle}));
  unit->removeObjectComponent(middle);
  EXPECT_EQ(unit->getObjectComponent("legs"), nullptr);
  // Removing a name that is already gone, or null, changes nothing.
  unit->removeObjectComponentByName("legs");
  unit->removeObjectComponent(nullptr);
  EXPECT_EQ(unit->getObjectComponents(), (std::vector<ObjectComponent*>{early}));
}

TEST_F(ObjectComponentTest, AdditionIsAnnouncedOnceTheComponentIsInTheList) {
  auto* watcher = new AdditionWatcher(unit);
  unit->addTaskHandler(TASK_COMPONENT_ADDED, watcher);
  // The registry holds its own reference, so the watcher stays valid for the checks below as long
  // as the unit keeps it registered.
  watcher->release();

  auto* gun = add<WeaponComponent>("gun", 0);
  unit->addObjectComponent(nullptr);

  EXPECT_TRUE(watcher->foundInList);
  EXPECT_EQ(watcher->announced, (std::vector<ObjectComponent*>{gun}));
  EXPECT_FALSE(gun->IsActivated());
}

TEST_F(ObjectComponentTest, DisposeTearsComponentsDownInOrderAndLeavesTheBus) {
  auto* gun = add<WeaponComponent>("gun", 0, 1);
  add<WeaponComponent>("cannon", 1, 2);
  gun->enableComponent();
  // Keeps the component readable after the unit has let go of it; the context is retained for the
  // same reason.
  gun->retain();
  Context* context = unit->getContext();
  context->retain();
  GameEventDispatcher* bus = GameEventDispatcher::sharedInstance();
  bus->registerEventReceiver(unit, EVENT_TURN_STARTED, 0);
  // Drops the pool's pending references, so that the counts of 1 checked below can only be the
  // test's own.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();

  unit->dispose();

  // Each component is disabled and removed before the next one is touched, with priority 1 ahead
  // of priority 2.
  EXPECT_EQ(log, (Log{"gun disable", "gun remove", "cannon disable", "cannon remove"}));
  EXPECT_TRUE(unit->getObjectComponents().empty());
  EXPECT_EQ(unit->getObjectComponent("gun"), nullptr);
  EXPECT_FALSE(gun->IsActivated());
  EXPECT_EQ(gun->getReferenceCount(), 1u) << "neither the list nor the task registry may keep it";
  EXPECT_TRUE(bus->receiversOf(EVENT_TURN_STARTED).empty());
  EXPECT_EQ(unit->getContext(), nullptr);
  EXPECT_EQ(context->getReferenceCount(), 1u);
  gun->release();
  context->release();
}

TEST_F(ObjectComponentTest, ObjectContextHangsBelowTheGivenOne) {
  Context* parent = Context::createWithParent(nullptr);
  parent->setInt("game.mode", 2);
  GameObject* object = GameObject::createWithContext(parent);

  ASSERT_NE(object->getContext(), nullptr);
  EXPECT_EQ(object->getContext()->getParentContext(), parent);
  // The value was set on the parent only, so the object's own context must pass a lookup it cannot
  // answer on to its parent.
  EXPECT_EQ(object->getContext()->getInt("game.mode"), 2);
  EXPECT_EQ(object->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
}

}  // namespace

namespace {

// Announces its own shutdown to its owner, as the game's components do when they are disabled.
class AnnouncingComponent : public ObjectComponent {
 public:
  void disableComponent() override {
    // The announcement goes out after the base class has finished, at a time when the owner may
    // itself be in the middle of its destruction.
    ObjectComponent::disableComponent();
    getOwner()->scheduleTask(TaskData(TASK_FADED_OUT));
  }
};

TEST(ObjectTeardownTest, ObjectFreedByItsLastReleaseIsDestroyedOnceWhileItsComponentsAnnounce) {
  Log log;
  GameObject* doomed = GameObject::createWithContext(nullptr);
  doomed->retain();
  // Leaves the test's reference as the only one, so the later `release` really is the last.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  // The test keeps the reference from `new`, and registering adds another. That lets the listener
  // be inspected after the object is gone.
  auto* listener = new objecttest::LoggingHandler("listener", 0, log);
  doomed->addTaskHandler(TASK_FADED_OUT, listener);
  doomed->addObjectComponent(ObjectComponent::createComponentForObject<AnnouncingComponent>(doomed, 0, "shield", 0));
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();

  doomed->release();

  // One entry shows that the dying object still delivered the task and that its component was
  // disabled once, not twice.
  EXPECT_EQ(log, (Log{"listener:" + std::to_string(TASK_FADED_OUT)}));
  EXPECT_EQ(listener->getReferenceCount(), 1u) << "the dead object's registry gave its reference back";
  listener->release();
}

}  // namespace
