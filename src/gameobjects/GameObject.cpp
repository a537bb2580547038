/*
 * Owns an object's components and routes tasks to its listeners. A scheduled task goes first to
 * the catchers for its id, in arrival order; if none swallows it, the handlers for that id get it
 * in ascending priority. Listeners that are engine objects are retained while registered, others
 * are plain pointers. Teardown has two stages: dispose drops components, handlers, event
 * registrations and the context, while catchers stay until the destructor.
 */
#include "gameobjects/GameObject.h"

#include <algorithm>

#include "core/Context.h"
#include "gamedata/tasks/ComponentTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/ITaskCatcher.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/ObjectComponent.h"

namespace {

// An object whose count already reached zero is being destroyed: holding it would take the
// count back up and its release would delete it a second time.
cocos2d::Ref* liveRef(cocos2d::Ref* object) { return object && object->getReferenceCount() > 0 ? object : nullptr; }

// A callee that is not an engine object gets no reference, so it must be removed from the registry
// before it dies.
template <class T>
void retainIfCounted(T* callee) {
  if (auto* counted = dynamic_cast<cocos2d::Ref*>(callee)) {
    counted->retain();
  }
}

template <class T>
void releaseIfCounted(T* callee) {
  if (auto* counted = dynamic_cast<cocos2d::Ref*>(callee)) {
    counted->release();
  }
}

// A copy of a callee list whose engine objects stay alive until the copy goes, whatever the
// callees do to the registry or to each other meanwhile.
template <class T>
class HeldCallees {
 public:
  explicit HeldCallees(const std::vector<T*>& callees) : callees_(callees) {
    for (T* callee : callees_) {
      // A callee that is already being destroyed stays in the copied list and is still called; it
      // is just not held.
      if (cocos2d::Ref* counted = liveRef(dynamic_cast<cocos2d::Ref*>(callee))) {
        counted->retain();
        held_.push_back(counted);
      }
    }
  }
  ~HeldCallees() {
    for (cocos2d::Ref* counted : held_) {
      counted->release();
    }
  }
  HeldCallees(const HeldCallees&) = delete;
  HeldCallees& operator=(const HeldCallees&) = delete;

  const std::vector<T*>& callees() const { return callees_; }

 private:
  std::vector<T*> callees_;
  std::vector<cocos2d::Ref*> held_;
};

// Keeps the object alive while a callee disposes of it or drops its last reference; an object
// already in its destructor is left to finish dying.
class HeldObject {
 public:
  explicit HeldObject(cocos2d::Ref* object) : object_(liveRef(object)) {
    if (object_) object_->retain();
  }
  ~HeldObject() {
    if (object_) object_->release();
  }
  HeldObject(const HeldObject&) = delete;
  HeldObject& operator=(const HeldObject&) = delete;

 private:
  cocos2d::Ref* object_;
};

}  // namespace

// The autorelease gives up the reference from new, so a caller that wants to keep the object must
// retain it.
GameObject* GameObject::createWithContext(Context* parent) {
  auto* object = new GameObject();
  object->initWithContext(parent);
  object->autorelease();
  return object;
}

GameObject::~GameObject() {
  dispose();
  releaseCatchers();
}

bool GameObject::initWithContext(Context* parent) {
  Context* own = Context::createWithParent(parent);
  // Retained before the previous context is released, so a second initialisation swaps contexts
  // without leaking the first.
  own->retain();
  if (context_) {
    context_->release();
  }
  context_ = own;
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return true;
}

void GameObject::addObjectComponent(ObjectComponent* component) {
  if (!component) {
    return;
  }
  component->retain();
  objectComponents_.push_back(component);
  // Equal priorities keep their order of arrival: adding a second 0 to components of priority 0
  // and 5 gives 0, new 0, 5.
  std::stable_sort(objectComponents_.begin(), objectComponents_.end(),
                   [](ObjectComponent* a, ObjectComponent* b) { return a->getPriority() < b->getPriority(); });
  const std::string name = component->getComponentIdentifier();
  if (!name.empty()) {
    // emplace keeps an existing entry, so the first component under a name is the one found by it.
    // A later namesake is still listed and sorted but cannot be looked up.
    componentsByName_.emplace(name, component);
  }
  // Sent last, so callees of this task can already find the component in the list and by name.
  scheduleTask(ComponentTaskData(TASK_COMPONENT_ADDED, component));
}

