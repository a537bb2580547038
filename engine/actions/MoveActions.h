#pragma once

#include "actions/ActionInterval.h"
#include "math/Vec2.h"

namespace cocos2d {

// Moves by a vector. Moves stack: whatever else shifts the target meanwhile (another
// move, setPosition) is carried along instead of being overwritten.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool initWithDuration(float duration, const Vec2& delta);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  MoveBy() = default;

  Vec2 _delta;
  Vec2 _startPosition;
  Vec2 _previousPosition;
};

// Moves to a point; the vector is taken from wherever the target is when the move starts.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool initWithDuration(float duration, const Vec2& position);

  void startWithTarget(Node* target) override;
  MoveTo* clone() const override;
  MoveTo* reverse() const override;

 private:
  MoveTo() = default;

  Vec2 _endPosition;
};

}  // namespace cocos2d
