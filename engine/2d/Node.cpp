/*
 * Keeps the scene graph's tree and lifecycle, and ties each node to the scheduler, action manager
 * and event dispatcher it takes from the director. Adding a child ends in insertChild and removing
 * one passes through leaveParent, and these two fire the enter and exit callbacks when the parent
 * is running. The running flag also decides whether new actions and timers are registered paused,
 * while onEnter and onExit resume and pause what is already registered. Child order is only marked
 * stale by changes and is restored by sortAllChildren.
 */
#include "2d/Node.h"

#include <algorithm>

#include "2d/Scene.h"
#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "renderer/GLProgramState.h"

namespace cocos2d {

namespace {

// One counter serves all nodes, since only the relative order of siblings matters. It starts above
// 0, the value of a node that was never added.
unsigned int g_nextArrival = 1;

}  // namespace

Node::Node() {
  // The node holds its own reference to each service, so the destructor can still call them
  // whatever the director has done with its references.
  Director* director = Director::getInstance();
  _scheduler = director->getScheduler();
  _scheduler->retain();
  _actionManager = director->getActionManager();
  _actionManager->retain();
  _eventDispatcher = director->getEventDispatcher();
  _eventDispatcher->retain();
}

Node::~Node() {
  // A child may outlive this node if something else retains it, so its back pointer is cleared
  // before this node's memory goes away.
  for (Node* child : _children) {
    child->_parent = nullptr;
  }
  // The services know this node by its address; its entries must be gone before the address
  // becomes invalid, and before the references to the services are given up.
  _actionManager->removeAllActionsFromTarget(this);
  _scheduler->unscheduleAllForTarget(this);
  _eventDispatcher->removeEventListenersForTarget(this);
  CC_SAFE_RELEASE(_userObject);
  CC_SAFE_RELEASE(_glProgramState);
  _actionManager->release();
  _scheduler->release();
  _eventDispatcher->release();
}

Node* Node::create() {
  auto* node = new Node();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool Node::init() { return true; }

// --- tree ---

void Node::addChild(Node* child) {
  if (child == nullptr) {
    log("Node: addChild with no child");
    return;
  }
  // Passes the child's present z and tag on, so values set before adding are kept. The call is
  // virtual: a subclass that overrides the tag overload also receives children added through the
  // two shorter ones.
  addChild(child, child->_localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder) {
  if (child == nullptr) {
    log("Node: addChild with no child");
    return;
  }
  addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (child == nullptr || child == this) {
    log("Node: addChild refused a null child or the node itself");
    return;
  }
  // A child has a single _parent pointer, so it must leave its old parent first; otherwise two
  // child lists would hold it.
  if (child->_parent != nullptr) {
    log("Node: addChild refused a child that already has a parent");
    return;
  }
  child->_tag = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child == nullptr || child == this) {
    log("Node: addChild refused a null child or the node itself");
    return;
  }
  if (child->_parent != nullptr) {
    log("Node: addChild refused a child that already has a parent");
    return;
  }
  child->setName(name);
  // Goes straight to insertChild, so an override of the tag overload does not see children added
  // by name. The child's tag stays as it was.
  insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
  _children.pushBack(child);
  _reorderChildDirty = true;
  // The z is written directly, since setLocalZOrder would look for a parent that is not set yet.
  // The parent is linked before the cascade updates and before onEnter, so a callback can already
  // reach it.
  child->_localZOrder = localZOrder;
  child->_orderOfArrival = g_nextArrival++;
  child->setParent(this);
  child->updateCascadeOpacity();
  child->updateCascadeColor();
  if (_running) {
    child->onEnter();
    // A child added while a transition is still going on gets only onEnter here; the second
    // callback comes when this node's own onEnterTransitionDidFinish walks its children.
    if (_isTransitionFinished) {
      child->onEnterTransitionDidFinish();
    }
  }
}

Node* Node::getChildByTag(int tag) const {
  // INVALID_TAG is the default tag, so searching for it would match the first child that was never
  // tagged.
  if (tag == INVALID_TAG) {
    return nullptr;
  }
  for (Node* child : _children) {
    if (child->_tag == tag) {
      return child;
    }
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  if (name.empty()) {
    return nullptr;
  }
  for (Node* child : _children) {
    if (child->getName() == name) {
      return child;
    }
  }
  return nullptr;
}

void Node::setParent(Node* parent) {
  _parent = parent;
  markTransformDirty();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (_parent != nullptr) {
    _parent->removeChild(this, cleanup);
  }
}

void Node::removeChild(Node* child, bool cleanup) {
  if (child == nullptr) {
    return;
  }
  // The search covers direct children only. A node that is not among them is ignored, without
  // callbacks or cleanup.
  ssize_t index = _children.getIndex(child);
  if (index >= 0) {
    detachChild(child, index, cleanup);
  }
}

void Node::leaveParent(Node* child, bool cleanup) {
  // The parent's reference keeps the child alive through its exit callbacks.
  if (_running) {
    // The parent's running state decides this, not the child's. The parent link is cut last, so
    // exit callbacks and cleanup can still use getParent and getScene.
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) {
    child->cleanup();
  }
  child->setParent(nullptr);
}

void Node::detachChild(Node* child, ssize_t index, bool cleanup) {
  leaveParent(child, cleanup);
  // Exit callbacks may have edited the children, so look the child up again.
  if (index >= _children.size() || _children.at(index) != child) {
    index = _children.getIndex(child);
  }
  if (index >= 0) {
    _children.erase(index);
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (tag == INVALID_TAG) {
    return;
  }
  if (Node* child = getChildByTag(tag)) {
    removeChild(child, cleanup);
  }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) {
    removeChild(child, cleanup);
  }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Walking a copy keeps the loop valid while exit callbacks edit _children. Children that a
  // callback has already removed are skipped by the parent test, and children added by a callback
  // are not in the copy, so they stay.
  Vector<Node*> leaving(_children);
  for (Node* child : leaving) {
    if (child->_parent != this) {
      continue;
    }
    leaveParent(child, cleanup);
    _children.eraseObject(child);
  }
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (child == nullptr || child->_parent != this) {
    log("Node: reorderChild of a node that is not a child");
    return;
  }
  _reorderChildDirty = true;
  // A new arrival number is given even if the z is unchanged. With A at arrival 7 and B at 8, both
  // z 0, reordering A to z 0 gives it 9, and the next sort puts B before A.
  child->_orderOfArrival = g_nextArrival++;
  child->_localZOrder = localZOrder;
}

void Node::sortAllChildren() {
  if (!_reorderChildDirty) {
    return;
  }
  // std::sort does not keep equal elements in order, so the arrival number has to settle ties in
  // z.
  std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
    return a->_localZOrder < b->_localZOrder ||
           (a->_localZOrder == b->_localZOrder && a->_orderOfArrival < b->_orderOfArrival);
  });
  _reorderChildDirty = false;
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->_parent != nullptr) {
    root = root->_parent;
  }
  // The result is null when the topmost ancestor is not a Scene, as in a detached subtree. A Scene
  // returns itself.
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int localZOrder) {
  if (_parent != nullptr) {
    // Going through the parent marks its order stale. Without a parent there are no siblings to
    // sort among, and insertChild assigns an arrival number later.
    _parent->reorderChild(this, localZOrder);
  } else {
    _localZOrder = localZOrder;
  }
}

