#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/EventListener.h"
#include "base/Ref.h"

namespace cocos2d {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

// Routes events to listeners.
//
// Order for one kind of event: fixed priorities below zero (lowest first), then scene-graph
// listeners (front-most node first), then fixed priorities above zero. Listeners of equal
// fixed priority are served in the order they were added. Listeners added or removed while
// an event is being dispatched take effect once the outermost dispatch has returned; a
// removed listener hears nothing more, even within the dispatch that removed it.
class EventDispatcher : public Ref {
 public:
  EventDispatcher();
  ~EventDispatcher() override;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The listener follows the node: paused while the node is not running or is paused,
  // removed with the node.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for scene-graph listeners and refused.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);

  void removeEventListener(EventListener* listener);
  void removeEventListenersForType(EventListener::Type type);
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  void removeCustomEventListeners(const std::string& customEventName);
  void removeAllEventListeners();

  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);

  // Changes the priority of a fixed-priority listener; 0 is refused.
  void setPriority(EventListener* listener, int fixedPriority);

  // The global switch: while off, no event reaches any listener.
  void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
  bool isEnabled() const { return _isEnabled; }

  void dispatchEvent(Event* event);
  // Synchronous; userData lives only for the call.
  void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

  bool hasEventListener(const EventListener::ListenerID& listenerID) const;
  bool isDispatching() const { return _dispatchDepth > 0; }

 private:
  struct Bucket {
    std::vector<EventListener*> fixed;       // sorted by priority, stable
    std::vector<EventListener*> sceneGraph;  // ordered at dispatch time
  };

  bool canRegister(EventListener* listener) const;
  void registerListener(EventListener* listener);
  void insertIntoBucket(EventListener* listener);
  void unregisterListener(EventListener* listener);
  void eraseFromBucket(EventListener* listener);
  void flushPending();

  // Listeners of one ID in dispatch order.
  std::vector<EventListener*> orderedListeners(const EventListener::ListenerID& listenerID);
  void sortSceneGraphListeners(std::vector<EventListener*>& listeners);
  static bool isLive(const EventListener* listener);

  void dispatchTouchEvent(EventTouch* event);
  void forgetTouches(const EventTouch* event);

  template <typename Fn>
  void forTargetListeners(Node* target, bool recursive, const Fn& fn);

  std::unordered_map<EventListener::ListenerID, Bucket> _buckets;
  std::unordered_map<Node*, std::vector<EventListener*>> _nodeListeners;
  std::vector<EventListener*> _toAdd;
  std::vector<EventListener*> _toRelease;
  int _dispatchDepth = 0;
  bool _isEnabled = true;
};

}  // namespace cocos2d
