/*
 * Maps window pixels to design points and turns queued input into engine events. A new frame size
 * or design resolution recomputes one scale and a centred viewport, which the viewport, scissor,
 * touch and mouse conversions share. Each poll pumps the device, runs the input feed, then passes
 * the queued events one by one to the observer and to the handler for their kind. A touch keeps
 * its slot from begin to end or cancel, so later moves find the same Touch object.
 */
#include "platform/GLView.h"

#include <cmath>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventMouse.h"
#include "base/EventTouch.h"
#include "base/Log.h"
#include "base/Touch.h"
#include "platform/Application.h"

namespace cocos2d {

const char* GLView::EVENT_WINDOW_RESIZED = "glview_window_resized";

namespace {

GLContextAttrs g_contextAttrs;

// Whatever is not a move, end or cancel becomes BEGAN; deliverEvent lets only the four touch kinds
// get this far.
EventTouch::EventCode touchCode(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::TOUCH_MOVED:
      return EventTouch::EventCode::MOVED;
    case InputEvent::Kind::TOUCH_ENDED:
      return EventTouch::EventCode::ENDED;
    case InputEvent::Kind::TOUCH_CANCELLED:
      return EventTouch::EventCode::CANCELLED;
    default:
      return EventTouch::EventCode::BEGAN;
  }
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

GLView::GLView() = default;

// Touches still down when the view goes away hold the reference made in deliverTouches, which
// nobody else would release.
GLView::~GLView() {
  for (TouchSlot& slot : _touchSlots) {
    if (slot.touch) {
      slot.touch->release();
    }
  }
}

void GLView::setFrameSize(float width, float height) {
  _frameSize = Size(width, height);
  // Until a design resolution is set, one point is one pixel, so the design size follows the
  // frame.
  if (_resolutionPolicy == ResolutionPolicy::UNKNOWN) {
    _designResolutionSize = _frameSize;
  }
  updateDesignResolutionSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0.0f || height <= 0.0f) {
    log("GLView: refused design resolution %gx%g", width, height);
    return;
  }
  if (policy != ResolutionPolicy::FIXED_HEIGHT) {
    log("GLView: resolution policy %d is not supported, using fixed height", static_cast<int>(policy));
  }
  _designResolutionSize = Size(width, height);
  // Later resizes start from this size, not the widened one. If a 960x640 design had grown to 1280
  // in a wide frame, recomputing from 1280 would put bars in a 960x640 frame.
  _requestedDesignSize = _designResolutionSize;
  _resolutionPolicy = ResolutionPolicy::FIXED_HEIGHT;
  updateDesignResolutionSize();
}

void GLView::updateDesignResolutionSize() {
  const Size& requested = _requestedDesignSize;
  if (_resolutionPolicy == ResolutionPolicy::FIXED_HEIGHT && _frameSize.width > 0.0f && _frameSize.height > 0.0f) {
    // Multiply before dividing, in double: a frame of exactly the design aspect must give
    // the design width itself, never one point more.
    const double width = static_cast<double>(_frameSize.width) * requested.height / _frameSize.height;
    // For a 960x640 design, a 1920x1080 frame gives a width of 1137.78, so the scale is 1.6875 and
    // the design becomes 1138x640. A 960x960 frame gives 640, less than 960, so the scale is 1 and
    // the design stays 960x640.
    if (width >= static_cast<double>(requested.width)) {
      _scaleX = _scaleY = _frameSize.height / requested.height;
      _designResolutionSize = Size(static_cast<float>(std::ceil(width)), requested.height);
    } else {
      _scaleX = _scaleY = _frameSize.width / requested.width;
      _designResolutionSize = requested;
    }
  } else {
    // Reached with no policy set or an empty frame; a scale of 1 keeps the later divisions by the
    // scale defined.
    _scaleX = _scaleY = 1.0f;
  }
  const float viewWidth = _designResolutionSize.width * _scaleX;
  const float viewHeight = _designResolutionSize.height * _scaleY;
  // The 960x960 frame above gets bars of (960 - 640) / 2 = 160 pixels. Rounding the width up can
  // also push the origin just below zero: 1138 points at 1.6875 are 1920.375 pixels, so x is
  // -0.1875.
  _viewPortRect =
      Rect((_frameSize.width - viewWidth) / 2.0f, (_frameSize.height - viewHeight) / 2.0f, viewWidth, viewHeight);
  applyViewport(_viewPortRect);
  // The projection spans the window in points, which has just changed.
  if (Director::hasInstance() && Director::getInstance()->getOpenGLView() == this) {
    Director* director = Director::getInstance();
    director->setProjection(director->getProjection());
  }
}

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
  applyViewport(
      Rect(x * _scaleX + _viewPortRect.origin.x, y * _scaleY + _viewPortRect.origin.y, w * _scaleX, h * _scaleY));
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
  // Kept in pixels so that getScissorRect can run the same mapping backwards.
  _scissorPixels =
      Rect(x * _scaleX + _viewPortRect.origin.x, y * _scaleY + _viewPortRect.origin.y, w * _scaleX, h * _scaleY);
  applyScissor(_scissorPixels);
}