ObjectComponent* GameObject::getObjectComponent(const std::string& name) const {
  auto it = componentsByName_.find(name);
  return it == componentsByName_.end() ? nullptr : it->second;
}

void GameObject::removeObjectComponentByName(const std::string& name) {
  auto it = componentsByName_.find(name);
  if (it == componentsByName_.end()) {
    return;
  }
  ObjectComponent* component = it->second;
  componentsByName_.erase(it);
  removeObjectComponent(component);
}

void GameObject::removeObjectComponent(ObjectComponent* component) {
  auto it = std::find(objectComponents_.begin(), objectComponents_.end(), component);
  if (it == objectComponents_.end()) {
    return;
  }
  // Both registries let go of the component before the release, which may destroy it.
  objectComponents_.erase(it);
  unlinkComponent(component);
  component->release();
}

void GameObject::unlinkComponent(ObjectComponent* component) {
  for (auto it = componentsByName_.begin(); it != componentsByName_.end();) {
    it = it->second == component ? componentsByName_.erase(it) : std::next(it);
  }
}

void GameObject::addTaskHandler(TaskIdentifier task, ITaskHandler* handler) {
  if (!handler) {
    return;
  }
  std::unique_ptr<HandlerList>& list = taskHandlers_[task];
  if (!list) {
    list = std::make_unique<HandlerList>();
  }
  if (std::find(list->begin(), list->end(), handler) != list->end()) {
    return;
  }
  // The list stays in priority order and a handler's priority is fixed once it registers, so the
  // newcomer goes after every handler of its priority: a unit registers a few hundred of them.
  const int priority = handler->getPriority();
  // Finds the first handler with a greater priority: for 1, 2, 2, 5 a new 2 goes in just before
  // the 5.
  const auto after = std::upper_bound(list->begin(), list->end(), priority,
                                      [](int wanted, ITaskHandler* listed) { return wanted < listed->getPriority(); });
  list->insert(after, handler);
  retainIfCounted(handler);
}

void GameObject::removeTaskHandler(ITaskHandler* handler, TaskIdentifier task) {
  auto listIt = taskHandlers_.find(task);
  if (listIt == taskHandlers_.end()) {
    return;
  }
  HandlerList& list = *listIt->second;
  auto it = std::find(list.begin(), list.end(), handler);
  if (it == list.end()) {
    return;
  }
  list.erase(it);
  // Reached only when an entry was really erased, so removing an unregistered handler cannot upset
  // its count.
  releaseIfCounted(handler);
}

void GameObject::removeTaskHandler(ITaskHandler* handler) {
  // The call erases from the task's list and leaves the map entry, even when the list becomes
  // empty, so erasing does not invalidate this loop.
  for (auto& entry : taskHandlers_) {
    removeTaskHandler(handler, entry.first);
  }
}

void GameObject::addTaskCatcher(TaskIdentifier task, ITaskCatcher* catcher) {
  if (!catcher) {
    return;
  }
  std::unique_ptr<CatcherList>& list = taskCatchers_[task];
  if (!list) {
    list = std::make_unique<CatcherList>();
  }
  if (std::find(list->begin(), list->end(), catcher) != list->end()) {
    return;
  }
  // Catchers have no priority; they are asked in the order they were added.
  list->push_back(catcher);
  retainIfCounted(catcher);
}

void GameObject::removeTaskCatcher(ITaskCatcher* catcher, TaskIdentifier task) {
  auto listIt = taskCatchers_.find(task);
  if (listIt == taskCatchers_.end()) {
    return;
  }
  CatcherList& list = *listIt->second;
  auto it = std::find(list.begin(), list.end(), catcher);
  if (it == list.end()) {
    return;
  }
  list.erase(it);
  releaseIfCounted(catcher);
}

void GameObject::removeTaskCatcher(ITaskCatcher* catcher) {
  for (auto& entry : taskCatchers_) {
    removeTaskCatcher(catcher, entry.first);
  }
}

