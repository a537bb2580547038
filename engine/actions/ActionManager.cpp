/*
 * Steps the actions of each target that is not paused and holds the references that keep both
 * alive: one per element on its target, one per slot on its action. While a pass runs, nothing is
 * erased: detached slots become null, empty elements are marked dead, and sweep() compacts the
 * lists afterwards. This lets a step add or remove actions, its own included, while the loops go
 * on by index. _byTarget leads to live elements only, whereas _elements may hold dead ones until
 * the sweep.
 */
#include "actions/ActionManager.h"

#include <algorithm>

#include "2d/Node.h"
#include "actions/Action.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "renderer/FrameStats.h"

namespace cocos2d {

ActionManager::ActionManager() = default;

// Takes the normal removal path, so running actions get their stop() and targets their release.
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto found = _byTarget.find(target);
  return found == _byTarget.end() ? nullptr : found->second;
}

ActionManager::Element* ActionManager::obtain(Node* target, bool paused) {
  // An existing element keeps its own pause state; the paused argument counts only when a new one
  // is made.
  if (Element* element = find(target)) {
    return element;
  }
  auto element = std::make_unique<Element>();
  element->target = target;
  element->paused = paused;
  // One reference per element, however many actions it holds; dropIfEmpty or sweep gives it back.
  target->retain();
  // Elements live on the heap, so this pointer stays valid when _elements grows and moves its
  // unique_ptrs.
  Element* raw = element.get();
  _elements.push_back(std::move(element));
  _byTarget[target] = raw;
  return raw;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (action == nullptr || target == nullptr) {
    log("ActionManager: refused an action or target that is null");
    return;
  }
  // A stopped action has a null target, for which no element exists, so it passes and can be run
  // again.
  if (Element* owner = find(action->getTarget())) {
    for (const Slot& slot : owner->slots) {
      if (slot.action == action) {
        log("ActionManager: refused an action that is already running");
        return;
      }
    }
  }
  Element* element = obtain(target, paused);
  action->retain();
  if (action == _current && _currentRemoved) {
    // Stopped and restarted inside its own step: the new slot holds it now.
    _currentRemoved = false;
    action->release();
  }
  // A slot added during a pass waits for the sweep, so its first step comes with the next update
  // wherever its target stands in the list. The sweep is requested because it clears that flag.
  element->slots.push_back(Slot{action, _inPass});
  _needsSweep = _needsSweep || _inPass;
  action->startWithTarget(target);
}

void ActionManager::detach(Element* element, size_t index) {
  Action* action = element->slots[index].action;
  if (action == nullptr) {
    return;
  }
  // Emptied before stop() runs, so a call back into the manager from there cannot detach the same
  // slot twice.
  element->slots[index].action = nullptr;
  _needsSweep = _needsSweep || _inPass;
  action->stop();
  if (action == _current && !_currentRemoved) {
    // Still inside its step: the composites notice the stop and return, and the last
    // reference goes once the step is over.
    _currentRemoved = true;
    return;
  }
  action->release();
}

void ActionManager::dropIfEmpty(Element* element) {
  if (element->dead) {
    return;
  }
  bool empty = std::none_of(element->slots.begin(), element->slots.end(),
                            [](const Slot& slot) { return slot.action != nullptr; });
  if (!empty) {
    // Compacting during a pass would shift the slots that update() is indexing.
    if (!_inPass) {
      element->slots.erase(std::remove_if(element->slots.begin(), element->slots.end(),
                                          [](const Slot& slot) { return slot.action == nullptr; }),
                           element->slots.end());
    }
    return;
  }
  element->dead = true;
  // Leaves the map at once, even during a pass, so a new action for this target gets a fresh
  // element while the dead one waits for the sweep.
  _byTarget.erase(element->target);
  if (_inPass) {
    return;
  }
  // Copied out because the erase destroys the element; the release comes last, when neither list
  // refers to the target through it.
  Node* target = element->target;
  _elements.erase(std::find_if(_elements.begin(), _elements.end(),
                               [element](const std::unique_ptr<Element>& e) { return e.get() == element; }));
  target->release();
}

