#pragma once

#include "actions/Action.h"
#include "math/Vec2.h"

namespace cocos2d {

// An action with no duration: its one step does the whole work through update(1).
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override;
  void step(float dt) override;

  // Subclasses without a copy or reverse may keep these: they log and give null.
  ActionInstant* clone() const override;
  ActionInstant* reverse() const override;

 protected:
  ActionInstant() = default;
};

class Show : public ActionInstant {
 public:
  static Show* create();

  void update(float t) override;
  Show* clone() const override;
  ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();

  void update(float t) override;
  Hide* clone() const override;
  ActionInstant* reverse() const override;
};

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);

  void update(float t) override;
  Place* clone() const override;
  Place* reverse() const override;

 private:
  Vec2 _position;
};

// Takes the target out of its parent; with cleanup (the default) its actions and timers stop.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);

  void update(float t) override;
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;

 private:
  bool _cleanup = true;
};

}  // namespace cocos2d
