#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "math/Rect.h"
#include "math/Size.h"
#include "math/Vec2.h"
#include "platform/InputEvent.h"

namespace cocos2d {

class Touch;

enum class ResolutionPolicy {
  EXACT_FIT = 0,
  NO_BORDER = 1,
  SHOW_ALL = 2,
  FIXED_HEIGHT = 3,
  FIXED_WIDTH = 4,
  UNKNOWN = 5,
};

struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;
};

// The window the director draws into: frame size in pixels, the design resolution that maps
// it to points, and the input queue.
//
// Input: whoever produces input (the SDL pump, the headless driver, a replay) queues
// InputEvents; pollEvents, which the director calls at the start of every frame, turns the
// queued events into touches, mouse and key events, text, lifecycle calls and resizes. Events
// queued while delivering wait for the next pollEvents.
//
// This base has no GL context; a subclass that owns one overrides the GL hooks.
class GLView : public Ref {
 public:
  // The engine's own custom event on a frame-size change.
  static const char* EVENT_WINDOW_RESIZED;

  using InputHook = std::function<void(const InputEvent&)>;
  using TextHook = std::function<void(const std::string&)>;

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  ~GLView() override;

  virtual bool isOpenGLReady() const { return false; }
  virtual void swapBuffers() {}
  virtual void end() { _shouldClose = true; }
  virtual bool windowShouldClose() const { return _shouldClose; }
  virtual void setIMEKeyboardState(bool /*open*/) {}
  // The real loop calls this between frames to keep the frame rate; the base does not wait.
  virtual void waitForNextFrame(double /*animationInterval*/) {}

  // Pumps the device (subclasses), runs the input feed, then delivers the queue.
  virtual void pollEvents();

  const Size& getFrameSize() const { return _frameSize; }
  // Also re-applies the design resolution policy.
  virtual void setFrameSize(float width, float height);

  // Only FIXED_HEIGHT is supported: the scale is frame height / design height on both
  // axes and the design width widens to ceil(frame width / scale). A frame narrower than the
  // design's aspect would cut the design area, so there the whole design area is fitted to the
  // frame's width and centred, with bars above and below.
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return _designResolutionSize; }
  ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
  Size getVisibleSize() const { return _designResolutionSize; }
  Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
  float getScaleX() const { return _scaleX; }
  float getScaleY() const { return _scaleY; }
  // In pixels.
  const Rect& getViewPortRect() const { return _viewPortRect; }

  void setViewPortInPoints(float x, float y, float w, float h);
  void setScissorInPoints(float x, float y, float w, float h);
  // The last scissor rectangle, in points.
  Rect getScissorRect() const;
  virtual bool isScissorEnabled() const { return false; }

  // Design points (view orientation, y down) of a frame pixel.
  Vec2 frameToView(float x, float y) const;
  // Design points in GL orientation (y up) of a frame pixel.
  Vec2 frameToGL(float x, float y) const;

  void queueEvent(const InputEvent& event);
  // From the physical device: pointer, key and text input is dropped while muted (a replay
  // is driving); lifecycle, resize and quit always pass.
  void queueDeviceEvent(const InputEvent& event);
  void setDeviceInputMuted(bool muted) { _deviceInputMuted = muted; }
  bool isDeviceInputMuted() const { return _deviceInputMuted; }
  size_t getQueuedEventCount() const { return _queue.size(); }

  // Called at the start of every pollEvents, before delivery (a replayer queues its events here).
  void setInputFeed(std::function<void()> feed) { _inputFeed = std::move(feed); }
  // Sees every event just before it is delivered (the recorder).
  void setInputObserver(InputHook observer) { _inputObserver = std::move(observer); }
  // Where text input goes (the text field that has the keyboard).
  void setTextInputHook(TextHook hook) { _textInputHook = std::move(hook); }
  // Where controller events go (the framework's input backend).
  void setControllerHook(InputHook hook) { _controllerHook = std::move(hook); }
  // Where background and foreground notices go (the platform's controller, which pauses its
  // services before telling the application); without one they go to the application itself.
  // Every notice takes this one path, from the device or from a replay, so each reaches the
  // game exactly once.
  void setLifecycleHook(std::function<void(InputEvent::Kind)> hook) { _lifecycleHook = std::move(hook); }

  // Delivers one event at once, bypassing the queue.
  void deliverEvent(const InputEvent& event);

  // Touches currently down.
  size_t getActiveTouchCount() const;

 protected:
  GLView();

  // Moves device events into the queue; the base has no device.
  virtual void pumpDeviceEvents() {}
  // GL hooks, in pixels.
  virtual void applyViewport(const Rect& /*pixels*/) {}
  virtual void applyScissor(const Rect& /*pixels*/) {}

  void updateDesignResolutionSize();

 private:
  struct TouchSlot {
    long long deviceId = -1;
    Touch* touch = nullptr;
  };

  void deliverTouches(const InputEvent& event);
  void deliverMouse(const InputEvent& event);
  void deliverKey(const InputEvent& event);
  void deliverResize(const InputEvent& event);
  void deliverLifecycle(const InputEvent& event);
  int findSlot(long long deviceId) const;
  int freeSlot() const;

  Size _frameSize;
  Size _designResolutionSize;
  // As the application asked for it, before the frame's aspect widened it.
  Size _requestedDesignSize;
  ResolutionPolicy _resolutionPolicy = ResolutionPolicy::UNKNOWN;
  float _scaleX = 1.0f;
  float _scaleY = 1.0f;
  Rect _viewPortRect;
  Rect _scissorPixels;
  bool _shouldClose = false;

  std::vector<InputEvent> _queue;
  bool _deviceInputMuted = false;
  std::function<void()> _inputFeed;
  InputHook _inputObserver;
  TextHook _textInputHook;
  InputHook _controllerHook;
  std::function<void(InputEvent::Kind)> _lifecycleHook;
  TouchSlot _touchSlots[5];
  Vec2 _lastCursor;
};

}  // namespace cocos2d
