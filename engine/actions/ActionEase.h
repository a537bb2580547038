#pragma once

#include "actions/ActionInterval.h"

namespace cocos2d {

// Wraps an interval action and feeds it a reshaped t; the wrapper carries its own tag and
// duration, so lookups and duration changes act on the wrapper.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;

  bool initWithAction(ActionInterval* action);
  ActionInterval* getInnerAction() const { return _inner; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  // The easing curve: maps 0..1 onto 0..1 with ease(0) = 0 and ease(1) = 1.
  virtual float ease(float t) const = 0;

 protected:
  ActionEase() = default;

  ActionInterval* _inner = nullptr;
};

// An ease with a rate parameter.
class EaseRateAction : public ActionEase {
 public:
  bool initWithAction(ActionInterval* action, float rate);
  float getRate() const { return _rate; }
  void setRate(float rate) { _rate = rate; }

 protected:
  EaseRateAction() = default;

  float _rate = 1.0f;
};

// Accelerates then decelerates: 0.5 (2t)^rate for the first half, mirrored for the second.
class EaseInOut : public EaseRateAction {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  float ease(float t) const override;
  EaseInOut* clone() const override;
  EaseInOut* reverse() const override;
};

// 1 - cos(t pi/2)
class EaseSineIn : public ActionEase {
 public:
  static EaseSineIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineIn* clone() const override;
  ActionEase* reverse() const override;
};

// sin(t pi/2)
class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineOut* clone() const override;
  ActionEase* reverse() const override;
};

// -(cos(pi t) - 1) / 2
class EaseSineInOut : public ActionEase {
 public:
  static EaseSineInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineInOut* clone() const override;
  EaseSineInOut* reverse() const override;
};

// 2^(10 (t - 1)), exactly 0 at t = 0.
class EaseExponentialIn : public ActionEase {
 public:
  static EaseExponentialIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseExponentialIn* clone() const override;
  ActionEase* reverse() const override;
};

// 1 - 2^(-10 t), exactly 1 at t = 1.
class EaseExponentialOut : public ActionEase {
 public:
  static EaseExponentialOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseExponentialOut* clone() const override;
  ActionEase* reverse() const override;
};

}  // namespace cocos2d
