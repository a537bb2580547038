#pragma once

#include <string>

#include "base/Ref.h"

namespace cocos2d {

class Node;

// Something the action manager steps once per frame on one target node.
//
// Life of one run: startWithTarget (resets all state, so a retained instance can run again
// after it finished or was stopped), then step(dt) once per frame until isDone, then stop.
// Removing a running action calls stop as well; stop never advances the action.
class Action : public Ref {
 public:
  static const int INVALID_TAG = -1;

  // A short text for logs: the tag and whether the action is running.
  virtual std::string description() const;

  virtual Action* clone() const = 0;
  // Null when the action has no meaningful reverse.
  virtual Action* reverse() const = 0;

  virtual bool isDone() const;
  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual void step(float dt);
  // t in 0..1: how far the action is.
  virtual void update(float t);

  Node* getTarget() const { return _target; }
  void setTarget(Node* target) { _target = target; }
  Node* getOriginalTarget() const { return _originalTarget; }
  void setOriginalTarget(Node* target) { _originalTarget = target; }

  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

 protected:
  Action() = default;

  Node* _originalTarget = nullptr;
  Node* _target = nullptr;
  int _tag = INVALID_TAG;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return _duration; }
  virtual void setDuration(float duration) { _duration = duration; }

  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  FiniteTimeAction() = default;

  float _duration = 0.0f;
};

}  // namespace cocos2d
