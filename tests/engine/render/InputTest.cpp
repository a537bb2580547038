/*
 * Checks the way from SDL events to engine input in two stages. The first tests call SdlInput
 * directly, with hand-made events and a window geometry, and compare the InputEvents it appends.
 * The SdlPumpTest cases push events into SDL's real queue and let pollEvents() carry them to
 * listeners, the lifecycle hook or the application. SdlInput remembers the held button and the
 * background state between calls, so the order of events matters wherever one instance is used for
 * several.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixtures.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventMouse.h"
#include "base/Touch.h"
#include "platform/Application.h"
#include "platform/sdl/GLViewSDL.h"
#include "platform/sdl/SdlInput.h"

using namespace cocos2d;
using Kind = InputEvent::Kind;

namespace {

// The event is zeroed first, so fields a test doesn't name have a known value. A repeat other than
// 0 marks a key press generated by holding the key down.
SDL_Event key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlKeyTable, ScancodesGiveTheEngineKeyCodes) {
  struct Case {
    SDL_Scancode scancode;
    int code;
  };
  // Code 0 means the engine has no such key, as for F13. Return and keypad Enter stay distinct
  // (164 and 35), while Escape and the Back key share 6. Letters are consecutive, so A at 124 puts
  // Z at 124 + 25 = 149.
  const Case cases[] = {
      {SDL_SCANCODE_RETURN, 164},  {SDL_SCANCODE_KP_ENTER, 35}, {SDL_SCANCODE_ESCAPE, 6},  {SDL_SCANCODE_AC_BACK, 6},
      {SDL_SCANCODE_A, 124},       {SDL_SCANCODE_Z, 149},       {SDL_SCANCODE_0, 76},      {SDL_SCANCODE_1, 77},
      {SDL_SCANCODE_9, 85},        {SDL_SCANCODE_F1, 47},       {SDL_SCANCODE_F12, 58},    {SDL_SCANCODE_LEFT, 26},
      {SDL_SCANCODE_RIGHT, 27},    {SDL_SCANCODE_UP, 28},       {SDL_SCANCODE_DOWN, 29},   {SDL_SCANCODE_TAB, 8},
      {SDL_SCANCODE_BACKSPACE, 7}, {SDL_SCANCODE_SPACE, 59},    {SDL_SCANCODE_LSHIFT, 12}, {SDL_SCANCODE_RSHIFT, 13},
      {SDL_SCANCODE_LCTRL, 14},    {SDL_SCANCODE_RCTRL, 15},    {SDL_SCANCODE_LALT, 16},   {SDL_SCANCODE_RALT, 17},
      {SDL_SCANCODE_INSERT, 20},   {SDL_SCANCODE_HOME, 21},     {SDL_SCANCODE_PAGEUP, 22}, {SDL_SCANCODE_DELETE, 23},
      {SDL_SCANCODE_END, 24},      {SDL_SCANCODE_PAGEDOWN, 25}, {SDL_SCANCODE_KP_0, 45},   {SDL_SCANCODE_KP_5, 40},
      {SDL_SCANCODE_KP_PLUS, 31},  {SDL_SCANCODE_MINUS, 73},    {SDL_SCANCODE_EQUALS, 89}, {SDL_SCANCODE_GRAVE, 123},
      {SDL_SCANCODE_F13, 0},       {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SdlInput::keyCodeForScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
}

struct TranslateCase {
  const char* name;
  SDL_Event event;
  std::vector<InputEvent> expected;
};

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL_MOUSEWHEEL_FLIPPED tells the receiver that the amounts have the opposite sign from normal.
SDL_Event wheel(int x, int y, Uint32 direction) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.x = x;
  e.wheel.y = y;
  e.wheel.direction = direction;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Both kinds of position end up in drawable pixels. A finger at (0.5, 0.25) becomes (0.5 * 200,
// 0.25 * 100) = (100, 25), and a mouse at (10, 20) is doubled to (20, 40). Mouse buttons are
// renumbered as well, with left as 0 and right as 1.
TEST(SdlInputTranslate, EventsBecomeEngineInput) {
  // A high-density window: 100x50 window units over 200x100 pixels.
  SdlInput::Geometry g;
  g.windowWidth = 100;
  g.windowHeight = 50;
  g.drawableWidth = 200;
  g.drawableHeight = 100;
  const int mouse = SdlInput::MOUSE_TOUCH_ID;
  const TranslateCase cases[] = {
      {"finger down", finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), {InputEvent::touch(Kind::TOUCH_BEGAN, 7, 100, 25)}},
      {"finger up", finger(SDL_FINGERUP, 7, 0.0f, 1.0f), {InputEvent::touch(Kind::TOUCH_ENDED, 7, 0, 100)}},
      {"left down is touch and mouse",
       button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
       {InputEvent::touch(Kind::TOUCH_BEGAN, mouse, 20, 40), InputEvent::mouse(Kind::MOUSE_DOWN, 0, 20, 40)}},
      {"right down is mouse only",
       button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20),
       {InputEvent::mouse(Kind::MOUSE_DOWN, 1, 20, 40)}},
      {"wheel up scrolls negative", wheel(0, 1, SDL_MOUSEWHEEL_NORMAL), {InputEvent::scroll(0, -1)}},
      {"flipped wheel", wheel(2, 1, SDL_MOUSEWHEEL_FLIPPED), {InputEvent::scroll(2, 1)}},
      {"return", key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), {InputEvent::key(Kind::KEY_DOWN, 164)}},
      {"escape up", key(SDL_KEYUP, SDL_SCANCODE_ESCAPE), {InputEvent::key(Kind::KEY_UP, 6)}},
      {"auto repeat ignored", key(SDL_KEYDOWN, SDL_SCANCODE_A, 1), {}},
      {"unknown key ignored", key(SDL_KEYDOWN, SDL_SCANCODE_F20), {}},
      {"resize uses drawable pixels", window(SDL_WINDOWEVENT_SIZE_CHANGED), {InputEvent::resize(200, 100)}},
      {"minimise", window(SDL_WINDOWEVENT_MINIMIZED), {InputEvent::lifecycle(Kind::ENTER_BACKGROUND)}},
      {"restore while shown changes nothing", window(SDL_WINDOWEVENT_RESTORED), {}},
      {"quit", plain(SDL_QUIT), {InputEvent::lifecycle(Kind::QUIT)}},
      {"alt+F4 closes as the close button",
       key(SDL_KEYDOWN, SDL_SCANCODE_F4, 0, KMOD_LALT),
       {InputEvent::lifecycle(Kind::QUIT)}},
      {"F4 alone is a key", key(SDL_KEYDOWN, SDL_SCANCODE_F4), {InputEvent::key(Kind::KEY_DOWN, 50)}},
  };
  for (const TranslateCase& c : cases) {
    // A new translator for each case, so that a button held or a window minimised in one row can't
    // change the result of the next. The restore row depends on this: it produces nothing because
    // the window was never minimised.
    SdlInput input;
    std::vector<InputEvent> out;
    input.translate(c.event, g, &out);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST(SdlInputTranslate, MouseDragMovesTouchZeroOnlyWhileHeld) {
  SdlInput input;
  // Window and drawable have the same size, so positions pass through unchanged.
  const SdlInput::Geometry g{100, 100, 100, 100};
  std::vector<InputEvent> out;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 5;
  motion.motion.y = 6;
  input.translate(motion, g, &out);
  // With no button held, a motion is just a mouse move, and -1 stands for no button.
  EXPECT_EQ(out, (std::vector<InputEvent>{InputEvent::mouse(Kind::MOUSE_MOVE, -1, 5, 6)}));

  out.clear();
  input.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6), g, &out);
  // Drops the events of the press itself; translate() appends to the list and does not empty it.
  out.clear();
  input.translate(motion, g, &out);
  // The same motion now also drags the touch that the left button began, and the touch comes
  // before the mouse event.
  EXPECT_EQ(out, (std::vector<InputEvent>{InputEvent::touch(Kind::TOUCH_MOVED, SdlInput::MOUSE_TOUCH_ID, 5, 6),
                                          InputEvent::mouse(Kind::MOUSE_MOVE, -1, 5, 6)}));
}

// Four SDL events must give two engine events. The window event comes first on the way out and the
// app event first on the way back, so whichever arrives first is reported and its partner is
// dropped.
TEST(SdlInputTranslate, BackgroundIsReportedOnce) {
  SdlInput input;
  std::vector<InputEvent> out;
  const SdlInput::Geometry g{10, 10, 10, 10};
  input.translate(window(SDL_WINDOWEVENT_MINIMIZED), g, &out);
  input.translate(plain(SDL_APP_DIDENTERBACKGROUND), g, &out);
  input.translate(plain(SDL_APP_WILLENTERFOREGROUND), g, &out);
  input.translate(window(SDL_WINDOWEVENT_RESTORED), g, &out);
  EXPECT_EQ(out, (std::vector<InputEvent>{InputEvent::lifecycle(Kind::ENTER_BACKGROUND),
                                          InputEvent::lifecycle(Kind::ENTER_FOREGROUND)}));
}

// Through the real window: pushed SDL events reach the engine's listeners.
class SdlPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = rendertest::sharedView();
    // Skipping here keeps the test body from running, but TearDown() is still called; the listener
    // list is then empty, so the null dispatcher is not touched.
    if (!view) GTEST_SKIP() << "no offscreen window";
    dispatcher = Director::getInstance()->getEventDispatcher();
  }
  void TearDown() override {
    // The dispatcher belongs to the Director and outlives the test, while the listeners' callbacks
    // hold references to the test's locals.
    for (EventListener* l : listeners) dispatcher->removeEventListener(l);
  }
  void listen(EventListener* l) {
    // A fixed priority needs no node in a scene. It can't be 0, which the engine keeps for
    // listeners tied to the scene graph.
    dispatcher->addEventListenerWithFixedPriority(l, 1);
    listeners.push_back(l);
  }

  GLViewSDL* view = nullptr;
  EventDispatcher* dispatcher = nullptr;
  std::vector<EventListener*> listeners;
};

TEST_F(SdlPumpTest, PushedEventsArriveAsTouchesMouseAndKeys) {
  std::vector<std::string> log;
  auto* touches = EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [&log](Touch* t, Event*) {
    const Vec2 gl = t->getLocation();
    const Vec2 ui = t->getLocationInView();
    log.push_back("touch " + std::to_string(t->getID()) + " gl " + std::to_string(int(gl.x)) + "," +
                  std::to_string(int(gl.y)) + " view " + std::to_string(int(ui.x)) + "," + std::to_string(int(ui.y)));
    // Claims the touch; without it the listener would not be told when the touch ends.
    return true;
  };
  touches->onTouchEnded = [&log](Touch* t, Event*) { log.push_back("end " + std::to_string(t->getID())); };
  listen(touches);
  auto* mouse = EventListenerMouse::create();
  mouse->onMouseDown = [&log](EventMouse* e) {
    log.push_back("mouse down " + std::to_string(static_cast<int>(e->getMouseButton())));
  };
  mouse->onMouseScroll = [&log](EventMouse* e) { log.push_back("scroll " + std::to_string(int(e->getScrollY()))); };
  listen(mouse);
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyPressed = [&log](EventKeyboard::KeyCode code, Event*) {
    log.push_back("key " + std::to_string(static_cast<int>(code)));
  };
  listen(keys);

  SDL_Event down = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  SDL_Event up = button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);
  SDL_Event right = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 5);
  SDL_Event scroll = wheel(0, 2, SDL_MOUSEWHEEL_NORMAL);
  SDL_Event enter = key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER);
  for (SDL_Event* e : {&down, &up, &right, &scroll, &enter}) {
    // SDL's button, wheel and key events keep windowID in the same place, so writing it through
    // button works for these five events.
    e->button.windowID = SDL_GetWindowID(view->getWindow());
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on error.
    ASSERT_EQ(SDL_PushEvent(e), 1);
  }
  view->pollEvents();

  const int h = rendertest::kViewHeight;
  // The left press is heard twice, first as a touch and then as a mouse button, but the right
  // press just as a button. The release shows up as the touch's end alone, since no listener here
  // asks for mouse-up. The touch's view position counts y from the top and its GL position from
  // the bottom, hence h - 20.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "touch 0 gl 10," + std::to_string(h - 20) + " view 10,20",
                     "mouse down 0",
                     "end 0",
                     "mouse down 1",
                     "scroll -2",
                     "key 35",
                 }));
}

// Counts what the application hears of the window's background and foreground.
class CountingApplication : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { calls.push_back(Kind::ENTER_BACKGROUND); }
  void applicationWillEnterForeground() override { calls.push_back(Kind::ENTER_FOREGROUND); }
  std::vector<Kind> calls;
};

// A minimise and a restore through the real window, each announced twice by SDL (window and
// app events), reach exactly one listener once: the lifecycle hook when there is one, the
// application otherwise.
TEST_F(SdlPumpTest, MinimiseAndRestoreReachTheGameOnceThroughOnePath) {
  const std::vector<Kind> once = {Kind::ENTER_BACKGROUND, Kind::ENTER_FOREGROUND};
  // An ASSERT inside this lambda leaves the lambda and not the test, so the comparisons after the
  // call still run.
  auto minimiseAndRestore = [this] {
    const Uint32 window = SDL_GetWindowID(view->getWindow());
    for (Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = change;
      e.window.windowID = window;
      ASSERT_EQ(SDL_PushEvent(&e), 1);
      SDL_Event app{};
      // Pairs each window change with the app event that announces the same thing.
      app.type = change == SDL_WINDOWEVENT_MINIMIZED ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_WILLENTERFOREGROUND;
      ASSERT_EQ(SDL_PushEvent(&app), 1);
      // Polled after each pair, so both announcements of one change are handled before the next
      // change is pushed.
      view->pollEvents();
    }
  };
  // Never handed to the view: the last check shows that the calls find it all the same.
  CountingApplication application;
  std::vector<Kind> hooked;
  view->setLifecycleHook([&hooked](Kind k) { hooked.push_back(k); });
  minimiseAndRestore();
  // Hands the lifecycle back to the application, and lets go of a callback that refers to the
  // local list.
  view->setLifecycleHook(nullptr);
  EXPECT_EQ(hooked, once);
  EXPECT_TRUE(application.calls.empty()) << "the hook's owner tells the application";

  // The first round ended in the foreground, so this one starts from a shown window and both
  // changes are reported afresh.
  minimiseAndRestore();
  EXPECT_EQ(application.calls, once);
}

}  // namespace
