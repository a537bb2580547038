#pragma once

#include <string>
#include <vector>

namespace cocos2d {

// One input event as the window reports it, before the engine turns it into touches, keys and
// lifecycle calls. Positions are frame pixels with y down, as a window system gives them.
// Everything that feeds the engine (the SDL pump, the headless driver, a replayed recording)
// goes through this one form, so a recording repeats a session exactly.
struct InputEvent {
  enum class Kind {
    TOUCH_BEGAN,
    TOUCH_MOVED,
    TOUCH_ENDED,
    TOUCH_CANCELLED,
    MOUSE_DOWN,  // code = button (0 left, 1 right, 2 middle)
    MOUSE_UP,    // code = button
    MOUSE_MOVE,
    MOUSE_SCROLL,  // x, y = wheel steps; rolling the wheel away from the user gives y = -1
    KEY_DOWN,      // code = EventKeyboard::KeyCode value
    KEY_UP,        // code = EventKeyboard::KeyCode value
    TEXT,          // text = UTF-8
    CONTROLLER,    // code = device, value = what the platform hook understands, x = amount
    ENTER_BACKGROUND,
    ENTER_FOREGROUND,
    RESIZE,  // x, y = new frame size in pixels
    QUIT,
  };

  struct TouchPoint {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
  };

  Kind kind = Kind::QUIT;
  std::vector<TouchPoint> touches;
  int code = 0;
  int value = 0;
  float x = 0.0f;
  float y = 0.0f;
  std::string text;

  // Pointer, key and text events, which a replay supplies instead of the device.
  bool isUserInput() const;
  bool operator==(const InputEvent& other) const;
  bool operator!=(const InputEvent& other) const { return !(*this == other); }

  static InputEvent touch(Kind kind, int id, float x, float y);
  static InputEvent mouse(Kind kind, int button, float x, float y);
  static InputEvent scroll(float stepsX, float stepsY);
  static InputEvent key(Kind kind, int keyCode);
  static InputEvent textInput(const std::string& text);
  static InputEvent lifecycle(Kind kind);
  static InputEvent resize(int width, int height);
};

}  // namespace cocos2d
