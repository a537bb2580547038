#pragma once

#include "base/Event.h"
#include "math/Vec2.h"

namespace cocos2d {

// A pointing-device event. Unlike a touch, its location in view is already in GL orientation
// (y up): hover code converts it straight into node space and relies on that.
class EventMouse : public Event {
 public:
  enum class MouseEventType { MOUSE_NONE, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };
  enum class MouseButton { BUTTON_UNSET = -1, BUTTON_LEFT = 0, BUTTON_RIGHT = 1, BUTTON_MIDDLE = 2 };

  explicit EventMouse(MouseEventType type) : Event(Type::MOUSE), _mouseEventType(type) {}

  MouseEventType getMouseEventType() const { return _mouseEventType; }

  void setMouseButton(MouseButton button) { _button = button; }
  MouseButton getMouseButton() const { return _button; }

  // One wheel step is 1; negative y scrolls towards the user.
  void setScrollData(float scrollX, float scrollY) {
    _scrollX = scrollX;
    _scrollY = scrollY;
  }
  float getScrollX() const { return _scrollX; }
  float getScrollY() const { return _scrollY; }

  // Design points, y up.
  void setCursorPosition(float x, float y) { _point = Vec2(x, y); }
  Vec2 getLocation() const { return _point; }
  Vec2 getLocationInView() const { return _point; }
  float getCursorX() const { return _point.x; }
  float getCursorY() const { return _point.y; }

 private:
  MouseEventType _mouseEventType;
  MouseButton _button = MouseButton::BUTTON_UNSET;
  float _scrollX = 0.0f;
  float _scrollY = 0.0f;
  Vec2 _point;
};

}  // namespace cocos2d
