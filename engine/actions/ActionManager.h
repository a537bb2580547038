#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/Vector.h"

namespace cocos2d {

class Action;
class Node;

// Steps every running action once per frame (scheduled by the director as the first,
// system-priority update target).
//
// Timing: addAction starts the action (startWithTarget) but steps nothing; the first step
// comes in the next action pass that begins after the call. Actions added during a pass,
// also on the target being stepped, wait for the next pass. Removing actions during a pass,
// including the one being stepped and including every action of its target, is safe: the
// target is held until the pass is over and nothing removed is stepped again.
//
// A target keeps one paused state for all its actions; addAction's paused argument applies
// only when the target has no running action yet.
class ActionManager : public Ref {
 public:
  // One running action as the determinism trace and tests see it.
  struct ActionInfo {
    const Node* target = nullptr;
    const Action* action = nullptr;
    int tag = -1;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool paused = false;
  };

  ActionManager();
  ~ActionManager() override;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target, bool paused);

  void removeAllActions();
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  // First match in the order the actions were added.
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);

  Action* getActionByTag(int tag, const Node* target) const;
  ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;
  ssize_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
  ssize_t getNumberOfRunningActions() const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;
  // Pauses every target that has running, unpaused actions and returns them.
  Vector<Node*> pauseAllRunningActions();
  void resumeTargets(const Vector<Node*>& targets);

  void update(float dt);

  // Running actions in step order.
  std::vector<ActionInfo> actions() const;

 private:
  struct Slot {
    Action* action = nullptr;
    bool waiting = false;
  };
  struct Element {
    Node* target = nullptr;
    std::vector<Slot> slots;
    bool paused = false;
    bool dead = false;
  };

  Element* find(const Node* target) const;
  Element* obtain(Node* target, bool paused);
  void detach(Element* element, size_t index);
  void dropIfEmpty(Element* element);
  // Detaches the first matching action, or every one, then drops the element if it emptied.
  void detachMatching(Element* element, const std::function<bool(const Action*)>& matches, bool all);
  void sweep();

  std::vector<std::unique_ptr<Element>> _elements;
  std::unordered_map<const Node*, Element*> _byTarget;
  // Room for the targets a sweep gives back, kept between sweeps.
  std::vector<Node*> _releasedScratch;
  bool _inPass = false;
  // Set when a pass added or removed something, so the lists need compacting after it.
  bool _needsSweep = false;
  // The action being stepped, and whether it was removed during its own step.
  Action* _current = nullptr;
  bool _currentRemoved = false;
};

}  // namespace cocos2d
