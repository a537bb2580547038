/*
 * Keeps listeners in one bucket per listener ID and calls them in priority order when an event
 * arrives. Registration takes a reference and files the listener in its bucket, or parks it in
 * _toAdd while a dispatch runs; removal during a dispatch parks the reference in _toRelease.
 * dispatchEvent raises _dispatchDepth, walks a copied, ordered list and flushes both parking lists
 * when the depth is back at zero. _nodeListeners indexes scene-graph listeners by node at once, so
 * the calls that work by target also reach parked ones.
 */
#include "base/EventDispatcher.h"

#include <algorithm>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventTouch.h"
#include "base/Log.h"

namespace cocos2d {

namespace {

// For custom events the pointer refers to the event's own name, so it is valid only as long as the
// event. Touches give null because dispatchTouchEvent serves them under two IDs.
const EventListener::ListenerID* listenerIdForEvent(const Event* event) {
  switch (event->getType()) {
    case Event::Type::KEYBOARD:
      return &EventListenerKeyboard::LISTENER_ID;
    case Event::Type::MOUSE:
      return &EventListenerMouse::LISTENER_ID;
    case Event::Type::CUSTOM:
      return &static_cast<const EventCustom*>(event)->getEventName();
    case Event::Type::TOUCH:
      break;
  }
  return nullptr;
}

// Numbers nodes in the order visit draws them, so a larger number is nearer the viewer.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
  // The loops below rely on ascending local Z. With next at 0 and two leaf children at Z -1 and 0,
  // the first child gets 0, the node itself 1 and the second child 2.
  node->sortAllChildren();
  const auto& children = node->getChildren();
  ssize_t i = 0;
  for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
    numberInDrawOrder(children.at(i), order, next);
  }
  order[node] = next++;
  for (; i < children.size(); ++i) {
    numberInDrawOrder(children.at(i), order, next);
  }
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  // A depth of zero makes unregisterListener release at once; flushPending then drops references
  // parked by earlier removals.
  _dispatchDepth = 0;
  removeAllEventListeners();
  flushPending();
}

bool EventDispatcher::canRegister(EventListener* listener) const {
  if (!listener) {
    log("EventDispatcher: refused a null listener");
    return false;
  }
  if (listener->_isRegistered) {
    log("EventDispatcher: refused a listener that is already registered");
    return false;
  }
  return listener->checkAvailable();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!node) {
    log("EventDispatcher: refused a scene-graph listener without a node");
    return;
  }
  if (!canRegister(listener)) {
    return;
  }
  listener->_fixedPriority = 0;
  // Must be set before registerListener, since insertIntoBucket picks the list by _node. The node
  // is not retained here.
  listener->_node = node;
  listener->_paused = !node->isRunning();
  _nodeListeners[node].push_back(listener);
  registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (fixedPriority == 0) {
    log("EventDispatcher: refused fixed priority 0, it is reserved for scene-graph listeners");
    return;
  }
  if (!canRegister(listener)) {
    return;
  }
  listener->_fixedPriority = fixedPriority;
  listener->_node = nullptr;
  listener->_paused = false;
  registerListener(listener);
}

// Priority 1 serves the listener after all scene-graph listeners. The add returns nothing, so
// isRegistered tells whether it was refused, for instance for an empty callback; the result is
// then null.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
  auto* listener = EventListenerCustom::create(eventName, callback);
  addEventListenerWithFixedPriority(listener, 1);
  return listener->isRegistered() ? listener : nullptr;
}

// The reference taken here is given back by unregisterListener or, after a removal during a
// dispatch, by flushPending. The flag is set even for a parked listener, so a second add is
// refused and a removal still works.
void EventDispatcher::registerListener(EventListener* listener) {
  listener->retain();
  listener->_isRegistered = true;
  if (_dispatchDepth > 0) {
    _toAdd.push_back(listener);
    return;
  }
  insertIntoBucket(listener);
}

void EventDispatcher::insertIntoBucket(EventListener* listener) {
  Bucket& bucket = _buckets[listener->getListenerID()];
  if (listener->_node) {
    bucket.sceneGraph.push_back(listener);
    return;
  }
  // upper_bound lands after equal priorities, which keeps the order of addition: adding 1 to -2,
  // 1, 1, 4 inserts at index 3, before the 4.
  auto position =
      std::upper_bound(bucket.fixed.begin(), bucket.fixed.end(), listener->_fixedPriority,
                       [](int priority, const EventListener* other) { return priority < other->_fixedPriority; });
  bucket.fixed.insert(position, listener);
}

