#pragma once

// The SDL2 window with its OpenGL ES 2.0 context.
//
//   // A resizable desktop window, or the offscreen driver (EGL, no display):
//   GLView::setGLContextAttrs({8, 8, 8, 8, 0, 0, 0});
//   GLViewSDL* view = GLViewSDL::create("Dunefront", 1136, 640, GLViewSDL::Mode::WINDOW);
//   GLViewSDL* view = GLViewSDL::create("Dunefront", 1136, 640, GLViewSDL::Mode::OFFSCREEN);  // --headless
//   Director::getInstance()->setOpenGLView(view);
//
//   // The real loop: pump, frame, pace.
//   while (!view->windowShouldClose()) {
//       Director::getInstance()->mainLoop();
//       view->waitForNextFrame(Director::getInstance()->getAnimationInterval());
//   }
//
//   // --capture FILE: write the last frame at the end (offscreen: read once, at the save).
//   view->saveLastFrame("shot.png");
//   // A window must keep it before its swap: every frame, or only the one asked for.
//   view->setKeepLastFrame(true);  or  view->keepNextFrame();
//
//   // --stats FILE: frame_stats::toJson(frame_stats::last()) (renderer/FrameStats.h).
//
//   // A desktop window at a place of its own, full screen from the start:
//   GLViewSDL::Placement place;  place.x = 100;  place.y = 80;  place.fullscreen = true;
//   GLViewSDL* view = GLViewSDL::create("Dunefront", 1296, 864, GLViewSDL::Mode::WINDOW, place);
//   // F11 and Alt+Enter switch a window to desktop full screen and back; so does:
//   view->setFullscreen(!view->isFullscreen());
//
//   // Platform services pause before the application hears of the background.
//   view->setLifecycleHook([](InputEvent::Kind kind) { ... });
//
// Null when SDL, the window or the context cannot be created (with a log line).

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GLView.h"
#include "platform/sdl/SdlInput.h"

namespace cocos2d {

class GLViewSDL : public GLView {
 public:
  enum class Mode { WINDOW, OFFSCREEN };

  // Where a window opens; an offscreen view ignores it.
  struct Placement {
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    bool fullscreen = false;
  };

  // The view is autoreleased; the director retains it in setOpenGLView.
  static GLViewSDL* create(const std::string& title, int width, int height, Mode mode);
  static GLViewSDL* create(const std::string& title, int width, int height, Mode mode, const Placement& placement);

  ~GLViewSDL() override;

  bool isOpenGLReady() const override { return _context != nullptr; }
  void swapBuffers() override;
  void setIMEKeyboardState(bool open) override;
  void waitForNextFrame(double animationInterval) override;
  bool isScissorEnabled() const override;

  // Desktop full screen, without a mode change: the window covers its display. Leaving it gives
  // back the window's size and place from before. False for an offscreen view and when SDL
  // cannot tell the display's bounds.
  bool setFullscreen(bool fullscreen);
  bool isFullscreen() const;
  // The window's size and place in desktop coordinates; while full screen, those it returns to.
  void getWindowedBounds(int* x, int* y, int* width, int* height) const;

  // Where several views live in one process, the one about to draw takes the current context.
  bool makeCurrent();

  Mode getMode() const { return _mode; }
  SDL_Window* getWindow() const { return _window; }
  bool isVsyncGranted() const { return _vsync; }
  // Drawable size in pixels, as GL sees it.
  int getDrawableWidth() const;
  int getDrawableHeight() const;

  // Reads the back buffer just before each swap so the last frame survives it.
  void setKeepLastFrame(bool keep) { _keepLastFrame = keep; }
  // Asks for the next swapped frame only, for a run that saves one frame and should not pay a
  // read-back on every other.
  void keepNextFrame() { _keepNextFrame = true; }
  bool hasLastFrame() const { return !_lastFrame.empty(); }
  const std::vector<uint8_t>& getLastFrame() const { return _lastFrame; }
  int getLastFrameWidth() const { return _lastFrameWidth; }
  int getLastFrameHeight() const { return _lastFrameHeight; }
  // Without a kept frame, an offscreen view reads its surface now: a pixel buffer's swap leaves
  // the last drawn frame in place.
  bool saveLastFrame(const std::string& path) const;
  // Frames swapped since the view was made.
  uint64_t getSwapCount() const { return _swapCount; }

  // An offscreen surface follows the frame size, so a scripted resize draws at the new size.
  void setFrameSize(float width, float height) override;

  // Translates one SDL event and queues the result (the pump calls this;
  // tests may push their own).
  void handleSDLEvent(const SDL_Event& event);
  SdlInput::Geometry geometry() const;

 protected:
  void pumpDeviceEvents() override;
  void applyViewport(const Rect& pixels) override;
  void applyScissor(const Rect& pixels) override;

 private:
  GLViewSDL() = default;
  bool init(const std::string& title, int width, int height, Mode mode, const Placement& placement);
  // F11, and Enter with Alt held; their releases are kept from the game as their presses are.
  bool takeWindowKey(const SDL_Event& event);
  bool resizeOffscreenSurface(int width, int height);

  Mode _mode = Mode::WINDOW;
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  SdlInput _input;
  bool _vsync = false;
  bool _keepLastFrame = false;
  bool _keepNextFrame = false;
  uint64_t _swapCount = 0;
  std::string _title;
  std::vector<uint8_t> _lastFrame;
  int _lastFrameWidth = 0;
  int _lastFrameHeight = 0;
  uint64_t _nextDeadline = 0;
  // The window's bounds before full screen, given back when it ends.
  SDL_Rect _windowed{0, 0, 0, 0};
  bool _fullscreen = false;
  std::vector<SDL_Scancode> _takenKeys;
};

}  // namespace cocos2d
