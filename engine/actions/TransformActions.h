#pragma once

#include "actions/ActionInterval.h"

namespace cocos2d {

// Scales from the target's scale at start to a fixed scale.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override;

 private:
  ScaleTo() = default;

  float _startX = 1.0f;
  float _startY = 1.0f;
  float _endX = 1.0f;
  float _endY = 1.0f;
};

// Turns to an angle in degrees (clockwise) along the shorter way round.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;
  RotateTo* reverse() const override;

 private:
  RotateTo() = default;

  float _destination = 0.0f;
  float _start = 0.0f;
  float _difference = 0.0f;
};

// Turns by an angle in degrees (clockwise positive).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 private:
  RotateBy() = default;

  float _angle = 0.0f;
  float _startX = 0.0f;
  float _startY = 0.0f;
};

}  // namespace cocos2d