void EventDispatcher::eraseFromBucket(EventListener* listener) {
  auto found = _buckets.find(listener->getListenerID());
  if (found == _buckets.end()) {
    return;
  }
  auto& list = listener->_node ? found->second.sceneGraph : found->second.fixed;
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
  // Empty buckets are dropped because hasEventListener and dispatchCustomEvent take the presence
  // of a bucket as proof of a listener.
  if (found->second.fixed.empty() && found->second.sceneGraph.empty()) {
    _buckets.erase(found);
  }
}

void EventDispatcher::unregisterListener(EventListener* listener) {
  if (!listener->_isRegistered) {
    return;
  }
  // A running dispatch walks its own copy of the list, so this flag is what makes isLive skip the
  // listener there.
  listener->_isRegistered = false;
  auto pending = std::find(_toAdd.begin(), _toAdd.end(), listener);
  const bool wasPending = pending != _toAdd.end();
  if (wasPending) {
    _toAdd.erase(pending);
  } else {
    eraseFromBucket(listener);
  }
  if (Node* node = listener->_node) {
    auto owned = _nodeListeners.find(node);
    if (owned != _nodeListeners.end()) {
      auto& list = owned->second;
      list.erase(std::remove(list.begin(), list.end(), listener), list.end());
      if (list.empty()) {
        _nodeListeners.erase(owned);
      }
    }
    // Cleared only now, because eraseFromBucket and the index lookup above both need the node.
    listener->_node = nullptr;
  }
  // A listener may be removed from inside its own callback; it must outlive the dispatch.
  if (_dispatchDepth > 0) {
    _toRelease.push_back(listener);
  } else {
    listener->release();
  }
}

// Swapping each list out first leaves the members empty, so a destructor run by release can reach
// back into the dispatcher without changing the vector being walked. A listener removed and then
// added again in one dispatch loses only its older reference here.
void EventDispatcher::flushPending() {
  std::vector<EventListener*> toAdd;
  toAdd.swap(_toAdd);
  for (EventListener* listener : toAdd) {
    insertIntoBucket(listener);
  }
  std::vector<EventListener*> toRelease;
  toRelease.swap(_toRelease);
  for (EventListener* listener : toRelease) {
    listener->release();
  }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener) {
    return;
  }
  unregisterListener(listener);
}

// Collects first and unregisters afterwards, because unregisterListener edits the vectors and may
// erase the bucket being iterated. Parked listeners are in no bucket yet and are gathered
// separately.
void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
  std::vector<EventListener*> doomed;
  for (auto& [id, bucket] : _buckets) {
    for (auto* list : {&bucket.fixed, &bucket.sceneGraph}) {
      for (EventListener* listener : *list) {
        if (listener->getType() == type) {
          doomed.push_back(listener);
        }
      }
    }
  }
  for (EventListener* listener : _toAdd) {
    if (listener->getType() == type) {
      doomed.push_back(listener);
    }
  }
  for (EventListener* listener : doomed) {
    unregisterListener(listener);
  }
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
  std::vector<EventListener*> doomed;
  auto found = _buckets.find(customEventName);
  if (found != _buckets.end()) {
    doomed = found->second.fixed;
    doomed.insert(doomed.end(), found->second.sceneGraph.begin(), found->second.sceneGraph.end());
  }
  for (EventListener* listener : _toAdd) {
    if (listener->getListenerID() == customEventName) {
      doomed.push_back(listener);
    }
  }
  for (EventListener* listener : doomed) {
    unregisterListener(listener);
  }
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> doomed(_toAdd.begin(), _toAdd.end());
  for (auto& [id, bucket] : _buckets) {
    doomed.insert(doomed.end(), bucket.fixed.begin(), bucket.fixed.end());
    doomed.insert(doomed.end(), bucket.sceneGraph.begin(), bucket.sceneGraph.end());
  }
  for (EventListener* listener : doomed) {
    unregisterListener(listener);
  }
}

