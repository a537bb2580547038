#pragma once

#include <string>

namespace qzutil {

// The framework's own button codes, axes and controller layouts: the only codes the input
// manager and its delegates see, whatever a controller reports natively.
class InputTypes {
 public:
  // Valid codes are 1 to 15; 13 to 15 are valid but name no control.
  enum KeyCodes {
    KEY_NONE = 0,
    BUTTON_DPAD_UP = 1,
    BUTTON_DPAD_DOWN = 2,
    BUTTON_DPAD_LEFT = 3,
    BUTTON_DPAD_RIGHT = 4,
    BUTTON_Y = 5,
    BUTTON_A = 6,
    BUTTON_X = 7,
    BUTTON_B = 8,
    BUTTON_L1 = 9,
    BUTTON_R1 = 10,
    BUTTON_L3 = 11,
    BUTTON_R3 = 12,
  };
  static constexpr int kFirstKeyCode = 1;
  static constexpr int kLastKeyCode = 15;

  // Sticks deliver -1 to 1, the triggers 0 (released) to 1 (fully pressed).
  enum Axes {
    AXIS_NONE = 0,
    AXIS_LEFT_X = 1,
    AXIS_LEFT_Y = 2,
    AXIS_RIGHT_X = 3,
    AXIS_RIGHT_Y = 4,
    AXIS_LEFT_TRIGGER = 5,
    AXIS_RIGHT_TRIGGER = 6,
  };
  static constexpr int kFirstAxis = 1;
  static constexpr int kLastAxis = 6;

  enum Layouts {
    LAYOUT_NONE = 0,
    LAYOUT_XBOX = 1,
    LAYOUT_PLAYSTATION = 2,
    LAYOUT_OUYA = 3,
    LAYOUT_APPLE = 4,
    LAYOUT_SAMSUNG_EI_GP20 = 5,
  };

  static bool isValidKeyCode(int code) { return code >= kFirstKeyCode && code <= kLastKeyCode; }
  static bool isValidAxis(int axis) { return axis >= kFirstAxis && axis <= kLastAxis; }

  // Backend settings of the input module.
  static const std::string BACKEND_KEY_ENABLE_DEBUG_LOGS;
  static const std::string BACKEND_KEY_REMOTE_KEYMAP;
};

}  // namespace qzutil

namespace qzinternal {

// The downloaded key-map file, in the writable path.
extern const std::string REMOTE_KEYMAP_FILE;

}  // namespace qzinternal
