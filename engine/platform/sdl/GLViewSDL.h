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

  // The view is autoreleased; the director retains it in setOpenGLView.
  static GLViewSDL* create(const std::string& title, int width, int height, Mode mode);

  ~GLViewSDL() override;

  bool isOpenGLReady() const override { return _context != nullptr; }
  void swapBuffers() override;
  void setIMEKeyboardState(bool open) override;
  void waitForNextFrame(double animationInterval) override;
  bool isScissorEnabled() const override;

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
  bool init(const std::string& title, int width, int height, Mode mode);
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
};

}  // namespace cocos2d
