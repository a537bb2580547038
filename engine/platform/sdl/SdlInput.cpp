/*
 * Converts raw SDL events into the engine's input events, appending the results to the caller's
 * list. translate() is the entry point: it scales pointer positions to drawable pixels with the
 * Geometry it is given, maps keys through keyCodeForScancode() and sends background and foreground
 * changes through lifecycle(). Two flags persist between calls, the left button's state and
 * whether the application is in the background. Events therefore have to reach one object in the
 * order SDL delivered them.
 */
#include "platform/sdl/SdlInput.h"

#include <unordered_map>

namespace cocos2d {

namespace {

struct KeyEntry {
  SDL_Scancode scancode;
  int keyCode;
};

// Engine key codes of the non-alphanumeric keys.
const KeyEntry kKeys[] = {
    {SDL_SCANCODE_PAUSE, 1},         {SDL_SCANCODE_SCROLLLOCK, 2},   {SDL_SCANCODE_PRINTSCREEN, 3},
    {SDL_SCANCODE_SYSREQ, 4},        {SDL_SCANCODE_ESCAPE, 6},       {SDL_SCANCODE_AC_BACK, 6},
    {SDL_SCANCODE_BACKSPACE, 7},     {SDL_SCANCODE_TAB, 8},          {SDL_SCANCODE_CAPSLOCK, 11},
    {SDL_SCANCODE_LSHIFT, 12},       {SDL_SCANCODE_RSHIFT, 13},      {SDL_SCANCODE_LCTRL, 14},
    {SDL_SCANCODE_RCTRL, 15},        {SDL_SCANCODE_LALT, 16},        {SDL_SCANCODE_RALT, 17},
    {SDL_SCANCODE_MENU, 18},         {SDL_SCANCODE_APPLICATION, 18}, {SDL_SCANCODE_LGUI, 19},
    {SDL_SCANCODE_RGUI, 19},         {SDL_SCANCODE_INSERT, 20},      {SDL_SCANCODE_HOME, 21},
    {SDL_SCANCODE_PAGEUP, 22},       {SDL_SCANCODE_DELETE, 23},      {SDL_SCANCODE_END, 24},
    {SDL_SCANCODE_PAGEDOWN, 25},     {SDL_SCANCODE_LEFT, 26},        {SDL_SCANCODE_RIGHT, 27},
    {SDL_SCANCODE_UP, 28},           {SDL_SCANCODE_DOWN, 29},        {SDL_SCANCODE_NUMLOCKCLEAR, 30},
    {SDL_SCANCODE_KP_PLUS, 31},      {SDL_SCANCODE_KP_MINUS, 32},    {SDL_SCANCODE_KP_MULTIPLY, 33},
    {SDL_SCANCODE_KP_DIVIDE, 34},    {SDL_SCANCODE_KP_ENTER, 35},    {SDL_SCANCODE_KP_7, 36},
    {SDL_SCANCODE_KP_8, 37},         {SDL_SCANCODE_KP_9, 38},        {SDL_SCANCODE_KP_4, 39},
    {SDL_SCANCODE_KP_5, 40},         {SDL_SCANCODE_KP_6, 41},        {SDL_SCANCODE_KP_1, 42},
    {SDL_SCANCODE_KP_2, 43},         {SDL_SCANCODE_KP_3, 44},        {SDL_SCANCODE_KP_0, 45},
    {SDL_SCANCODE_KP_PERIOD, 46},    {SDL_SCANCODE_SPACE, 59},       {SDL_SCANCODE_APOSTROPHE, 67},
    {SDL_SCANCODE_COMMA, 72},        {SDL_SCANCODE_MINUS, 73},       {SDL_SCANCODE_PERIOD, 74},
    {SDL_SCANCODE_SLASH, 75},        {SDL_SCANCODE_SEMICOLON, 87},   {SDL_SCANCODE_EQUALS, 89},
    {SDL_SCANCODE_LEFTBRACKET, 119}, {SDL_SCANCODE_BACKSLASH, 120},  {SDL_SCANCODE_RIGHTBRACKET, 121},
    {SDL_SCANCODE_GRAVE, 123},       {SDL_SCANCODE_RETURN, 164},     {SDL_SCANCODE_RETURN2, 164},
    {SDL_SCANCODE_AUDIOPLAY, 165},
};

// Built on the first call and kept from then on. Several scancodes may share an engine code, as
// Escape and AC_BACK both give 6; if one scancode were listed twice, emplace() would keep the
// first entry.
const std::unordered_map<int, int>& keyTable() {
  static const std::unordered_map<int, int> table = [] {
    std::unordered_map<int, int> t;
    for (const KeyEntry& e : kKeys) t.emplace(static_cast<int>(e.scancode), e.keyCode);
    return t;
  }();
  return table;
}

// Window coordinates and drawable pixels differ on high-density displays: 100 in an 800-wide
// window with a 1600-pixel drawable gives 200. A window size of zero or less returns the value
// unscaled, which also avoids the division by zero.
float toPixels(int value, int windowSize, int drawableSize) {
  if (windowSize <= 0) return static_cast<float>(value);
  return static_cast<float>(value) * static_cast<float>(drawableSize) / static_cast<float>(windowSize);
}

}  // namespace

// The range checks rely on SDL numbering the letters, the digits 1 to 9 and F1 to F12
// consecutively. C gives 124 + 2 = 126, 5 gives 77 + 4 = 81 and F12 gives 47 + 11 = 58. Everything
// else is looked up in kKeys.
int SdlInput::keyCodeForScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 124 + (scancode - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return 77 + (scancode - SDL_SCANCODE_1);
  // Zero comes after 9 in SDL but before 1 in the engine codes, so it cannot share the range
  // above.
  if (scancode == SDL_SCANCODE_0) return 76;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return 47 + (scancode - SDL_SCANCODE_F1);
  auto it = keyTable().find(static_cast<int>(scancode));
  return it == keyTable().end() ? 0 : it->second;
}

// The flag starts as foreground, so the SHOWN event of a newly opened window reports nothing.
// Every kind except ENTER_BACKGROUND counts as foreground here, so QUIT must not come this way;
// translate() pushes it directly.
void SdlInput::lifecycle(InputEvent::Kind kind, std::vector<InputEvent>* out) {
  const bool background = kind == InputEvent::Kind::ENTER_BACKGROUND;
  // Minimising and the app-level notice may both arrive: report the change once.
  if (background == _inBackground) return;
  _inBackground = background;
  out->push_back(InputEvent::lifecycle(kind));
}

bool SdlInput::translate(const SDL_Event& event, const Geometry& g, std::vector<InputEvent>* out) {
  const size_t before = out->size();
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const InputEvent::Kind kind = event.type == SDL_FINGERDOWN ? InputEvent::Kind::TOUCH_BEGAN
                                    : event.type == SDL_FINGERUP ? InputEvent::Kind::TOUCH_ENDED
                                                                 : InputEvent::Kind::TOUCH_MOVED;
      // Finger positions are normalised to the window.
      const float x = event.tfinger.x * static_cast<float>(g.drawableWidth);
      const float y = event.tfinger.y * static_cast<float>(g.drawableHeight);
      // The mask keeps the low 30 bits, so a finger's id is at most 0x3fffffff and cannot equal
      // MOUSE_TOUCH_ID, which is bit 30.
      out->push_back(InputEvent::touch(kind, static_cast<int>(event.tfinger.fingerId & 0x3fffffff), x, y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touch screens also send synthetic mouse events; the finger events cover them.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const float x = toPixels(event.button.x, g.windowWidth, g.drawableWidth);
      const float y = toPixels(event.button.y, g.windowHeight, g.drawableHeight);
      int button = -1;
      if (event.button.button == SDL_BUTTON_LEFT)
        button = 0;
      else if (event.button.button == SDL_BUTTON_RIGHT)
        button = 1;
      else if (event.button.button == SDL_BUTTON_MIDDLE)
        button = 2;
      if (button < 0) break;
      // The touch is sent only when the button's state changes, which keeps begin and end paired:
      // a release whose press was never seen yields MOUSE_UP alone.
      if (button == 0 && down != _leftButtonDown) {
        _leftButtonDown = down;
        out->push_back(InputEvent::touch(down ? InputEvent::Kind::TOUCH_BEGAN : InputEvent::Kind::TOUCH_ENDED,
                                         MOUSE_TOUCH_ID, x, y));
      }
      out->push_back(InputEvent::mouse(down ? InputEvent::Kind::MOUSE_DOWN : InputEvent::Kind::MOUSE_UP, button, x, y));
      break;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      const float x = toPixels(event.motion.x, g.windowWidth, g.drawableWidth);
      const float y = toPixels(event.motion.y, g.windowHeight, g.drawableHeight);
      // Movement is a touch only during a left-button drag; hovering gives just MOUSE_MOVE, with
      // -1 for no button.
      if (_leftButtonDown) out->push_back(InputEvent::touch(InputEvent::Kind::TOUCH_MOVED, MOUSE_TOUCH_ID, x, y));
      out->push_back(InputEvent::mouse(InputEvent::Kind::MOUSE_MOVE, -1, x, y));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      float dx = static_cast<float>(event.wheel.x);
      float dy = static_cast<float>(event.wheel.y);
      // Flipped scrolling arrives with its signs reversed, so they are turned back before the
      // engine's own negation. A wheel y of 1, or of -1 when flipped, is passed on as -1.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
      }
      out->push_back(InputEvent::scroll(-dx, -dy));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;
      // Alt+F4 closes the window as its close button does; a window manager that takes the key
      // itself sends the close request instead, so it is never seen here.
      if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F4 &&
          (event.key.keysym.mod & KMOD_ALT) != 0) {
        out->push_back(InputEvent::lifecycle(InputEvent::Kind::QUIT));
        break;
      }
      const int code = keyCodeForScancode(event.key.keysym.scancode);
      if (code == 0) break;
      out->push_back(
          InputEvent::key(event.type == SDL_KEYDOWN ? InputEvent::Kind::KEY_DOWN : InputEvent::Kind::KEY_UP, code));
      break;
    }
    case SDL_TEXTINPUT:
      out->push_back(InputEvent::textInput(event.text.text));
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: {
      // The platform's input backend owns the meaning; pass SDL's own numbers.
      InputEvent e;
      e.kind = InputEvent::Kind::CONTROLLER;
      // For an added device SDL's number is a device index, but for the other controller events it
      // is an instance id, so a receiver has to look at value before it interprets code.
      e.code = event.type == SDL_CONTROLLERDEVICEADDED ? event.cdevice.which
               : event.type == SDL_CONTROLLERDEVICEREMOVED
                   ? event.cdevice.which
                   : (event.type == SDL_CONTROLLERAXISMOTION ? event.caxis.which : event.cbutton.which);
      e.value = static_cast<int>(event.type);
      if (event.type == SDL_CONTROLLERAXISMOTION) {
        e.y = static_cast<float>(event.caxis.axis);
        // Axis values run from -32768 to 32767, so full positive travel gives exactly 1 and full
        // negative travel falls slightly below -1.
        e.x = static_cast<float>(event.caxis.value) / 32767.0f;
      } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        e.y = static_cast<float>(event.cbutton.button);
        e.x = event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f;
      }
      out->push_back(e);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The size comes from the Geometry argument and not from the event, so the caller has to
          // measure the drawable after the change.
          out->push_back(InputEvent::resize(g.drawableWidth, g.drawableHeight));
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          lifecycle(InputEvent::Kind::ENTER_BACKGROUND, out);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          lifecycle(InputEvent::Kind::ENTER_FOREGROUND, out);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      lifecycle(InputEvent::Kind::ENTER_BACKGROUND, out);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
      lifecycle(InputEvent::Kind::ENTER_FOREGROUND, out);
      break;
    case SDL_QUIT:
      out->push_back(InputEvent::lifecycle(InputEvent::Kind::QUIT));
      break;
    default:
      break;
  }
  // Comparing sizes ignores events that were already in the list, so the caller may collect
  // several translations in one vector.
  return out->size() > before;
}

}  // namespace cocos2d