Rect GLView::getScissorRect() const {
  return Rect((_scissorPixels.origin.x - _viewPortRect.origin.x) / _scaleX,
              (_scissorPixels.origin.y - _viewPortRect.origin.y) / _scaleY, _scissorPixels.size.width / _scaleX,
              _scissorPixels.size.height / _scaleY);
}

// Nothing is clamped: a position in the bars gives a point outside the design area.
Vec2 GLView::frameToView(float x, float y) const {
  return Vec2((x - _viewPortRect.origin.x) / _scaleX, (y - _viewPortRect.origin.y) / _scaleY);
}

// Measures up from the viewport's lower edge. With the viewport at y 160 and 640 high, at scale 1,
// frame y 800 gives 0 and frame y 160 gives 640.
Vec2 GLView::frameToGL(float x, float y) const {
  return Vec2((x - _viewPortRect.origin.x) / _scaleX,
              (_viewPortRect.origin.y + _viewPortRect.size.height - y) / _scaleY);
}

void GLView::queueEvent(const InputEvent& event) { _queue.push_back(event); }

// Muted input is dropped, not held back for later. queueEvent skips this test, so a replay's own
// events still get through.
void GLView::queueDeviceEvent(const InputEvent& event) {
  if (_deviceInputMuted && event.isUserInput()) {
    return;
  }
  _queue.push_back(event);
}

void GLView::pollEvents() {
  // The pump runs before the feed, so device events are delivered ahead of those the feed queues
  // in the same poll.
  pumpDeviceEvents();
  if (_inputFeed) {
    _inputFeed();
  }
  std::vector<InputEvent> events;
  // Delivery works on a local list because a handler may call queueEvent; growing the vector being
  // walked would invalidate the loop.
  events.swap(_queue);
  for (const InputEvent& event : events) {
    deliverEvent(event);
  }
}

void GLView::deliverEvent(const InputEvent& event) {
  // The observer also sees events that a handler then refuses, such as a key with an invalid code.
  if (_inputObserver) {
    _inputObserver(event);
  }
  switch (event.kind) {
    case InputEvent::Kind::TOUCH_BEGAN:
    case InputEvent::Kind::TOUCH_MOVED:
    case InputEvent::Kind::TOUCH_ENDED:
    case InputEvent::Kind::TOUCH_CANCELLED:
      deliverTouches(event);
      break;
    case InputEvent::Kind::MOUSE_DOWN:
    case InputEvent::Kind::MOUSE_UP:
    case InputEvent::Kind::MOUSE_MOVE:
    case InputEvent::Kind::MOUSE_SCROLL:
      deliverMouse(event);
      break;
    case InputEvent::Kind::KEY_DOWN:
    case InputEvent::Kind::KEY_UP:
      deliverKey(event);
      break;
    case InputEvent::Kind::TEXT:
      if (_textInputHook) {
        _textInputHook(event.text);
      }
      break;
    case InputEvent::Kind::CONTROLLER:
      if (_controllerHook) {
        _controllerHook(event);
      }
      break;
    case InputEvent::Kind::ENTER_BACKGROUND:
    case InputEvent::Kind::ENTER_FOREGROUND:
      deliverLifecycle(event);
      break;
    case InputEvent::Kind::RESIZE:
      deliverResize(event);
      break;
    case InputEvent::Kind::QUIT:
      // Only raises the flag; events queued behind this one are still delivered.
      _shouldClose = true;
      break;
  }
}

int GLView::findSlot(long long deviceId) const {
  for (int i = 0; i < EventTouch::MAX_TOUCHES; ++i) {
    // The touch pointer marks a slot as taken. Testing it first keeps a device id of -1 from
    // matching an empty slot.
    if (_touchSlots[i].touch && _touchSlots[i].deviceId == deviceId) {
      return i;
    }
  }
  return -1;
}

// The lowest free slot wins, so numbers are reused: with 0 and 1 down, lifting 0 gives 0 to the
// next finger.
int GLView::freeSlot() const {
  for (int i = 0; i < EventTouch::MAX_TOUCHES; ++i) {
    if (!_touchSlots[i].touch) {
      return i;
    }
  }
  return -1;
}

size_t GLView::getActiveTouchCount() const {
  size_t count = 0;
  for (const TouchSlot& slot : _touchSlots) {
    count += slot.touch ? 1 : 0;
  }
  return count;
}

