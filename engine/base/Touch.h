#pragma once

#include "base/Ref.h"
#include "math/Vec2.h"

namespace cocos2d {

// One finger (or the mouse standing in for one). Points are kept in view orientation
// (design points, y down) and converted to GL orientation (y up) on request.
class Touch : public Ref {
 public:
  int getID() const { return _id; }

  // Starts a new touch: start, previous and current point are all this one.
  void setTouchInfo(int id, float x, float y);
  // Moves an existing touch; the old point becomes the previous one.
  void moveTo(float x, float y);

  Vec2 getLocationInView() const { return _point; }
  Vec2 getPreviousLocationInView() const { return _previousPoint; }
  Vec2 getStartLocationInView() const { return _startPoint; }

  Vec2 getLocation() const;
  Vec2 getPreviousLocation() const;
  Vec2 getStartLocation() const;
  // Movement since the previous point, in GL orientation.
  Vec2 getDelta() const;

 private:
  int _id = 0;
  Vec2 _point;
  Vec2 _previousPoint;
  Vec2 _startPoint;
};

}  // namespace cocos2d