void ActionManager::removeAllActions() {
  // Collected first, because outside a pass each removal erases from _elements and would upset a
  // loop over it.
  std::vector<Node*> targets;
  for (auto& element : _elements) {
    if (!element->dead) {
      targets.push_back(element->target);
    }
  }
  for (Node* target : targets) {
    removeAllActionsFromTarget(target);
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  detachMatching(
      find(target), [](const Action*) { return true; }, true);
}

void ActionManager::removeAction(Action* action) {
  if (action == nullptr) {
    return;
  }
  detachMatching(
      find(action->getOriginalTarget()), [action](const Action* a) { return a == action; }, false);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  // Untagged actions carry INVALID_TAG, so searching for it would hit actions nobody named.
  if (tag == Action::INVALID_TAG) {
    return;
  }
  detachMatching(
      find(target), [tag](const Action* a) { return a->getTag() == tag; }, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  if (tag == Action::INVALID_TAG) {
    return;
  }
  detachMatching(
      find(target), [tag](const Action* a) { return a->getTag() == tag; }, true);
}

void ActionManager::detachMatching(Element* element, const std::function<bool(const Action*)>& matches, bool all) {
  if (element == nullptr) {
    return;
  }
  // Detaching leaves the slots in place, so the index stays right; compaction waits for
  // dropIfEmpty. Without all, the first match in slot order is the one removed.
  for (size_t i = 0; i < element->slots.size(); ++i) {
    const Action* action = element->slots[i].action;
    if (action == nullptr || !matches(action)) {
      continue;
    }
    detach(element, i);
    if (!all) {
      break;
    }
  }
  dropIfEmpty(element);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Element* element = find(target);
  if (element == nullptr || tag == Action::INVALID_TAG) {
    return nullptr;
  }
  for (const Slot& slot : element->slots) {
    if (slot.action != nullptr && slot.action->getTag() == tag) {
      return slot.action;
    }
  }
  return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Element* element = find(target);
  if (element == nullptr) {
    return 0;
  }
  // Paused and waiting actions count; slots emptied during the current pass do not.
  return std::count_if(element->slots.begin(), element->slots.end(),
                       [](const Slot& slot) { return slot.action != nullptr; });
}

ssize_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
  Element* element = find(target);
  if (element == nullptr) {
    return 0;
  }
  return std::count_if(element->slots.begin(), element->slots.end(),
                       [tag](const Slot& slot) { return slot.action != nullptr && slot.action->getTag() == tag; });
}

ssize_t ActionManager::getNumberOfRunningActions() const {
  ssize_t count = 0;
  for (const auto& item : _byTarget) {
    count += getNumberOfRunningActionsInTarget(item.first);
  }
  return count;
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* element = find(target)) {
    element->paused = true;
  }
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* element = find(target)) {
    element->paused = false;
  }
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Element* element = find(target);
  return element != nullptr && element->paused;
}

// Returns only the targets this call paused, so handing the list to resumeTargets leaves those
// paused earlier as they were.
Vector<Node*> ActionManager::pauseAllRunningActions() {
  Vector<Node*> paused;
  for (auto& element : _elements) {
    if (!element->dead && !element->paused) {
      element->paused = true;
      paused.pushBack(element->target);
    }
  }
  return paused;
}

void ActionManager::resumeTargets(const Vector<Node*>& targets) {
  for (Node* target : targets) {
    resumeTarget(target);
  }
}