// Updates the slot of each point, then sends a single EventTouch carrying all the touches that
// were affected.
void GLView::deliverTouches(const InputEvent& event) {
  const EventTouch::EventCode code = touchCode(event.kind);
  std::vector<Touch*> touches;
  std::vector<int> finished;
  for (const InputEvent::TouchPoint& point : event.touches) {
    const Vec2 location = frameToView(point.x, point.y);
    int slot = findSlot(point.id);
    if (code == EventTouch::EventCode::BEGAN) {
      if (slot >= 0) {
        log("GLView: touch %d began twice, ignored", point.id);
        continue;
      }
      slot = freeSlot();
      if (slot < 0) {
        log("GLView: more than %d touches, touch %d ignored", EventTouch::MAX_TOUCHES, point.id);
        continue;
      }
      auto* touch = new Touch();
      // Touch ids are slots 0 to 4, whatever number the device gave the finger.
      touch->setTouchInfo(slot, location.x, location.y);
      _touchSlots[slot] = TouchSlot{point.id, touch};
      touches.push_back(touch);
      continue;
    }
    // A finger without a slot, for example one refused because all slots were full, has its moves
    // and its end dropped as well.
    if (slot < 0) {
      continue;
    }
    _touchSlots[slot].touch->moveTo(location.x, location.y);
    touches.push_back(_touchSlots[slot].touch);
    if (code != EventTouch::EventCode::MOVED) {
      finished.push_back(slot);
    }
  }
  if (!touches.empty()) {
    EventTouch touchEvent(code);
    touchEvent.setTouches(touches);
    dispatcher()->dispatchEvent(&touchEvent);
  }
  // Ended and cancelled touches are released only now, because the dispatched event carried
  // pointers to them. Clearing the slot makes it free again.
  for (int slot : finished) {
    _touchSlots[slot].touch->release();
    _touchSlots[slot] = TouchSlot{};
  }
}

void GLView::deliverMouse(const InputEvent& event) {
  EventMouse::MouseEventType type = EventMouse::MouseEventType::MOUSE_MOVE;
  switch (event.kind) {
    case InputEvent::Kind::MOUSE_DOWN:
      type = EventMouse::MouseEventType::MOUSE_DOWN;
      break;
    case InputEvent::Kind::MOUSE_UP:
      type = EventMouse::MouseEventType::MOUSE_UP;
      break;
    case InputEvent::Kind::MOUSE_SCROLL:
      type = EventMouse::MouseEventType::MOUSE_SCROLL;
      break;
    default:
      break;
  }
  EventMouse mouse(type);
  if (type == EventMouse::MouseEventType::MOUSE_SCROLL) {
    // A wheel has no position of its own; it acts where the cursor last was.
    mouse.setScrollData(event.x, event.y);
  } else {
    // Stored before the button check, so even a press with an ignored button moves the cursor that
    // later scrolls use.
    _lastCursor = frameToGL(event.x, event.y);
  }
  if (type == EventMouse::MouseEventType::MOUSE_DOWN || type == EventMouse::MouseEventType::MOUSE_UP) {
    // The code is cast straight to MouseButton, so it has to be in range first.
    if (event.code < 0 || event.code > 2) {
      log("GLView: mouse button %d ignored", event.code);
      return;
    }
    mouse.setMouseButton(static_cast<EventMouse::MouseButton>(event.code));
  }
  mouse.setCursorPosition(_lastCursor.x, _lastCursor.y);
  dispatcher()->dispatchEvent(&mouse);
}

void GLView::deliverKey(const InputEvent& event) {
  if (!EventKeyboard::isValidKeyCode(event.code)) {
    log("GLView: key code %d ignored", event.code);
    return;
  }
  EventKeyboard key(static_cast<EventKeyboard::KeyCode>(event.code), event.kind == InputEvent::Kind::KEY_DOWN);
  dispatcher()->dispatchEvent(&key);
}

void GLView::deliverResize(const InputEvent& event) {
  // Fractions are cut off before the test, so a width of 0.5 becomes 0 and is refused.
  const int width = static_cast<int>(event.x);
  const int height = static_cast<int>(event.y);
  if (width <= 0 || height <= 0) {
    log("GLView: refused frame size %dx%d", width, height);
    return;
  }
  // Must come first: listeners and the application can then read the new frame size, scale and
  // viewport.
  setFrameSize(static_cast<float>(width), static_cast<float>(height));
  Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_WINDOW_RESIZED, this);
  if (Application* app = Application::getInstance()) {
    app->applicationScreenSizeChanged(width, height);
  }
}

void GLView::deliverLifecycle(const InputEvent& event) {
  if (_lifecycleHook) {
    _lifecycleHook(event.kind);
    return;
  }
  Application* app = Application::getInstance();
  if (!app) {
    return;
  }
  if (event.kind == InputEvent::Kind::ENTER_BACKGROUND) {
    app->applicationDidEnterBackground();
  } else {
    app->applicationWillEnterForeground();
  }
}

}  // namespace cocos2d
