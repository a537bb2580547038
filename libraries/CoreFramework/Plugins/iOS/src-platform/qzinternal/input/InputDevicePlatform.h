#pragma once

#include <array>
#include <string>

#include "gamepad/Gamepads.h"
#include "qzutil/InputDevice.h"

namespace qzinternal {
class InputConnector;
}

namespace qzbridge {

// The framework's device for one SDL game controller: the controller's button and axis changes
// become the framework's key codes and axes, and polls read the controller directly. Besides the
// face, shoulder and d-pad buttons, the stick presses arrive as 11 and 12 and Back as 13; Start
// is the pause button.
class InputDevicePlatform : public qzutil::InputDevice {
 public:
  // The device id: the controller's instance id as decimal text.
  static std::string identifierFor(int instanceId);
  // SDL's name and the profile: " Extended Gamepad" with triggers and both sticks, else
  // " Basic Gamepad".
  static std::string nameFor(const dfplatform::Gamepads::Controller& controller);

  InputDevicePlatform(const dfplatform::Gamepads::Controller& controller, const std::string& moduleId,
                      qzutil::KeyMap* keyMap);

  bool isButtonPressed(qzutil::InputTypes::KeyCodes key) const override;
  float getAxisValue(qzutil::InputTypes::Axes axis) const override;

  // The controller's change handlers.
  void onButton(int button, bool pressed);
  void onAxis(int axis, float value);

 private:
  // The SDL button of a framework key code 1 to 13, -1 for any other.
  static int buttonFor(qzutil::InputTypes::KeyCodes key);

  dfplatform::Gamepads::Controller controller_;
  qzinternal::InputConnector* connector_ = nullptr;
  std::array<bool, 4> dpad_{};
  std::array<float, 2> triggers_{};
  std::array<float, 4> sticks_{};
};

}  // namespace qzbridge
