/*
 * Translates between Gamepads' button and axis numbers and the framework's codes, in both
 * directions. Pushed changes enter through onButton and onAxis, which drop repeats for the d-pad
 * and sticks and pass the rest to the base class. Polls enter through isButtonPressed and
 * getAxisValue, which map the code back and ask Gamepads for the current state, so they never read
 * the values the pushed path stores.
 */
#include "qzinternal/input/InputDevicePlatform.h"

#include "qzinternal/InputConnector.h"

namespace qzbridge {

using dfplatform::Gamepads;
using qzutil::InputTypes;

namespace {

// A desktop controller's Back (Select) button has no code of its own among the framework's, so it
// takes the first valid code that names no control.
constexpr InputTypes::KeyCodes kBackKey = static_cast<InputTypes::KeyCodes>(13);

InputTypes::KeyCodes faceKeyFor(int button) {
  switch (button) {
    case Gamepads::kButtonY:
      return InputTypes::BUTTON_Y;
    case Gamepads::kButtonA:
      return InputTypes::BUTTON_A;
    case Gamepads::kButtonX:
      return InputTypes::BUTTON_X;
    case Gamepads::kButtonB:
      return InputTypes::BUTTON_B;
    case Gamepads::kButtonLeftShoulder:
      return InputTypes::BUTTON_L1;
    case Gamepads::kButtonRightShoulder:
      return InputTypes::BUTTON_R1;
    case Gamepads::kButtonLeftStick:
      return InputTypes::BUTTON_L3;
    case Gamepads::kButtonRightStick:
      return InputTypes::BUTTON_R3;
    case Gamepads::kButtonBack:
      return kBackKey;
    default:
      return InputTypes::KEY_NONE;
  }
}

}  // namespace

std::string InputDevicePlatform::identifierFor(int instanceId) { return std::to_string(instanceId); }

std::string InputDevicePlatform::nameFor(const Gamepads::Controller& controller) {
  return controller.name + (controller.isExtended() ? " Extended Gamepad" : " Basic Gamepad");
}

// The connector is looked up once, here, and its pointer kept; a device that gets none at this
// point stays without one.
InputDevicePlatform::InputDevicePlatform(const Gamepads::Controller& controller, const std::string& moduleId,
                                         qzutil::KeyMap* keyMap)
    : InputDevice(moduleId, identifierFor(controller.instanceId), nameFor(controller), "none", "none", keyMap),
      controller_(controller),
      connector_(qzinternal::InputConnector::getModule(moduleId)) {}

// The reverse of faceKeyFor with the d-pad added. Start has no code here, so it cannot be polled.
int InputDevicePlatform::buttonFor(InputTypes::KeyCodes key) {
  if (key == kBackKey) return Gamepads::kButtonBack;
  switch (key) {
    case InputTypes::BUTTON_DPAD_UP:
      return Gamepads::kButtonDpadUp;
    case InputTypes::BUTTON_DPAD_DOWN:
      return Gamepads::kButtonDpadDown;
    case InputTypes::BUTTON_DPAD_LEFT:
      return Gamepads::kButtonDpadLeft;
    case InputTypes::BUTTON_DPAD_RIGHT:
      return Gamepads::kButtonDpadRight;
    case InputTypes::BUTTON_Y:
      return Gamepads::kButtonY;
    case InputTypes::BUTTON_A:
      return Gamepads::kButtonA;
    case InputTypes::BUTTON_X:
      return Gamepads::kButtonX;
    case InputTypes::BUTTON_B:
      return Gamepads::kButtonB;
    case InputTypes::BUTTON_L1:
      return Gamepads::kButtonLeftShoulder;
    case InputTypes::BUTTON_R1:
      return Gamepads::kButtonRightShoulder;
    case InputTypes::BUTTON_L3:
      return Gamepads::kButtonLeftStick;
    case InputTypes::BUTTON_R3:
      return Gamepads::kButtonRightStick;
    default:
      return -1;
  }
}

bool InputDevicePlatform::isButtonPressed(InputTypes::KeyCodes key) const {
  const int button = buttonFor(key);
  // The sign test comes first so that the -1 of an unknown code never reaches Gamepads.
  return button >= 0 && Gamepads::shared().isButtonDown(controller_.instanceId, button);
}

float InputDevicePlatform::getAxisValue(InputTypes::Axes axis) const {
  if (!controller_.isExtended()) return 0.0f;
  // Indexed by the framework's axis code, so the order must follow that enumeration: 1 is the left
  // stick's x, 6 the right trigger. Stick y comes back as Gamepads gives it; only onAxis negates
  // it.
  static const int kAxes[] = {-1,
                              Gamepads::kAxisLeftX,
                              Gamepads::kAxisLeftY,
                              Gamepads::kAxisRightX,
                              Gamepads::kAxisRightY,
                              Gamepads::kAxisTriggerLeft,
                              Gamepads::kAxisTriggerRight};
  if (!InputTypes::isValidAxis(axis)) return 0.0f;
  return Gamepads::shared().axisValue(controller_.instanceId, kAxes[axis]);
}

void InputDevicePlatform::onButton(int button, bool pressed) {
  // Without its module's connector the device only answers polls.
  if (!connector_) return;
  // Start reports a pause on the press alone; its release ends here without a key change.
  if (button == Gamepads::kButtonStart) {
    if (pressed) connector_->fireOnPauseButtonPressed(getIdentifier());
    return;
  }
  // KEY_NONE has to be zero for this test to let the other buttons fall through to the d-pad.
  if (const InputTypes::KeyCodes key = faceKeyFor(button)) {
    doButtonChange(key, pressed);
    return;
  }
  if (button >= Gamepads::kButtonDpadUp && button <= Gamepads::kButtonDpadRight) {
    // The d-pad reports a direction only when it differs from the one last seen.
    const size_t direction = static_cast<size_t>(button - Gamepads::kButtonDpadUp);
    if (dpad_[direction] == pressed) return;
    dpad_[direction] = pressed;
    // Offset 0 is up. The sum needs the d-pad constants on both sides to run consecutively in the
    // same order.
    doButtonChange(static_cast<InputTypes::KeyCodes>(InputTypes::BUTTON_DPAD_UP + static_cast<int>(direction)),
                   pressed);
  }
}

void InputDevicePlatform::onAxis(int axis, float value) {
  // A basic gamepad reports buttons only.
  if (!connector_ || !controller_.isExtended()) return;
  switch (axis) {
    case Gamepads::kAxisTriggerLeft:
    case Gamepads::kAxisTriggerRight: {
      const size_t trigger = axis == Gamepads::kAxisTriggerLeft ? 0 : 1;
      // Triggers are passed on even when the value is unchanged, unlike the sticks below.
      triggers_[trigger] = value;
      doAxisChange(trigger == 0 ? InputTypes::AXIS_LEFT_TRIGGER : InputTypes::AXIS_RIGHT_TRIGGER, value);
      break;
    }
    case Gamepads::kAxisLeftX:
    case Gamepads::kAxisLeftY:
    case Gamepads::kAxisRightX:
    case Gamepads::kAxisRightY: {
      // The axis constant itself is the index, so the four stick axes must be 0 to 3, in the order
      // of the framework's codes from AXIS_LEFT_X.
      const size_t stick = static_cast<size_t>(axis);
      // The raw value is compared and stored, before any sign change. The store starts at 0, so a
      // first value of 0 is dropped.
      if (sticks_[stick] == value) return;
      sticks_[stick] = value;
      // x as it is; y negated, which the device's axis store turns back to up positive.
      const bool isY = axis == Gamepads::kAxisLeftY || axis == Gamepads::kAxisRightY;
      doAxisChange(static_cast<InputTypes::Axes>(InputTypes::AXIS_LEFT_X + axis), isY ? -value : value);
      break;
    }
    default:
      break;
  }
}

}  // namespace qzbridge