void ActionManager::update(float dt) {
  // A nested run would sweep the lists while the outer loops still index them.
  if (_inPass) {
    log("ActionManager: nested update refused");
    return;
  }
  _inPass = true;
  // Elements appended during the pass hold only waiting actions, so walking them is harmless.
  for (size_t i = 0; i < _elements.size(); ++i) {
    Element* element = _elements[i].get();
    if (i + 1 < _elements.size()) {
      // Targets and actions are scattered on the heap: start fetching the next ones now.
      const Element* next = _elements[i + 1].get();
      // Prefetches are hints that change no result; an emptied slot's null pointer does no harm
      // here.
      __builtin_prefetch(next->target);
      __builtin_prefetch(reinterpret_cast<const char*>(next->target) + 64);
      for (const Slot& slot : next->slots) {
        __builtin_prefetch(slot.action);
      }
    }
    for (size_t j = 0; j < element->slots.size(); ++j) {
      // Tested again before each slot, since the previous step may have paused or emptied its own
      // target.
      if (element->dead || element->paused) {
        break;
      }
      // Taken by value, because an action added to this target during the step can move the slot
      // array.
      const Slot slot = element->slots[j];
      if (slot.action == nullptr || slot.waiting) {
        continue;
      }
      // No extra reference: removing the action being stepped defers its release (detach).
      Action* action = slot.action;
      _current = action;
      _currentRemoved = false;
      frame_stats::countActionStep();
      action->step(dt);
      _current = nullptr;
      // A removal during the step left its release to this point. Otherwise the slot is compared
      // again: an action stopped and restarted within its step now sits in a new slot, and its old
      // one is null and must not be detached.
      if (_currentRemoved) {
        _currentRemoved = false;
        action->release();
      } else if (element->slots[j].action == action && action->isDone()) {
        detach(element, j);
      }
    }
  }
  // Cleared before the sweep, so removals set off by its releases take effect at once.
  _inPass = false;
  if (_needsSweep) {
    _needsSweep = false;
    sweep();
  }
}

void ActionManager::sweep() {
  // The list's room is kept from sweep to sweep, so a frame in which actions end allocates
  // nothing; a sweep reached from a release below starts with a list of its own.
  std::vector<Node*> released;
  released.swap(_releasedScratch);
  released.clear();
  for (auto& element : _elements) {
    for (Slot& slot : element->slots) {
      slot.waiting = false;
    }
    element->slots.erase(std::remove_if(element->slots.begin(), element->slots.end(),
                                        [](const Slot& slot) { return slot.action == nullptr; }),
                         element->slots.end());
    // Actions that ended by themselves were detached without dropIfEmpty, so an element they
    // emptied is marked dead only here.
    if (!element->dead && element->slots.empty()) {
      element->dead = true;
      _byTarget.erase(element->target);
    }
    if (element->dead) {
      released.push_back(element->target);
    }
  }
  _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                 [](const std::unique_ptr<Element>& element) { return element->dead; }),
                  _elements.end());
  // Last, because giving back a target may destroy it, and its destructor calls back in.
  for (Node* target : released) {
    target->release();
  }
  released.clear();
  // Keeps the roomier list for the next sweep; the other is freed on return.
  if (released.capacity() > _releasedScratch.capacity()) released.swap(_releasedScratch);
}

std::vector<ActionManager::ActionInfo> ActionManager::actions() const {
  std::vector<ActionInfo> out;
  for (const auto& element : _elements) {
    if (element->dead) {
      continue;
    }
    for (const Slot& slot : element->slots) {
      if (slot.action == nullptr) {
        continue;
      }
      ActionInfo info;
      info.target = element->target;
      info.action = slot.action;
      info.tag = slot.action->getTag();
      // Other kinds of action keep ActionInfo's default duration, and anything but an interval its
      // default elapsed time.
      if (auto* finite = dynamic_cast<const FiniteTimeAction*>(slot.action)) {
        info.duration = finite->getDuration();
      }
      if (auto* interval = dynamic_cast<const ActionInterval*>(slot.action)) {
        info.elapsed = interval->getElapsed();
      }
      info.paused = element->paused;
      out.push_back(info);
    }
  }
  return out;
}

}  // namespace cocos2d
