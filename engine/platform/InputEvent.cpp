/*
 * Builds, compares and classifies input events. Each factory starts from a default event and fills
 * only the fields its kind uses, so the rest keep their defaults and two events built alike
 * compare equal.
 */
#include "platform/InputEvent.h"

namespace cocos2d {

bool InputEvent::isUserInput() const {
  switch (kind) {
    case Kind::ENTER_BACKGROUND:
    case Kind::ENTER_FOREGROUND:
    case Kind::RESIZE:
    case Kind::QUIT:
      return false;
    // Controller events count as user input too, and so will any new kind that is not listed
    // above.
    default:
      return true;
  }
}

// Floats are compared exactly, and touches in order: the same fingers listed differently make
// unequal events.
bool InputEvent::operator==(const InputEvent& other) const {
  if (kind != other.kind || code != other.code || value != other.value || x != other.x || y != other.y ||
      text != other.text || touches.size() != other.touches.size()) {
    return false;
  }
  for (size_t i = 0; i < touches.size(); ++i) {
    const TouchPoint& a = touches[i];
    const TouchPoint& b = other.touches[i];
    if (a.id != b.id || a.x != b.x || a.y != b.y) {
      return false;
    }
  }
  return true;
}

// The position goes into the touch point only; the event's own x and y stay 0.
InputEvent InputEvent::touch(Kind kind, int id, float x, float y) {
  InputEvent event;
  event.kind = kind;
  event.touches.push_back(TouchPoint{id, x, y});
  return event;
}

InputEvent InputEvent::mouse(Kind kind, int button, float x, float y) {
  InputEvent event;
  event.kind = kind;
  event.code = button;
  event.x = x;
  event.y = y;
  return event;
}

InputEvent InputEvent::scroll(float stepsX, float stepsY) {
  InputEvent event;
  event.kind = Kind::MOUSE_SCROLL;
  event.x = stepsX;
  event.y = stepsY;
  return event;
}

InputEvent InputEvent::key(Kind kind, int keyCode) {
  InputEvent event;
  event.kind = kind;
  event.code = keyCode;
  return event;
}

InputEvent InputEvent::textInput(const std::string& text) {
  InputEvent event;
  event.kind = Kind::TEXT;
  event.text = text;
  return event;
}

InputEvent InputEvent::lifecycle(Kind kind) {
  InputEvent event;
  event.kind = kind;
  return event;
}

InputEvent InputEvent::resize(int width, int height) {
  InputEvent event;
  event.kind = Kind::RESIZE;
  // A float holds whole numbers exactly up to 16777216.
  event.x = static_cast<float>(width);
  event.y = static_cast<float>(height);
  return event;
}

}  // namespace cocos2d
