/*
 * Records a touch's points unconverted and converts them through the Director on each query.
 * getDelta subtracts two converted points, so it covers only the latest moveTo and is zero right
 * after setTouchInfo.
 */
#include "base/Touch.h"

#include "base/Director.h"

namespace cocos2d {

void Touch::setTouchInfo(int id, float x, float y) {
  _id = id;
  _point = Vec2(x, y);
  _previousPoint = _point;
  _startPoint = _point;
}

void Touch::moveTo(float x, float y) {
  _previousPoint = _point;
  _point = Vec2(x, y);
}

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(_point); }

Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(_previousPoint); }

Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(_startPoint); }

Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

}  // namespace cocos2d