// Visits a node's own listeners before those of its children; a node without listeners is still
// descended through.
template <typename Fn>
void EventDispatcher::forTargetListeners(Node* target, bool recursive, const Fn& fn) {
  if (!target) {
    return;
  }
  auto found = _nodeListeners.find(target);
  if (found != _nodeListeners.end()) {
    // fn may unregister, which edits the node's list.
    const std::vector<EventListener*> listeners = found->second;
    for (EventListener* listener : listeners) {
      fn(listener);
    }
  }
  if (!recursive) {
    return;
  }
  for (Node* child : target->getChildren()) {
    forTargetListeners(child, true, fn);
  }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
  forTargetListeners(target, recursive, [this](EventListener* listener) { unregisterListener(listener); });
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  // Kept apart from _isEnabled, so a later resume does not switch on a listener that setEnabled
  // turned off.
  forTargetListeners(target, recursive, [](EventListener* listener) { listener->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  forTargetListeners(target, recursive, [](EventListener* listener) { listener->_paused = false; });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
  if (!listener || !listener->_isRegistered || listener->_node) {
    log("EventDispatcher: setPriority needs a registered fixed-priority listener");
    return;
  }
  if (fixedPriority == 0) {
    log("EventDispatcher: refused fixed priority 0, it is reserved for scene-graph listeners");
    return;
  }
  if (listener->_fixedPriority == fixedPriority) {
    return;
  }
  auto pending = std::find(_toAdd.begin(), _toAdd.end(), listener);
  if (pending != _toAdd.end()) {
    // Not in a bucket yet; flushPending will place it by the new value.
    listener->_fixedPriority = fixedPriority;
    return;
  }
  // Re-inserting puts it last among its new equals, as if it had just been added.
  eraseFromBucket(listener);
  listener->_fixedPriority = fixedPriority;
  insertIntoBucket(listener);
}

// Looks at registration only: paused, disabled and parked listeners also make it true.
bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
  if (_buckets.count(listenerID) > 0) {
    return true;
  }
  return std::any_of(_toAdd.begin(), _toAdd.end(),
                     [&](const EventListener* listener) { return listener->getListenerID() == listenerID; });
}

bool EventDispatcher::isLive(const EventListener* listener) {
  return listener->_isRegistered && listener->_isEnabled && !listener->_paused;
}

// Numbers the scene afresh on each call, so changes in the tree or in Z order need no notice to
// the dispatcher. The notification node continues the same counter, which ranks it in front of the
// whole scene.
void EventDispatcher::sortSceneGraphListeners(std::vector<EventListener*>& listeners) {
  std::unordered_map<const Node*, int> order;
  int next = 0;
  Director* director = Director::getInstance();
  if (Node* scene = director->getRunningScene()) {
    numberInDrawOrder(scene, order, next);
  }
  if (Node* notification = director->getNotificationNode()) {
    numberInDrawOrder(notification, order, next);
  }
  // A node outside both trees ranks -1, below the lowest number 0, so its listeners go last.
  auto rank = [&order](const EventListener* listener) {
    auto found = order.find(listener->_node);
    return found == order.end() ? -1 : found->second;
  };
  // Stable, so listeners on one node keep the order of the bucket.
  std::stable_sort(listeners.begin(), listeners.end(),
                   [&](const EventListener* a, const EventListener* b) { return rank(a) > rank(b); });
}

// Returns a copy, so callbacks may add, remove or reprioritise while the caller iterates. Fixed
// priorities -5, -1 and 3 with two scene-graph listeners give -5, -1, those two, then 3.
std::vector<EventListener*> EventDispatcher::orderedListeners(const EventListener::ListenerID& listenerID) {
  std::vector<EventListener*> ordered;
  auto found = _buckets.find(listenerID);
  if (found == _buckets.end()) {
    return ordered;
  }
  const Bucket& bucket = found->second;
  ordered.reserve(bucket.fixed.size() + bucket.sceneGraph.size());
  auto firstPositive = std::find_if(bucket.fixed.begin(), bucket.fixed.end(),
                                    [](const EventListener* listener) { return listener->_fixedPriority > 0; });
  ordered.insert(ordered.end(), bucket.fixed.begin(), firstPositive);
  if (!bucket.sceneGraph.empty()) {
    std::vector<EventListener*> sceneGraph = bucket.sceneGraph;
    sortSceneGraphListeners(sceneGraph);
    ordered.insert(ordered.end(), sceneGraph.begin(), sceneGraph.end());
  }
  ordered.insert(ordered.end(), firstPositive, bucket.fixed.end());
  return ordered;
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!_isEnabled || !event) {
    return;
  }
  // A dispatch made from a callback goes from 1 to 2 and back to 1; only the outer return to 0
  // flushes.
  ++_dispatchDepth;
  if (event->getType() == Event::Type::TOUCH) {
    dispatchTouchEvent(static_cast<EventTouch*>(event));
  } else if (const EventListener::ListenerID* id = listenerIdForEvent(event)) {
    for (EventListener* listener : orderedListeners(*id)) {
      // Checked right before each call, because an earlier callback may have removed, paused or
      // disabled this one.
      if (!isLive(listener)) {
        continue;
      }
      event->_currentTarget = listener->_node;
      listener->onEvent(event);
      if (event->isStopped()) {
        break;
      }
    }
  }
  event->_currentTarget = nullptr;
  if (--_dispatchDepth == 0) {
    flushPending();
  }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
  // Skips building the event when no bucket has this name. The event lives on the stack, so a
  // listener must not keep a pointer to it.
  if (!_isEnabled || _buckets.find(eventName) == _buckets.end()) {
    return;
  }
  EventCustom event(eventName);
  event.setUserData(optionalUserData);
  dispatchEvent(&event);
}

}  // namespace cocos2d