// Delivers synchronously, so the task need only live until this returns. A callee removed by an
// earlier one during the same pass is still called, because the copy lists it.
void GameObject::scheduleTask(const TaskData& task) {
  const TaskIdentifier id = task.getTaskIdentifier();
  // Copies, not the registries: what callees add or remove applies from the next task on.
  auto catchers = taskCatchers_.find(id);
  if (catchers != taskCatchers_.end()) {
    HeldCallees<ITaskCatcher> held(*catchers->second);
    bool swallowed = false;
    {
      HeldObject self(this);
      for (ITaskCatcher* catcher : held.callees()) {
        // The call stands left of the || so that each catcher sees the task even after one has
        // swallowed it; the other way round, short-circuiting would skip the rest.
        swallowed = catcher->catchTask(task, this) || swallowed;
      }
    }
    if (swallowed) {
      return;
    }
  }
  // Looked up after the catchers have run, so a handler that a catcher adds for this id already
  // receives this task.
  auto handlers = taskHandlers_.find(id);
  if (handlers == taskHandlers_.end()) {
    return;
  }
  HeldCallees<ITaskHandler> held(*handlers->second);
  HeldObject self(this);
  for (ITaskHandler* handler : held.callees()) {
    handler->handleTask(task);
  }
}

// Can run before the destructor does: a repeated call finds empty containers and a null context.
// Handlers are still registered while the components are torn down, so tasks sent from there are
// delivered.
void GameObject::dispose() {
  // Taken out first: a component's teardown may reach back into this object.
  std::vector<ObjectComponent*> components;
  components.swap(objectComponents_);
  componentsByName_.clear();
  for (ObjectComponent* component : components) {
    component->disableComponent();
    component->removeThisComponent();
    // Last of the three steps, since it may free the component.
    component->release();
  }

  std::map<TaskIdentifier, std::unique_ptr<HandlerList>> handlers;
  // Swapped out before any release, so a handler that unregisters itself while dying finds no
  // entry and is not released twice.
  handlers.swap(taskHandlers_);
  for (auto& entry : handlers) {
    for (ITaskHandler* handler : *entry.second) {
      releaseIfCounted(handler);
    }
  }

  // The dispatcher stores bare pointers, so this object has to leave before its memory goes.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);

  if (context_) {
    Context* own = context_;
    // Cleared first, so code reached through the release sees no context instead of a dying one.
    context_ = nullptr;
    own->release();
  }
}

void GameObject::releaseCatchers() {
  std::map<TaskIdentifier, std::unique_ptr<CatcherList>> catchers;
  // Emptying the member first keeps a dying catcher from finding, and releasing, its own entry
  // again.
  catchers.swap(taskCatchers_);
  for (auto& entry : catchers) {
    for (ITaskCatcher* catcher : *entry.second) {
      releaseIfCounted(catcher);
    }
  }
}

// Passing null only clears the pointer; the content size stays as it was.
void GameObject::setPrimaryDrawable(BaseVisualComponent* drawable) {
  primaryDrawable_ = drawable;
  if (!drawable) {
    return;
  }
  const float rotation = drawable->getDrawableRotation();
  if (cocos2d::Node* highlight = drawable->getHighlightDrawable()) {
    // Tilted 10 degrees less than the drawable: a rotation of 30 gives the highlight 20 and the
    // main node 30.
    highlight->setRotation(rotation - 10.0f);
    const cocos2d::Size& size = highlight->getContentSize();
    // Added to the highlight's present position, while the main node's position below is computed
    // afresh.
    highlight->setPosition(highlight->getPosition() + cocos2d::Vec2(size.width / 2, size.height / 2));
    highlight->setColor(cocos2d::Color3B(255, 0, 0));
  }
  cocos2d::Node* main = drawable->getDrawable();
  if (!main) {
    return;
  }
  main->setRotation(rotation);
  const cocos2d::Size& size = main->getContentSize();
  // Half the size plus the offset: a 64 by 48 node with offsets 2 and -3 lands at (34, 21).
  main->setPosition(
      cocos2d::Vec2(size.width / 2 + drawable->getDrawableOffsetX(), size.height / 2 + drawable->getDrawableOffsetY()));
  // The object takes the main node's own size, which does not account for the rotation just set.
  setContentSize(size);
}
