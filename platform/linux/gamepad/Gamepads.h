#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamepad/GamepadPoll.h"
#include "platform/InputEvent.h"

namespace dfplatform {

// The game controllers attached to this desktop, over SDL: the engine's controller hook hands
// the window's controller events here, the layer keeps the open controllers and tells its
// listener of each one added or removed and of every button and axis change, and answers polls.
// Values are the controller's own: sticks -1..1 with y up positive (SDL's y grows downwards and
// is turned here), triggers 0..1. Main thread only.
class Gamepads {
 public:
  // SDL's button and axis numbers.
  enum Button {
    kButtonA = 0,
    kButtonB = 1,
    kButtonX = 2,
    kButtonY = 3,
    kButtonBack = 4,
    kButtonGuide = 5,
    kButtonStart = 6,
    kButtonLeftStick = 7,
    kButtonRightStick = 8,
    kButtonLeftShoulder = 9,
    kButtonRightShoulder = 10,
    kButtonDpadUp = 11,
    kButtonDpadDown = 12,
    kButtonDpadLeft = 13,
    kButtonDpadRight = 14,
  };
  enum Axis {
    kAxisLeftX = 0,
    kAxisLeftY = 1,
    kAxisRightX = 2,
    kAxisRightY = 3,
    kAxisTriggerLeft = 4,
    kAxisTriggerRight = 5
  };

  struct Controller {
    int instanceId = -1;
    std::string name;
    // Both triggers and both sticks: what the framework calls an extended gamepad.
    bool hasTriggers = false;
    bool hasSticks = false;
    bool isExtended() const { return hasTriggers && hasSticks; }
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void onControllerAdded(const Controller& controller) = 0;
    virtual void onControllerRemoved(int instanceId) = 0;
    virtual void onButton(int instanceId, int button, bool pressed) = 0;
    virtual void onAxis(int instanceId, int axis, float value) = 0;
  };

  static Gamepads& shared();

  // Opens the controllers attached now (not reported to the listener: start answers them) and
  // takes the view's controller hook. False when the platform has no controller support.
  bool start(Listener* listener);
  void stop();
  bool isStarted() const { return listener_ != nullptr; }

  std::vector<Controller> controllers() const;
  const Controller* find(int instanceId) const;
  bool isButtonDown(int instanceId, int button) const;
  float axisValue(int instanceId, int axis) const;

  // The controller events as the window's event pump makes them (tests inject these).
  void handleEvent(const cocos2d::InputEvent& event);
  static cocos2d::InputEvent addedEvent(int deviceIndex);
  static cocos2d::InputEvent removedEvent(int instanceId);
  static cocos2d::InputEvent buttonEvent(int instanceId, int button, bool pressed);
  static cocos2d::InputEvent axisEvent(int instanceId, int axis, int rawValue);

  // Another poll table; the SDL one is the default. Only while stopped.
  void setPoll(GamepadPoll poll);

 private:
  Gamepads();
  bool openDevice(int deviceIndex, Controller* controller);
  static float scaled(int axis, float value);

  GamepadPoll poll_;
  Listener* listener_ = nullptr;
  std::map<int, Controller> open_;
};

}  // namespace dfplatform