void Node::setGlobalZOrder(float globalZOrder) { _globalZOrder = globalZOrder; }

void Node::setUserObject(Ref* userObject) {
  // Retaining first matters when the same object is set again: releasing it first could destroy
  // it.
  CC_SAFE_RETAIN(userObject);
  CC_SAFE_RELEASE(_userObject);
  _userObject = userObject;
}

// --- lifecycle ---

void Node::onEnter() {
  // Reset on each entry, so a node entering a second time waits for the new transition to finish.
  _isTransitionFinished = false;
  // The size is read again on every pass. On a node that was not running, a child added by a
  // callback in this loop is not entered by insertChild, as _running is still false, but the loop
  // reaches it at the end of the list.
  for (ssize_t i = 0; i < _children.size(); ++i) {
    _children.at(i)->onEnter();
  }
  resume();
  _running = true;
}

void Node::onEnterTransitionDidFinish() {
  _isTransitionFinished = true;
  for (ssize_t i = 0; i < _children.size(); ++i) {
    _children.at(i)->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  for (ssize_t i = 0; i < _children.size(); ++i) {
    _children.at(i)->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  pause();
  // Cleared before the children exit, so anything their callbacks start on this node is registered
  // paused.
  _running = false;
  for (ssize_t i = 0; i < _children.size(); ++i) {
    _children.at(i)->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  for (ssize_t i = 0; i < _children.size(); ++i) {
    _children.at(i)->cleanup();
  }
}

void Node::pause() {
  _scheduler->pauseTarget(this);
  _actionManager->pauseTarget(this);
  _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
  _scheduler->resumeTarget(this);
  _actionManager->resumeTarget(this);
  _eventDispatcher->resumeEventListenersForTarget(this);
}

// --- collaborators ---

GLProgram* Node::getGLProgram() const { return _glProgramState != nullptr ? _glProgramState->getGLProgram() : nullptr; }

void Node::setGLProgram(GLProgram* program) {
  if (program == nullptr) {
    setGLProgramState(nullptr);
    return;
  }
  // Setting the program already in use keeps the current state object instead of replacing it.
  if (getGLProgram() == program) {
    return;
  }
  setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

void Node::setGLProgramState(GLProgramState* state) {
  if (state == _glProgramState) {
    return;
  }
  CC_SAFE_RETAIN(state);
  CC_SAFE_RELEASE(_glProgramState);
  _glProgramState = state;
}

namespace {

// Moves a node to another engine service; the old one first drops what it held for the node.
template <typename Service, typename Forget>
void switchService(Service*& current, Service* next, Forget forget) {
  // Null is ignored, so the node always has a service to call. Actions, timers or listeners held
  // by the old service are dropped, not moved, and must be set up again on the new one.
  if (next == nullptr || next == current) {
    return;
  }
  forget(current);
  next->retain();
  current->release();
  current = next;
}

}  // namespace

void Node::setEventDispatcher(EventDispatcher* dispatcher) {
  switchService(_eventDispatcher, dispatcher,
                [this](EventDispatcher* old) { old->removeEventListenersForTarget(this); });
}

void Node::setScheduler(Scheduler* scheduler) {
  switchService(_scheduler, scheduler, [this](Scheduler* old) { old->unscheduleAllForTarget(this); });
}

void Node::setActionManager(ActionManager* actionManager) {
  switchService(_actionManager, actionManager, [this](ActionManager* old) { old->removeAllActionsFromTarget(this); });
}

// --- actions ---

Action* Node::runAction(Action* action) {
  if (action == nullptr) {
    log("Node: runAction with no action");
    return nullptr;
  }
  // The last argument is the paused flag and follows _running alone; a running node on which pause
  // was called still passes false.
  _actionManager->addAction(action, this, !_running);
  return action;
}

void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { _actionManager->removeAction(action); }

void Node::stopActionByTag(int tag) { _actionManager->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { _actionManager->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return _actionManager->getActionByTag(tag, this); }

ssize_t Node::getNumberOfRunningActions() const { return _actionManager->getNumberOfRunningActionsInTarget(this); }

ssize_t Node::getNumberOfRunningActionsByTag(int tag) const {
  return _actionManager->getNumberOfRunningActionsByTag(this, tag);
}

// --- scheduling ---

void Node::update(float) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) { _scheduler->scheduleUpdate(this, priority, !_running); }

void Node::unscheduleUpdate() { _scheduler->unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return _scheduler->isUpdateScheduled(this); }

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, CC_REPEAT_FOREVER, 0.0f); }

void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, CC_REPEAT_FOREVER, 0.0f); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
  _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

// The repeat count is the number of runs after the first, so 0 means a single run once the delay
// has passed.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
  schedule(callback, 0.0f, CC_REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
  schedule(callback, interval, CC_REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  // Two std::function objects cannot be compared, so the key identifies the callback for
  // unschedule and isScheduled. The selector overloads need no key, because member pointers can be
  // compared.
  _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(SEL_SCHEDULE selector) { _scheduler->unschedule(selector, this); }

void Node::unschedule(const std::string& key) { _scheduler->unschedule(key, this); }

bool Node::isScheduled(SEL_SCHEDULE selector) const { return _scheduler->isScheduled(selector, this); }

bool Node::isScheduled(const std::string& key) const { return _scheduler->isScheduled(key, this); }

// Also ends the per-frame update, not just the keyed and selector timers; cleanup relies on this.
void Node::unscheduleAllCallbacks() { _scheduler->unscheduleAllForTarget(this); }

}  // namespace cocos2d
